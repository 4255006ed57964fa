set(QUENZA_DIST_DIR "${PROJECT_BINARY_DIR}/dist")
set(QUENZA_EDITIONS "")

function(quenza_add_objects target)
    add_library(${target} OBJECT ${ARGN})
    quenza_own_code(${target})
endfunction()

# Compiled once for all editions. Of the UI kit, only the theme knows which edition it is in.
quenza_sources(core_sources src/platform src/engine src/parameters)
list(FILTER core_sources EXCLUDE REGEX "/platform/native/")
quenza_add_objects(quenza_core ${core_sources})
target_link_libraries(quenza_core PUBLIC quenza_native)

quenza_sources(ui_sources src/ui src/editor/widgets)
list(FILTER ui_sources EXCLUDE REGEX "/ui/ThemeColours\\.cpp$")
quenza_add_objects(quenza_ui ${ui_sources})
target_link_libraries(quenza_ui PUBLIC quenza_typefaces)

# Makes "Edition.h" mean this edition's header in `target`.
function(quenza_use_edition target edition)
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src/editions/${edition}")
endfunction()

# Links all of an edition, but no copy of JUCE, into `target`.
function(quenza_link_instrument target edition)
    target_link_libraries(${target} PRIVATE ${edition}_instrument ${edition}_voice quenza_ui quenza_core)
endfunction()

function(quenza_add_deliverables name plugin_code)
    string(TOLOWER ${name} edition)

    juce_add_plugin(${name}
        PRODUCT_NAME ${name}
        COMPANY_NAME "Varnet Media"
        BUNDLE_ID com.varnetmedia.${edition}
        PLUGIN_MANUFACTURER_CODE Wvmx
        PLUGIN_CODE ${plugin_code}
        FORMATS VST3 Standalone
        IS_SYNTH TRUE
        NEEDS_MIDI_INPUT TRUE
        EDITOR_WANTS_KEYBOARD_FOCUS TRUE
        VST3_CATEGORIES "Instrument|Drum")

    quenza_link_instrument(${name} ${edition})
    target_link_libraries(${name} PRIVATE quenza_juce_modules)

    set(bundle "$<GENEX_EVAL:$<TARGET_PROPERTY:${name}_VST3,JUCE_PLUGIN_ARTEFACT_FILE>>")
    add_custom_target(${edition} ALL
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${QUENZA_DIST_DIR}/licences"
        COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${QUENZA_FONT_LICENCES} "${QUENZA_DIST_DIR}/licences"
        COMMAND "${CMAKE_COMMAND}" -E copy_if_different "$<TARGET_FILE:${name}_Standalone>" "${QUENZA_DIST_DIR}"
        COMMAND "${CMAKE_COMMAND}" -E copy_directory "${bundle}" "${QUENZA_DIST_DIR}/${name}.vst3"
        VERBATIM)
    add_dependencies(${edition} ${name}_Standalone ${name}_VST3)
endfunction()

# Embeds the edition's factory samples and its catalogue, apart so that a change to a preset rebuilds no sample.
function(quenza_add_content edition catalogue)
    set(folder "${PROJECT_SOURCE_DIR}/resources/${edition}")
    file(GLOB samples CONFIGURE_DEPENDS "${folder}/samples/*.wav")

    quenza_embed(${edition}_samples BinaryData ${samples})
    quenza_embed(${edition}_catalogue CatalogueData "${folder}/${catalogue}")
    target_link_libraries(${edition}_instrument PRIVATE ${edition}_samples ${edition}_catalogue)
endfunction()

# Adds the edition whose code is in src/editions/<name> and whose content is in resources/<name>.
function(quenza_add_edition name)
    cmake_parse_arguments(ARG "" "PLUGIN_CODE;CATALOGUE" "" ${ARGN})
    string(TOLOWER ${name} edition)
    set(QUENZA_EDITIONS ${QUENZA_EDITIONS} ${edition} PARENT_SCOPE)

    quenza_sources(voice_sources src/editions/${edition})
    quenza_add_objects(${edition}_voice ${voice_sources} src/editions/ParameterLayout.cpp)
    quenza_use_edition(${edition}_voice ${edition})

    quenza_sources(instrument_sources src/presets src/processor src/render src/ui src/editor)
    list(REMOVE_ITEM instrument_sources ${ui_sources})
    quenza_add_objects(${edition}_instrument ${instrument_sources})
    quenza_use_edition(${edition}_instrument ${edition})
    quenza_add_content(${edition} ${ARG_CATALOGUE})

    if(QUENZA_BUILD_DELIVERABLES)
        quenza_add_deliverables(${name} ${ARG_PLUGIN_CODE})
    endif()
endfunction()
