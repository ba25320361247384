# ionvale_add_qt_suite(<test> <target>
#     [SOURCES <file>...] [LIBRARIES <library>...]
#     LABELS <label>... TIMEOUT <seconds>
#     [PLATFORM <platform>] [ENVIRONMENT <name=value>...] [COMMA_LOCALE])
#
# Registers a Qt Test suite as the CTest test <test>. With SOURCES it builds <target> from them,
# linked to LIBRARIES and Qt Test; without, <test> runs a <target> registered before, under other
# properties.
#
# PLATFORM is the Qt platform the suite runs on (offscreen, with its options): QT_QPA_PLATFORM
# names it, and on Windows, where the static Qt links the offscreen platform in only when asked
# and a suite is told its platform as an argument, the suite is linked with it and given it.
# Qt Test on Windows writes its plain text to the debugger only, so there it writes TAP to
# standard output, where CTest shows it. COMMA_LOCALE runs the suite with the comma-decimal locale
# that cmake/comma_locale.cmake provides.
function(ionvale_add_qt_suite test target)
    cmake_parse_arguments(PARSE_ARGV 2 suite "COMMA_LOCALE" "TIMEOUT;PLATFORM"
        "SOURCES;LIBRARIES;LABELS;ENVIRONMENT")
    if(suite_UNPARSED_ARGUMENTS OR NOT suite_LABELS OR NOT suite_TIMEOUT)
        message(FATAL_ERROR "ionvale_add_qt_suite(${test}): needs LABELS and TIMEOUT; "
                            "unknown: ${suite_UNPARSED_ARGUMENTS}")
    endif()

    if(suite_SOURCES)
        add_executable(${target} ${suite_SOURCES})
        target_link_libraries(${target} PRIVATE ${suite_LIBRARIES} Qt6::Test ionvale_warnings)
        if(WIN32 AND suite_PLATFORM)
            qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
        endif()
    endif()

    set(arguments)
    set(environment ${suite_ENVIRONMENT})
    if(suite_PLATFORM)
        if(WIN32)
            list(APPEND arguments -platform ${suite_PLATFORM})
        endif()
        list(PREPEND environment "QT_QPA_PLATFORM=${suite_PLATFORM}")
    endif()
    if(WIN32)
        list(APPEND arguments -o -,tap)
    endif()
    add_test(NAME ${test} COMMAND ${target} ${arguments})

    set_tests_properties(${test} PROPERTIES LABELS "${suite_LABELS}" TIMEOUT ${suite_TIMEOUT})
    if(IONVALE_EMULATOR_FIXTURES)
        set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED "${IONVALE_EMULATOR_FIXTURES}")
    endif()
    if(environment)
        set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}")
    endif()
    if(suite_COMMA_LOCALE)
        set_tests_properties(${test} PROPERTIES
            ENVIRONMENT_MODIFICATION "${IONVALE_TEST_LOCALE_ENVIRONMENT}")
    endif()
endfunction()
