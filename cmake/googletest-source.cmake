# GoogleTest built from source with the project, for a cross build that has no GoogleTest of
# its target: Debian's googletest package ships the source in /usr/src/googletest. The suites'
# find_package(GTest) then finds these targets (GTest::gtest, GTest::gtest_main, GTest::gmock).

include_guard(GLOBAL)
include(FetchContent)

set(IONVALE_GOOGLETEST_SOURCE /usr/src/googletest
    CACHE PATH "GoogleTest's source, built with the project when cross-compiling")
if(NOT EXISTS "${IONVALE_GOOGLETEST_SOURCE}/CMakeLists.txt")
    message(FATAL_ERROR "GoogleTest's source is missing at ${IONVALE_GOOGLETEST_SOURCE}: "
                        "install Debian's googletest package (scripts/setup windows)")
endif()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
FetchContent_Declare(GTest SOURCE_DIR "${IONVALE_GOOGLETEST_SOURCE}" OVERRIDE_FIND_PACKAGE)
FetchContent_MakeAvailable(GTest)
