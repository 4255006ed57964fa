# The editor's typefaces: taken from pinned npm packages into .deps/fonts, then embedded.
set(QUENZA_FONT_DIR "${PROJECT_SOURCE_DIR}/.deps/fonts")
set(QUENZA_FONT_FILES "")
set(QUENZA_FONT_LICENCES "")

function(quenza_download_font_package package sha256 folder)
    find_program(NPM_PROGRAM NAMES npm.cmd npm)
    if(NOT NPM_PROGRAM)
        message(FATAL_ERROR "npm is needed to fetch the typefaces. Install it (scripts/setup does) and configure again.")
    endif()

    message(STATUS "Fetching ${package}")
    file(MAKE_DIRECTORY "${folder}")
    execute_process(COMMAND "${NPM_PROGRAM}" pack --silent "${package}" WORKING_DIRECTORY "${folder}"
                    OUTPUT_VARIABLE archive OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "npm could not fetch ${package}. Check the network connection and configure again.")
    endif()

    file(SHA256 "${folder}/${archive}" actual)
    if(NOT actual STREQUAL sha256)
        message(FATAL_ERROR "${package} does not have the pinned checksum, so it was not used.")
    endif()

    file(ARCHIVE_EXTRACT INPUT "${folder}/${archive}" DESTINATION "${folder}")
endfunction()

# The remaining arguments are the weights, named as the package names them.
function(quenza_add_font_family family package sha256)
    set(licence "${QUENZA_FONT_DIR}/${family}-LICENSE.txt")
    set(download "${QUENZA_FONT_DIR}/download")

    foreach(weight IN LISTS ARGN)
        string(REGEX REPLACE "^[0-9]+" "" style "${weight}")
        set(font "${QUENZA_FONT_DIR}/${family}-${style}.ttf")
        list(APPEND QUENZA_FONT_FILES "${font}")

        if(NOT EXISTS "${font}")
            if(NOT EXISTS "${download}/package/${weight}/${family}_${weight}.ttf")
                quenza_download_font_package("@expo-google-fonts/${package}@0.4.1" ${sha256} "${download}")
            endif()
            file(COPY_FILE "${download}/package/LICENSE_FONT" "${licence}")
            file(COPY_FILE "${download}/package/${weight}/${family}_${weight}.ttf" "${font}")
        endif()
    endforeach()

    file(REMOVE_RECURSE "${download}")
    set(QUENZA_FONT_FILES ${QUENZA_FONT_FILES} PARENT_SCOPE)
    set(QUENZA_FONT_LICENCES ${QUENZA_FONT_LICENCES} "${licence}" PARENT_SCOPE)
endfunction()

quenza_add_font_family(IBMPlexSans ibm-plex-sans
    8b0e86cb17fbcf46a1b3ee9fcf339ebb552938cc5b753eb28671725aa3f66671 400Regular 500Medium 600SemiBold)
quenza_add_font_family(JetBrainsMono jetbrains-mono
    aead50085a2d56fffdac882c5945f9fc4e4785ccb5c8d6f1988f21faa1737c9a 600SemiBold)
quenza_add_font_family(SpaceGrotesk space-grotesk
    44757e49efef16db2fbecaaaa3201086dc7bba0def7221b794296bb9e6943795 700Bold 500Medium)

quenza_embed(quenza_typefaces TypefaceData ${QUENZA_FONT_FILES})
