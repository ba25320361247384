# shellcheck shell=bash
# The version that a build of a tree gives in --version, worked out from git as a person would:
#
#   build_version SOURCE_DIR VERSION    prints VERSION for a release, VERSION+git.COMMIT otherwise
#
# A release is a tree that is no git checkout of its own (a source tarball) or a checkout at the
# tag vVERSION; COMMIT is the first 12 hex digits of HEAD. Sourced, not run.
build_version() {
    local source=$1 version=$2 top commit
    if top=$(git -C "$source" rev-parse --show-toplevel 2>/dev/null) &&
        [ "$(realpath "$top")" = "$(realpath "$source")" ] &&
        [ "$(git -C "$source" tag --points-at HEAD --list "v$version")" != "v$version" ] &&
        commit=$(git -C "$source" rev-parse HEAD 2>/dev/null); then
        echo "$version+git.${commit:0:12}"
    else
        echo "$version"
    fi
}
