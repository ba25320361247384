# The version that --version and the About box give: the project's version for a release, and for
# a development build the commit it was built from after it, "1.0.0+git.0123456789ab", so that a
# bug report names the code it ran. A build is a release when its source is no git checkout (a
# source tarball) or when the checkout stands at the release's tag (v1.0.0). The text depends on
# the commit alone, never on a date or a path, so that one commit builds the same program twice.
#
# It is worked out when the program is built, not configured, so that a commit or a checkout
# since the last configure shows: the git files that name the commit are the command's
# dependencies (through a depfile, as the branch may change). The header is rewritten only when
# its text changes, so that nothing recompiles after a build that changed no commit.
#
# Provides the target ionvale_build_version: an interface library whose users include
# "build_version.h" for ionvale::build::version.

find_program(IONVALE_GIT git)
set(build_version_dir "${PROJECT_BINARY_DIR}/build_version")
set(build_version_header "${build_version_dir}/build_version.h")
set(build_version_depfile "${build_version_dir}/build_version.d")
add_custom_command(
    OUTPUT "${build_version_header}"
    COMMAND "${CMAKE_COMMAND}"
            "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}" "-DVERSION=${PROJECT_VERSION}"
            "-DGIT=${IONVALE_GIT}" "-DHEADER=${build_version_header}"
            "-DDEPFILE=${build_version_depfile}"
            -P "${CMAKE_CURRENT_LIST_DIR}/write_build_version.cmake"
    DEPFILE "${build_version_depfile}"
    DEPENDS "${CMAKE_CURRENT_LIST_DIR}/write_build_version.cmake"
    COMMENT "The build's version"
    VERBATIM)
add_custom_target(ionvale_build_version_header DEPENDS "${build_version_header}")
add_library(ionvale_build_version INTERFACE)
target_include_directories(ionvale_build_version INTERFACE "${build_version_dir}")
add_dependencies(ionvale_build_version ionvale_build_version_header)
