# The build tree has the layout of an installation: the programs in bin/, and docs/ beside it.
set(GLIMMERSTRAND_BIN_DIR "${PROJECT_BINARY_DIR}/bin")
set(GLIMMERSTRAND_DOCS_DIR "${PROJECT_BINARY_DIR}/docs")

# Builds what users get, without the tests.
add_custom_target(shipped)

# Puts a program or shared library into bin/, where it finds its libraries beside itself.
function(glimmerstrand_ship target)
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${GLIMMERSTRAND_BIN_DIR}"
        LIBRARY_OUTPUT_DIRECTORY "${GLIMMERSTRAND_BIN_DIR}"
        INSTALL_RPATH "$ORIGIN"
        BUILD_WITH_INSTALL_RPATH ON)
    install(TARGETS ${target} RUNTIME DESTINATION bin LIBRARY DESTINATION bin)
    add_dependencies(shipped ${target})
endfunction()
