# Run by cmake/build_version.cmake when the program is built: writes HEADER with the build's
# version and DEPFILE with the git files that name the commit.
#   cmake -DSOURCE_DIR=... -DVERSION=1.0.0 -DGIT=/usr/bin/git -DHEADER=... -DDEPFILE=... -P this

set(version "${VERSION}")
set(watched "")
if(GIT)
    # Only a checkout of this tree counts: a tarball unpacked inside another repository is a
    # release all the same.
    execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse --show-toplevel
        OUTPUT_VARIABLE top RESULT_VARIABLE top_status OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET)
    if(top_status EQUAL 0)
        file(REAL_PATH "${top}" top)
        file(REAL_PATH "${SOURCE_DIR}" source)
    endif()
    if(top_status EQUAL 0 AND top STREQUAL source)
        execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
            OUTPUT_VARIABLE commit RESULT_VARIABLE commit_status
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" describe --tags --exact-match
                                "--match=v${VERSION}" HEAD
            RESULT_VARIABLE tag_status OUTPUT_QUIET ERROR_QUIET)
        if(commit_status EQUAL 0 AND NOT tag_status EQUAL 0)
            set(version "${VERSION}+git.${commit}")
        endif()
        # HEAD names the branch, the branch's file (or packed-refs) the commit, refs/tags the tags.
        execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" symbolic-ref -q HEAD
            OUTPUT_VARIABLE branch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        foreach(name IN ITEMS HEAD "${branch}" packed-refs refs/tags)
            if(name STREQUAL "")
                continue()
            endif()
            execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse --path-format=absolute
                                    --git-path "${name}"
                OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            if(path AND EXISTS "${path}")
                string(REPLACE " " "\\ " path "${path}")
                string(APPEND watched " ${path}")
            endif()
        endforeach()
    endif()
endif()

set(text "// Written when the program is built by cmake/write_build_version.cmake.
#pragma once

#include <string_view>

namespace ionvale::build {

// The project's version, and after it \"+git.\" and the commit for a development build.
inline constexpr std::string_view version = \"${version}\";

} // namespace ionvale::build
")
set(old "")
if(EXISTS "${HEADER}")
    file(READ "${HEADER}" old)
endif()
if(NOT old STREQUAL text)
    file(WRITE "${HEADER}" "${text}")
else()
    # Newer than the git files, so that the next build does not run this again.
    file(TOUCH_NOCREATE "${HEADER}")
endif()
file(WRITE "${DEPFILE}" "${HEADER}:${watched}\n")
