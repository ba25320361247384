# Hardens optimized builds the way Debian builds its packages (dpkg-buildflags with
# hardening=+all): position-independent executables, a stack protector, stack clash and
# control-flow protection, fortified libc calls, full RELRO and immediate binding.
# scripts/check-package runs `hardening-check` on the packaged program.
#
# Include it from the top-level CMakeLists.txt after project() and before the targets are made.
# Debug builds (the dev and asan presets) get PIE only, so that they stay as the debugger and the
# sanitizers expect; _FORTIFY_SOURCE needs optimization in any case.

include_guard(GLOBAL)

option(IONVALE_HARDENING "Harden optimized builds (PIE, stack protector, fortify, RELRO, now)" ON)
if(NOT IONVALE_HARDENING)
    return()
endif()

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

check_pie_supported(OUTPUT_VARIABLE pie_failure LANGUAGES CXX)
if(CMAKE_CXX_LINK_PIE_SUPPORTED)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
elseif(NOT WIN32) # a Windows program is relocatable anyway: the linker marks it for ASLR
    message(WARNING "Position-independent executables are not supported: ${pie_failure}")
endif()

# The flags below only go to the configurations that optimize, where they cost nothing visible
# in a debugger and where _FORTIFY_SOURCE has the information it needs.
set(optimized_config "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")

check_cxx_compiler_flag(-fstack-protector-strong IONVALE_HAS_STACK_PROTECTOR_STRONG)
if(IONVALE_HAS_STACK_PROTECTOR_STRONG)
    add_compile_options("$<${optimized_config}:-fstack-protector-strong>")
    # MinGW-w64 keeps the stack protector's and the fortified calls' runtime in libssp, which
    # GCC links when the flag reaches the link too.
    if(WIN32)
        add_link_options("$<${optimized_config}:-fstack-protector-strong>")
    endif()
endif()

# Windows probes every new stack page itself (__chkstk), and MinGW-w64's GCC 12 fails with an
# internal error on this flag where it emits SEH unwind data.
check_cxx_compiler_flag(-fstack-clash-protection IONVALE_HAS_STACK_CLASH_PROTECTION)
if(IONVALE_HAS_STACK_CLASH_PROTECTION AND NOT WIN32)
    add_compile_options("$<${optimized_config}:-fstack-clash-protection>")
endif()

# Control-flow protection exists on x86 only; elsewhere the check fails and it is left out.
check_cxx_compiler_flag(-fcf-protection IONVALE_HAS_CF_PROTECTION)
if(IONVALE_HAS_CF_PROTECTION)
    add_compile_options("$<${optimized_config}:-fcf-protection>")
endif()

# AddressSanitizer intercepts the same libc calls as the fortified wrappers and reports more;
# with both, its reports would name the wrappers instead of the caller.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
    # Undefining first keeps a compiler that predefines it (as Ubuntu's does) from warning
    # about a redefinition.
    add_compile_options("$<${optimized_config}:-U_FORTIFY_SOURCE>"
                        "$<${optimized_config}:-D_FORTIFY_SOURCE=2>")
endif()

check_linker_flag(CXX "LINKER:-z,relro" IONVALE_HAS_RELRO)
check_linker_flag(CXX "LINKER:-z,now" IONVALE_HAS_BIND_NOW)
if(IONVALE_HAS_RELRO AND IONVALE_HAS_BIND_NOW)
    add_link_options("$<${optimized_config}:LINKER:-z,relro>"
                     "$<${optimized_config}:LINKER:-z,now>")
endif()

unset(optimized_config)
unset(pie_failure)
