# Writes ${PROJECT_BINARY_DIR}/ionvale-settings.sh: the build's settings as POSIX shell, one
# single-quoted assignment a line, so that a script reads them with
# `. build/dev/ionvale-settings.sh` instead of reading CMakeCache.txt or spelling them again. A quote in a value is closed, escaped
# and reopened ('\''), so that any value comes back as it was given.
foreach(setting IN ITEMS NAME APP_ID VERSION PUBLISHER CONTACT WEB_PAGE BUG_TRACKER QT_FLOOR
        RUN_MIME_TYPE)
    string(REPLACE "'" "'\\''" IONVALE_SHELL_${setting} "${IONVALE_${setting}}")
endforeach()
configure_file("${CMAKE_CURRENT_LIST_DIR}/ionvale-settings.sh.in"
    "${PROJECT_BINARY_DIR}/ionvale-settings.sh" @ONLY)

# The same settings for the code, as the header "program_settings.h" of the interface target
# ionvale_program_settings, which the sheet links, so that every layer above takes them from it.
set(program_settings_dir "${PROJECT_BINARY_DIR}/generated/program_settings")
configure_file("${CMAKE_CURRENT_LIST_DIR}/program_settings.h.in"
    "${program_settings_dir}/program_settings.h" @ONLY)
add_library(ionvale_program_settings INTERFACE)
target_include_directories(ionvale_program_settings INTERFACE "${program_settings_dir}")
