# The system's own calls for our files, in this system's source alone. No JUCE, so that their tests also build for a
# system that has none on this machine.
if(WIN32)
    set(QUENZA_NATIVE_SYSTEM Windows)
else()
    set(QUENZA_NATIVE_SYSTEM Posix)
endif()

cmake_path(SET QUENZA_NATIVE_SOURCES NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../src")
add_library(quenza_native STATIC "${QUENZA_NATIVE_SOURCES}/platform/native/NativeFiles${QUENZA_NATIVE_SYSTEM}.cpp")
target_compile_options(quenza_native PRIVATE ${QUENZA_WARNINGS})
target_include_directories(quenza_native PUBLIC "${QUENZA_NATIVE_SOURCES}")
