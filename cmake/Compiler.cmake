set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")

# The editions use the same symbol names and may meet in one host process, so nothing is exported by default.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

if(MSVC)
    add_compile_options(/utf-8 /bigobj)
    set(QUENZA_WARNINGS /W4 /WX)
else()
    # No fused multiply-add, so that every machine computes the same samples. The two -fno options change no
    # result: they only let the compiler vectorise square roots and selects.
    add_compile_options(-ffp-contract=off -fno-math-errno -fno-trapping-math -ffunction-sections -fdata-sections)
    add_link_options($<$<PLATFORM_ID:Linux>:LINKER:--gc-sections>)
    set(QUENZA_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wfloat-conversion -Woverloaded-virtual
                        -Wno-missing-field-initializers -Werror)
endif()

if(QUENZA_SANITIZE)
    add_compile_options(-fsanitize=${QUENZA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUENZA_SANITIZE})

    # The instrumentation makes GCC see uninitialised values inside the standard library (std::regex, say), and
    # under TSan a use after free in JUCE's HeapBlock, whose malloc frees the old block and at once takes a new one.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        list(APPEND QUENZA_WARNINGS -Wno-maybe-uninitialized)

        if(QUENZA_SANITIZE MATCHES "thread")
            list(APPEND QUENZA_WARNINGS -Wno-use-after-free)
        endif()
    endif()
endif()

# Sets `result` to the C++ sources in the given folders and below.
function(quenza_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Marks a target as our own code: warnings are errors, and src/ and JUCE's headers are on its include path.
function(quenza_own_code target)
    target_compile_options(${target} PRIVATE ${QUENZA_WARNINGS})
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PRIVATE quenza_juce_headers)
endfunction()
