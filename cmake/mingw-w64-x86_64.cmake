# Cross-compiles for 64-bit Windows with Debian's MinGW-w64, posix thread model (std::thread
# and std::mutex on winpthreads). Used by the `windows` preset and by scripts/build-windows-qt.
#
# Programs built with it are linked statically (the C and C++ runtimes and winpthreads), so
# they import Windows system DLLs only, and they run under wine64 for ctest and
# gtest_discover_tests.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_VERSION 10)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(IONVALE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${IONVALE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${IONVALE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${IONVALE_MINGW_TRIPLE}-windres)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# ctest and gtest_discover_tests run the programs through wine64, in a prefix of the build tree's
# own: made once per tree, and shared with no other checkout, whose wine server could otherwise
# end under this one's programs.
set(IONVALE_WINEPREFIX_DIR "${CMAKE_BINARY_DIR}/wine")
set(CMAKE_CROSSCOMPILING_EMULATOR
    "${CMAKE_CURRENT_LIST_DIR}/wine-run;--prefix;${IONVALE_WINEPREFIX_DIR}/tests")

# The static Qt that scripts/build-windows-qt made: IONVALE_WINDOWS_QT names it; without it,
# the place in the cache where that script keeps the Qt of the current options.
if(NOT IONVALE_WINDOWS_QT AND DEFINED ENV{IONVALE_WINDOWS_QT})
    set(IONVALE_WINDOWS_QT "$ENV{IONVALE_WINDOWS_QT}")
endif()
if(NOT IONVALE_WINDOWS_QT)
    execute_process(
        COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/../scripts/build-windows-qt" --place
        OUTPUT_VARIABLE IONVALE_WINDOWS_QT OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
endif()
set(IONVALE_WINDOWS_QT "${IONVALE_WINDOWS_QT}" CACHE PATH "The static Qt for Windows")

set(CMAKE_FIND_ROOT_PATH /usr/${IONVALE_MINGW_TRIPLE} "${IONVALE_WINDOWS_QT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# moc, rcc and uic come from the build machine's Qt of the same version.
if(NOT QT_HOST_PATH)
    set(QT_HOST_PATH /usr CACHE PATH "The build machine's Qt, whose tools the cross build runs")
endif()
if(NOT QT_HOST_PATH_CMAKE_DIR)
    # Debian keeps the CMake packages under the multiarch directory.
    file(GLOB host_qt_info "${QT_HOST_PATH}/lib/*/cmake/Qt6HostInfo" "${QT_HOST_PATH}/lib/cmake/Qt6HostInfo")
    if(host_qt_info)
        list(GET host_qt_info 0 host_qt_info)
        get_filename_component(host_qt_cmake_dir "${host_qt_info}" DIRECTORY)
        set(QT_HOST_PATH_CMAKE_DIR "${host_qt_cmake_dir}" CACHE PATH "The build machine's Qt CMake packages")
    endif()
endif()
