# glimmerstrand_add_resources(<target> PREFIX <folder> FILES <absolute path>...)
#
# Makes an object library that holds each file as the Qt resource :<folder>/<file name>. The files
# may be outputs of the build. They are stored uncompressed, so that nothing is unpacked at start.
function(glimmerstrand_add_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX" "FILES")

    set(entries "")
    foreach(file IN LISTS arg_FILES)
        cmake_path(GET file FILENAME name)
        string(REPLACE "&" "&amp;" file "${file}")
        string(APPEND entries "  <file alias=\"${name}\">${file}</file>\n")
    endforeach()

    set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${target}.qrc")
    set(source "${CMAKE_CURRENT_BINARY_DIR}/qrc_${target}.cpp")
    file(CONFIGURE OUTPUT "${qrc}" @ONLY
        CONTENT "<RCC><qresource prefix=\"@arg_PREFIX@\">\n@entries@</qresource></RCC>\n")

    # Format 1 holds no file times, which keeps the build reproducible.
    add_custom_command(OUTPUT "${source}"
        COMMAND Qt5::rcc --name ${target} --format-version 1 --no-compress
            --output "${source}" "${qrc}"
        DEPENDS "${qrc}" ${arg_FILES}
        VERBATIM)

    add_library(${target} OBJECT "${source}")
    target_link_libraries(${target} PUBLIC Qt5::Core)
endfunction()
