# JSON for Modern C++ (Debian's nlohmann-json3-dev) reads and writes the run files. It is
# header-only, so the Windows cross build takes the same installed headers: it sees them through
# a link in the build tree that holds nothing else, since adding the build machine's include
# directory itself would put its C library's headers before MinGW's.
add_library(ionvale_json INTERFACE)
if(CMAKE_CROSSCOMPILING)
    find_path(IONVALE_NLOHMANN_JSON_HEADERS nlohmann/json.hpp
        PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
        DOC "The build machine's include directory that holds nlohmann/json.hpp")
    if(NOT IONVALE_NLOHMANN_JSON_HEADERS)
        message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev")
    endif()
    set(json_include "${CMAKE_BINARY_DIR}/nlohmann-json-include")
    file(MAKE_DIRECTORY "${json_include}")
    file(CREATE_LINK "${IONVALE_NLOHMANN_JSON_HEADERS}/nlohmann" "${json_include}/nlohmann" SYMBOLIC)
    target_include_directories(ionvale_json SYSTEM INTERFACE "${json_include}")
else()
    find_package(nlohmann_json 3.10 REQUIRED)
    target_link_libraries(ionvale_json INTERFACE nlohmann_json::nlohmann_json)
endif()
