# ionvale_windows_version(<target> <description>): gives the Windows program <target> the
# project's version resource (cmake/windows-version.rc.in): product, version and publisher as
# Explorer shows them, and <description>. The installer's come from the same settings
# (packaging/windows/installer.nsh.in).

include_guard(GLOBAL)

set(IONVALE_FILE_VERSION
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
string(REPLACE "." "," IONVALE_FILE_VERSION_COMMAS "${IONVALE_FILE_VERSION}")

function(ionvale_windows_version target description)
    enable_language(RC)
    get_target_property(version_name ${target} OUTPUT_NAME)
    if(NOT version_name)
        set(version_name ${target})
    endif()
    set(version_description "${description}")
    set(resource "${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc")
    configure_file("${PROJECT_SOURCE_DIR}/cmake/windows-version.rc.in" "${resource}" @ONLY)
    target_sources(${target} PRIVATE "${resource}")
endfunction()
