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
endif()
