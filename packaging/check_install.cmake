# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging folder and checks that the program, its menu entry, icon,
# metadata, file type, manual page, copyright and changelog land where the desktop and the
# package tools look for them, that the entry starts that program with that icon on a file,
# and that desktop-file-validate and appstreamcli have nothing against them.
#
#   cmake -DBUILD_DIR=... -DSTAGE=... -DPROGRAM_ID=... [-DVALIDATOR=desktop-file-validate]
#         [-DAPPSTREAMCLI=appstreamcli] -P check_install.cmake

file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGE}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the install failed: ${result}")
endif()

set(program "${STAGE}/bin/task-scheduler")
set(window_program "${STAGE}/libexec/task-scheduler/task-scheduler-window")
set(entry "${STAGE}/share/applications/${PROGRAM_ID}.desktop")
set(icon "${STAGE}/share/icons/hicolor/scalable/apps/${PROGRAM_ID}.svg")
set(metainfo "${STAGE}/share/metainfo/${PROGRAM_ID}.metainfo.xml")
set(mime "${STAGE}/share/mime/packages/${PROGRAM_ID}.xml")
set(manual "${STAGE}/share/man/man1/task-scheduler.1.gz")
set(doc "${STAGE}/share/doc/task-scheduler")
foreach(path IN ITEMS "${program}" "${window_program}" "${entry}" "${icon}" "${metainfo}" "${mime}" "${manual}"
                      "${doc}/copyright" "${doc}/changelog.gz" "${doc}/examples/preemption.toml")
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

# The installed program finds the installed one that draws, and hands a report over to it.
set(report "${STAGE}/report.png")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=QT_QPA_PLATFORM
                        "${program}" --run "${doc}/examples/preemption.toml" --report "${report}"
                RESULT_VARIABLE result ERROR_VARIABLE said)
if(NOT result EQUAL 0 OR NOT EXISTS "${report}")
    message(FATAL_ERROR "the installed program drew no report: ${result} ${said}")
endif()

file(STRINGS "${entry}" exec_line REGEX "^Exec=")
file(STRINGS "${entry}" icon_line REGEX "^Icon=")
file(STRINGS "${entry}" mime_line REGEX "^MimeType=")
if(NOT exec_line STREQUAL "Exec=task-scheduler %f")
    message(FATAL_ERROR "the entry does not start the installed program: ${exec_line}")
endif()
if(NOT icon_line STREQUAL "Icon=${PROGRAM_ID}")
    message(FATAL_ERROR "the entry does not show the installed icon: ${icon_line}")
endif()
# The file manager offers the program for the type that the installed file type defines.
file(READ "${mime}" mime_xml)
if(NOT mime_xml MATCHES "<mime-type type=\"([^\"]+)\"")
    message(FATAL_ERROR "the file type names no type")
endif()
set(type "${CMAKE_MATCH_1}")
if(NOT mime_line MATCHES "^MimeType=${type}[\\]?;$")
    message(FATAL_ERROR "the entry does not open ${type}: ${mime_line}")
endif()
file(READ "${metainfo}" metainfo_xml)
if(NOT metainfo_xml MATCHES "<id>${PROGRAM_ID}</id>"
   OR NOT metainfo_xml MATCHES "<launchable type=\"desktop-id\">${PROGRAM_ID}.desktop<")
    message(FATAL_ERROR "the metadata does not name the program's entry")
endif()

file(READ "${icon}" svg LIMIT 4096)
if(NOT svg MATCHES "<svg[^>]*viewBox=")
    message(FATAL_ERROR "the icon is no scalable SVG")
endif()

if(NOT VALIDATOR)
    message(FATAL_ERROR "desktop-file-validate was not found; scripts/setup installs it")
endif()
execute_process(COMMAND "${VALIDATOR}" "${entry}" RESULT_VARIABLE result
                OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT result EQUAL 0 OR NOT said STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${said}")
endif()

if(APPSTREAMCLI)
    execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${metainfo}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "appstreamcli validate: ${said}")
    endif()
endif()
