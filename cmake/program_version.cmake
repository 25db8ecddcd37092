# SPDX-License-Identifier: GPL-3.0-or-later
# The program's version: the release in project() followed by the date, time and hash of the
# commit it is built from, e.g. 1.1.0+20261225.203012.gbdf51eb, so that a package built from a
# later commit sorts after the installed one (dpkg compares the date and time as numbers).
# A tarball made by `git archive` carries its commit in packaging/archive-commit.txt; a tree
# with neither gives the release alone. -DSCHEDULER_VERSION=... overrides all of it.
#
# Included by the top CMakeLists.txt after project().

function(scheduler_commit_stamp out_var)
    set(stamp "")
    find_package(Git QUIET)
    if(GIT_FOUND AND EXISTS "${PROJECT_SOURCE_DIR}/.git")
        execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 "--format=%ct %h"
                        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                        OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE result ERROR_QUIET)
        if(NOT result EQUAL 0)
            set(stamp "")
        endif()
        # A new commit or checkout configures again, so the version follows it.
        foreach(file IN ITEMS HEAD logs/HEAD)
            execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --path-format=absolute
                                    --git-path ${file}
                            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            if(path AND EXISTS "${path}")
                set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND
                             PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
            endif()
        endforeach()
    endif()
    if(stamp STREQUAL "")
        # git archive writes the commit's time and hash in place of the placeholder.
        file(STRINGS "${PROJECT_SOURCE_DIR}/packaging/archive-commit.txt" archived LIMIT_COUNT 1)
        if(archived MATCHES "^[0-9]+ [0-9a-f]+$")
            set(stamp "${archived}")
        endif()
    endif()
    set(${out_var} "${stamp}" PARENT_SCOPE)
endfunction()

# SCHEDULER_COMMIT_TIME: the commit's time in seconds since 1970 (empty when unknown), for
# the dates the package carries.
scheduler_commit_stamp(stamp)
set(SCHEDULER_COMMIT_TIME "")
if(stamp MATCHES "^([0-9]+) ([0-9a-f]+)$")
    set(SCHEDULER_COMMIT_TIME "${CMAKE_MATCH_1}")
    set(commit_hash "${CMAKE_MATCH_2}")
endif()
if(NOT SCHEDULER_VERSION)
    if(SCHEDULER_COMMIT_TIME)
        # string(TIMESTAMP) reads SOURCE_DATE_EPOCH in place of the clock.
        set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
        set(ENV{SOURCE_DATE_EPOCH} "${SCHEDULER_COMMIT_TIME}")
        string(TIMESTAMP commit_date "%Y%m%d.%H%M%S" UTC)
        set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
        set(SCHEDULER_VERSION "${PROJECT_VERSION}+${commit_date}.g${commit_hash}")
    else()
        set(SCHEDULER_VERSION "${PROJECT_VERSION}")
    endif()
endif()
message(STATUS "Version: ${SCHEDULER_VERSION}")
