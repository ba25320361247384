# SQLite's C library as the target ionvale_sqlite: Debian's libsqlite3 on Linux; for the Windows
# edition the static library that scripts/build-windows-sqlite builds from Debian's sqlite3 source
# with the same MinGW-w64 as the static Qt, kept in the cache outside the tree.
include_guard(GLOBAL)

add_library(ionvale_sqlite INTERFACE)
if(WIN32)
    if(NOT IONVALE_WINDOWS_SQLITE AND DEFINED ENV{IONVALE_WINDOWS_SQLITE})
        set(IONVALE_WINDOWS_SQLITE "$ENV{IONVALE_WINDOWS_SQLITE}")
    endif()
    if(NOT IONVALE_WINDOWS_SQLITE)
        execute_process(
            COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/build-windows-sqlite"
            OUTPUT_VARIABLE IONVALE_WINDOWS_SQLITE OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set(IONVALE_WINDOWS_SQLITE "${IONVALE_WINDOWS_SQLITE}" CACHE PATH
        "The static SQLite for Windows")
    target_include_directories(ionvale_sqlite SYSTEM INTERFACE "${IONVALE_WINDOWS_SQLITE}/include")
    target_link_libraries(ionvale_sqlite INTERFACE "${IONVALE_WINDOWS_SQLITE}/lib/libsqlite3.a")
else()
    find_package(SQLite3 REQUIRED)
    target_link_libraries(ionvale_sqlite INTERFACE SQLite::SQLite3)
endif()
