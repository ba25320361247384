# One wine server for the whole run of the suites under wine, in the build tree's prefix: the
# fixture wine_server starts it persistent before the first suite and stops it after the last
# (cmake/wine-run says why). Every test that runs a program through the emulator requires it:
# the helpers add IONVALE_EMULATOR_FIXTURES to their tests' FIXTURES_REQUIRED.

include_guard(GLOBAL)

set(IONVALE_EMULATOR_FIXTURES)
if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(IONVALE_EMULATOR_FIXTURES wine_server)
    add_test(NAME wine.server_start COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --serve)
    add_test(NAME wine.server_stop COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --stop)
    # Making the prefix on a fresh tree takes a minute at most.
    set_tests_properties(wine.server_start PROPERTIES
        LABELS wine TIMEOUT 180 FIXTURES_SETUP wine_server)
    set_tests_properties(wine.server_stop PROPERTIES
        LABELS wine TIMEOUT 60 FIXTURES_CLEANUP wine_server)
    # A prefix that wine-run makes has Documents, Desktop and the other shell folders of its own,
    # not links to the Linux home that every checkout shares (window.records saves a run in the
    # documents). Made afresh beside the suites' prefix, as a fresh tree makes it (half a minute);
    # prints the links it finds.
    set(made_prefix "${IONVALE_WINEPREFIX_DIR}/made-by-test")
    add_test(NAME wine.prefix_own_folders
        COMMAND sh -c [[
            rm -rf "$2" && "$1" --prefix "$2" cmd /c exit && "$1" --prefix "$2" --stop || exit 1
            find "$2/drive_c/users" -mindepth 2 -maxdepth 2 -type l | grep . && exit 1
            [ -d "$2/drive_c/users/$(id -un)/Documents" ] && rm -rf "$2"
        ]] sh "${PROJECT_SOURCE_DIR}/cmake/wine-run" "${made_prefix}")
    set_tests_properties(wine.prefix_own_folders PROPERTIES LABELS wine TIMEOUT 180)
endif()
