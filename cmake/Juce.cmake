set(QUENZA_JUCE_DIR "${PROJECT_SOURCE_DIR}/.deps/JUCE" CACHE PATH "A JUCE 8 source tree; fetched when there is none")

if(EXISTS "${QUENZA_JUCE_DIR}/CMakeLists.txt")
    add_subdirectory("${QUENZA_JUCE_DIR}" JUCE EXCLUDE_FROM_ALL SYSTEM)
else()
    include(FetchContent)
    FetchContent_Declare(JUCE GIT_REPOSITORY https://github.com/juce-framework/JUCE.git GIT_TAG 8.0.6 GIT_SHALLOW ON SYSTEM)
    FetchContent_MakeAvailable(JUCE)
    set(QUENZA_JUCE_DIR "${juce_SOURCE_DIR}")
endif()

# JUCE's modules with our options. Whatever links this compiles its own copy of them.
add_library(quenza_juce_modules INTERFACE)
target_link_libraries(quenza_juce_modules INTERFACE juce::juce_audio_utils juce::juce_dsp)
target_compile_definitions(quenza_juce_modules INTERFACE
    JUCE_USE_CURL=0
    JUCE_WEB_BROWSER=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_VST3_EMULATE_MIDI_CC_WITH_PARAMETERS=0
    $<$<PLATFORM_ID:Linux>:JUCE_JACK=1 JUCE_USE_MP3AUDIOFORMAT=1>)

# Debian's JUCE leaves the codecs to the system.
if(EXISTS "${QUENZA_JUCE_DIR}/debian")
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(CODECS REQUIRED IMPORTED_TARGET flac vorbis vorbisenc vorbisfile ogg zlib libpng libjpeg)
    target_link_libraries(quenza_juce_modules INTERFACE PkgConfig::CODECS)
endif()

# The one copy that the tests, benchmarks and tools share. It can also host plug-ins and run a nested message loop.
add_library(quenza_juce STATIC EXCLUDE_FROM_ALL)
target_link_libraries(quenza_juce PRIVATE quenza_juce_modules)
target_compile_definitions(quenza_juce PUBLIC JUCE_PLUGINHOST_VST3=1 JUCE_MODAL_LOOPS_PERMITTED=1 JUCE_LOG_ASSERTIONS=$<CONFIG:Debug>)

# In intensity stereo JUCE's MP3 decoder runs up to one band beyond a scratch array, into the next one, which it fills
# afresh before use. ASan still guards the decoder as a whole.
if(QUENZA_SANITIZE MATCHES "undefined")
    set_property(SOURCE "${QUENZA_JUCE_DIR}/modules/juce_audio_formats/juce_audio_formats.cpp"
                 APPEND PROPERTY COMPILE_OPTIONS -fno-sanitize=bounds)
endif()

# Headers and options alone: our own code is compiled once against these and then joins either copy.
add_library(quenza_juce_headers INTERFACE)
target_include_directories(quenza_juce_headers SYSTEM INTERFACE
    $<TARGET_PROPERTY:quenza_juce_modules,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(quenza_juce_headers INTERFACE
    $<TARGET_PROPERTY:quenza_juce_modules,INTERFACE_COMPILE_DEFINITIONS>
    JUCE_LOG_ASSERTIONS=$<CONFIG:Debug>)

# Embeds the files given as the remaining arguments, to be found through <namespace>.h.
function(quenza_embed target namespace)
    # JUCE rewrites its list of the files whenever CMake runs, which would encode them all again.
    set(list "${CMAKE_CURRENT_BINARY_DIR}/juce_binarydata_${target}/JuceLibraryCode/input_file_list")
    file(RENAME "${list}" "${list}.kept" RESULT ignored)
    juce_add_binary_data(${target} NAMESPACE ${namespace} HEADER_NAME ${namespace}.h SOURCES ${ARGN})
    file(COPY_FILE "${list}" "${list}.kept" ONLY_IF_DIFFERENT)
    file(RENAME "${list}.kept" "${list}")
endfunction()
