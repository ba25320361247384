# The tests run under de_DE.UTF-8, a locale whose decimal point is ',', so that any conversion
# that followed the C or C++ locale shows in their results. Where the system has that locale,
# the tests use it. Where it has not, one is generated here, at configure time, under the build
# tree, and the tests find it through LOCPATH: the system's locale configuration is left alone.
#
# Sets IONVALE_TEST_LOCALE_ENVIRONMENT, one entry for a test's ENVIRONMENT_MODIFICATION property:
# LOCPATH pointed at the build tree's locales, or left as CTest found it. With LOCPATH set, glibc
# looks for locales there only; "C" and "C.UTF-8" are built in and work all the same.
#
# Include it from the top-level CMakeLists.txt before the tests are added. Generating needs
# localedef (libc-bin) and the locale sources (the locales package, scripts/setup test).

include_guard(GLOBAL)

set(IONVALE_COMMA_LOCALE de_DE.UTF-8)
set(IONVALE_TEST_LOCALE_ENVIRONMENT "LOCPATH=reset:")

# A cross-built suite runs on its own platform and finds the locale by that platform's name for it.
if(CMAKE_CROSSCOMPILING)
    return()
endif()

execute_process(COMMAND locale -a
    RESULT_VARIABLE system_status OUTPUT_VARIABLE system_locales ERROR_QUIET)
# `locale -a` names it "de_DE.utf8"; glibc takes either spelling.
string(TOLOWER "${system_locales}" system_locales)
if(system_status EQUAL 0 AND system_locales MATCHES "(^|\n)de_de\\.utf-?8(\n|$)")
    message(STATUS "Comma-decimal locale for the tests: the system's ${IONVALE_COMMA_LOCALE}")
    return()
endif()

set(locale_dir "${CMAKE_BINARY_DIR}/locale")
set(locale_path "${locale_dir}/${IONVALE_COMMA_LOCALE}")
set(locale_stamp "${locale_dir}/${IONVALE_COMMA_LOCALE}.localedef-version")

find_program(IONVALE_LOCALEDEF localedef)
if(NOT IONVALE_LOCALEDEF)
    message(WARNING "No localedef: the tests cannot have the comma-decimal locale "
        "${IONVALE_COMMA_LOCALE}. The test that checks for it is skipped, and fails under CI.")
    return()
endif()

# A locale compiled by another glibc may not load, so it is made again when localedef changes.
execute_process(COMMAND "${IONVALE_LOCALEDEF}" --version
    OUTPUT_VARIABLE localedef_version ERROR_QUIET)
string(REGEX REPLACE "\n.*" "" localedef_version "${localedef_version}")
set(made_by "")
if(EXISTS "${locale_stamp}")
    file(READ "${locale_stamp}" made_by)
endif()

if(NOT EXISTS "${locale_path}/LC_NUMERIC" OR NOT made_by STREQUAL localedef_version)
    # Made next to its place and moved there whole, so that an interrupted run leaves no half
    # locale to be taken for a whole one.
    set(scratch "${locale_path}.new")
    file(REMOVE_RECURSE "${scratch}" "${locale_path}" "${locale_stamp}")
    file(MAKE_DIRECTORY "${locale_dir}")
    execute_process(
        COMMAND "${IONVALE_LOCALEDEF}" --no-archive -i de_DE -f UTF-8 "${scratch}"
        RESULT_VARIABLE localedef_status
        OUTPUT_VARIABLE localedef_output
        ERROR_VARIABLE localedef_output)
    if(NOT localedef_status EQUAL 0 OR NOT EXISTS "${scratch}/LC_NUMERIC")
        file(REMOVE_RECURSE "${scratch}")
        message(WARNING "localedef could not generate ${IONVALE_COMMA_LOCALE} under the build "
            "tree (are the locale sources of the locales package installed? scripts/setup test "
            "installs them). The test that checks for it is skipped, and fails under CI.\n"
            "${localedef_output}")
        return()
    endif()
    file(RENAME "${scratch}" "${locale_path}")
    file(WRITE "${locale_stamp}" "${localedef_version}")
endif()

set(IONVALE_TEST_LOCALE_ENVIRONMENT "LOCPATH=set:${locale_dir}")
message(STATUS "Comma-decimal locale for the tests: ${locale_path} (through LOCPATH)")
