# Configures the tree once more, in WORK, with every setting a distributor changes set to another
# value, and checks that each configured file the packages and the window are made of carries the
# new values and none of the defaults: a file that spells a setting instead of taking it from the
# root fails here.
#
#   cmake -DSOURCE=<tree> -DWORK=<folder> -DGENERATOR=<generator> -DCOMPILER=<c++>
#         -DNAME=<name> -DAPP_ID=<id> -DVERSION=<version> -DQT_FLOOR=<floor> -P settings_reach.cmake
#
# NAME, APP_ID, VERSION and QT_FLOOR are the build's own, which this configure does not change.

set(publisher "O'Neill Plating Works")
set(contact "plating@oneill.test")
set(web_page "https://plating.oneill.test/calculator/")
set(bug_tracker "https://plating.oneill.test/calculator/issues/")
set(credit "Plated by O'Neill")

file(REMOVE_RECURSE "${WORK}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${WORK}" -G "${GENERATOR}"
        "-DCMAKE_CXX_COMPILER=${COMPILER}" -DCMAKE_BUILD_TYPE=Release
        -DIONVALE_WINDOW=ON -DIONVALE_TESTS=OFF -DIONVALE_BENCH=OFF -DIONVALE_FUZZ=OFF
        "-DIONVALE_PUBLISHER=${publisher}" "-DIONVALE_CONTACT=${contact}"
        "-DIONVALE_WEB_PAGE=${web_page}" "-DIONVALE_BUG_TRACKER=${bug_tracker}"
        "-DIONVALE_CREDIT_TEXT=${credit}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the tree does not configure with other settings:\n${output}")
endif()

# expect(<file under WORK> <text>...): the file holds each text.
function(expect file)
    file(READ "${WORK}/${file}" content)
    foreach(text IN LISTS ARGN)
        string(FIND "${content}" "${text}" at)
        if(at EQUAL -1)
            message(SEND_ERROR "${file} lacks \"${text}\"")
        endif()
    endforeach()
endfunction()

set(maintainer "${publisher} <${contact}>")
expect(packaging/${APP_ID}.metainfo.xml
    "<developer_name>${publisher}</developer_name>"
    "<url type=\"homepage\">${web_page}</url>"
    "<url type=\"bugtracker\">${bug_tracker}</url>"
    "<image>${web_page}screenshots/window.png</image>")
expect(packaging/ionvale.1
    "Bugs are reported at ${bug_tracker}" "web page: ${web_page}" "Copyright 2026 ${publisher}.")
expect(packaging/ionvale-batch.1 "Copyright 2026 ${publisher}.")
expect(packaging/copyright
    "Upstream-Contact: ${maintainer}" "Source: ${web_page}" "Copyright: 2026 ${publisher}")
expect(packaging/changelog " -- ${maintainer}  ")
expect(CPackConfig.cmake
    "set(CPACK_PACKAGE_VENDOR \"${publisher}\")"
    "set(CPACK_DEBIAN_PACKAGE_MAINTAINER \"${maintainer}\")"
    "set(CPACK_DEBIAN_PACKAGE_HOMEPAGE \"${web_page}\")")
# The window: the link labels' page, the bug tracker, the tooltip made of the mail address and the
# page, and the address label, which shows the page as a person types it.
expect(generated/program_settings/program_settings.h "(${web_page})" "(${bug_tracker})")
expect(form/generated/form/settings.h "(${credit})"
    "(Mail : ${contact}    Website : ${web_page}    )"
    "(plating.oneill.test/calculator)")

# Nothing configured keeps a default.
foreach(file IN ITEMS packaging/${APP_ID}.desktop packaging/${APP_ID}.metainfo.xml
        packaging/ionvale.1 packaging/ionvale-batch.1 packaging/copyright packaging/changelog
        CPackConfig.cmake form/generated/form/settings.h generated/program_settings/program_settings.h
        ionvale-settings.sh)
    file(READ "${WORK}/${file}" content)
    string(TOLOWER "${content}" content)
    foreach(default IN ITEMS "example.org" "ionvale project")
        string(FIND "${content}" "${default}" at)
        if(NOT at EQUAL -1)
            message(SEND_ERROR "${file} still says \"${default}\"")
        endif()
    endforeach()
endforeach()

# The scripts' file gives every value back as it was given, the quote in the publisher included,
# when a POSIX shell reads it.
file(WRITE "${WORK}/read-settings.sh" [=[
. "$1" && printf '%s|' "$IONVALE_NAME" "$IONVALE_APP_ID" "$IONVALE_VERSION" "$IONVALE_PUBLISHER" \
    "$IONVALE_CONTACT" "$IONVALE_WEB_PAGE" "$IONVALE_BUG_TRACKER" "$IONVALE_QT_FLOOR"
]=])
execute_process(COMMAND sh "${WORK}/read-settings.sh" "${WORK}/ionvale-settings.sh"
    RESULT_VARIABLE status OUTPUT_VARIABLE values ERROR_VARIABLE values)
set(expected "${NAME}|${APP_ID}|${VERSION}|${publisher}|${contact}|${web_page}|${bug_tracker}|")
string(APPEND expected "${QT_FLOOR}|")
if(NOT status EQUAL 0 OR NOT values STREQUAL expected)
    message(SEND_ERROR "ionvale-settings.sh reads back as\n  ${values}\ninstead of\n  ${expected}")
endif()
