# Builds whose bytes do not depend on where, when or by whom they were made, so that anyone can
# rebuild a published download from its source and compare (scripts/check-reproducible):
# - the source and build folders are written as relative paths into the objects (__FILE__,
#   debug information, the assertions' messages), so two clones in different folders give the
#   same code and so the same build id;
# - a Windows program's header gets no link time stamp (ld writes the time of the link by default);
# - the archives and installers take their times from SOURCE_DATE_EPOCH (scripts/package and
#   scripts/package-windows set it to the commit's date), see packaging/.
#
# Optimized builds only: the debug builds keep absolute paths, which debuggers use to find the
# sources. Include it from the top-level CMakeLists.txt after project().

include_guard(GLOBAL)

set(optimized_config "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")

# GCC applies the last map that matches, and the build folder may lie inside the source folder:
# the build folder comes second.
add_compile_options(
    "$<${optimized_config}:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>"
    "$<${optimized_config}:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>")

if(WIN32)
    add_link_options("$<${optimized_config}:LINKER:--no-insert-timestamp>")
endif()

unset(optimized_config)
