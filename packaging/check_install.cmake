# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging folder and checks that the program, its menu entry and
# its icon land where the desktop looks for them, that the entry starts that program with
# that icon, and that desktop-file-validate has nothing to say about it.
#
#   cmake -DBUILD_DIR=... -DSTAGE=... [-DVALIDATOR=desktop-file-validate] -P check_install.cmake

file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGE}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the install failed: ${result}")
endif()

set(program "${STAGE}/bin/task-scheduler")
set(entry "${STAGE}/share/applications/task-scheduler.desktop")
set(icon "${STAGE}/share/icons/hicolor/scalable/apps/task-scheduler.svg")
foreach(path IN ITEMS "${program}" "${entry}" "${icon}")
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

file(STRINGS "${entry}" exec_line REGEX "^Exec=")
file(STRINGS "${entry}" icon_line REGEX "^Icon=")
if(NOT exec_line STREQUAL "Exec=task-scheduler")
    message(FATAL_ERROR "the entry does not start the installed program: ${exec_line}")
endif()
if(NOT icon_line STREQUAL "Icon=task-scheduler")
    message(FATAL_ERROR "the entry does not show the installed icon: ${icon_line}")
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
