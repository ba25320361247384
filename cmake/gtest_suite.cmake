# ionvale_add_gtest_suite(<target>
#     SOURCES <file>... LIBRARIES <library>... LABELS <label>...
#     [TIMEOUT <seconds>] [COMMA_LOCALE])
#
# Builds the GoogleTest suite <target> from SOURCES, linked to LIBRARIES and GoogleTest's main,
# and registers each of its tests with CTest as the suite lists them. The names leave out the
# values of their parameters, so that they stay the same when a value's printing changes.
# COMMA_LOCALE runs the tests with the comma-decimal locale that cmake/comma_locale.cmake
# provides. In a cross build the suite lists its tests through the emulator (wine), and its
# tests require the emulator's fixture (cmake/wine_server.cmake).

include_guard(GLOBAL)
# Debian's GoogleTest, or in a cross build the one cmake/googletest-source.cmake builds.
find_package(GTest REQUIRED)
include(GoogleTest)

function(ionvale_add_gtest_suite target)
    cmake_parse_arguments(PARSE_ARGV 1 suite "COMMA_LOCALE" "TIMEOUT" "SOURCES;LIBRARIES;LABELS")
    if(suite_UNPARSED_ARGUMENTS OR NOT suite_SOURCES OR NOT suite_LABELS)
        message(FATAL_ERROR "ionvale_add_gtest_suite(${target}): needs SOURCES and LABELS; "
                            "unknown: ${suite_UNPARSED_ARGUMENTS}")
    endif()

    add_executable(${target} ${suite_SOURCES})
    target_link_libraries(${target}
        PRIVATE ${suite_LIBRARIES} GTest::gtest GTest::gtest_main ionvale_warnings)

    set(properties LABELS "${suite_LABELS}")
    if(suite_TIMEOUT)
        list(APPEND properties TIMEOUT ${suite_TIMEOUT})
    endif()
    if(suite_COMMA_LOCALE)
        list(APPEND properties ENVIRONMENT_MODIFICATION "${IONVALE_TEST_LOCALE_ENVIRONMENT}")
    endif()
    if(IONVALE_EMULATOR_FIXTURES)
        list(APPEND properties FIXTURES_REQUIRED "${IONVALE_EMULATOR_FIXTURES}")
    endif()
    # Listing takes well under a second; the limit only ends a hang. A program that starts slowly
    # on a machine with many builds at once (a suite took over 30 seconds to list its tests at a
    # load of 100 on 15 cores) must not fail the build.
    gtest_discover_tests(${target}
        DISCOVERY_TIMEOUT 300
        NO_PRETTY_VALUES
        PROPERTIES ${properties})
endfunction()
