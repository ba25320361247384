# shellcheck shell=bash
# The time that the downloads' files and archive entries carry: SOURCE_DATE_EPOCH, as builders of
# reproducible packages set it, or else the date of the commit being built, so that two builds of
# one commit give the same bytes whenever they are made. Outside a git checkout (a source
# tarball), the release date that CMakeLists.txt gives. Sourced, not run, from the source root.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) ||
        SOURCE_DATE_EPOCH=$(date -u -d "$(sed -n 's/^set(IONVALE_RELEASE_DATE \(.*\))$/\1/p' \
            CMakeLists.txt)" +%s)
fi
export SOURCE_DATE_EPOCH
