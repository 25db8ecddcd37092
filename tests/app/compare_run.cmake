# SPDX-License-Identifier: GPL-3.0-or-later
# Runs `task-scheduler --run EXERCISE` with the further ARGUMENTS, if any, and compares what
# it prints with EXPECTED, byte for byte. The locale and the time zone are set far from the
# usual, since neither may change the output.
#   cmake -DPROGRAM=... -DEXERCISE=... -DEXPECTED=... [-DARGUMENTS="--compare ..."]
#         -P compare_run.cmake
set(ENV{LC_ALL} "ru_RU.UTF-8")
set(ENV{TZ} "Asia/Kamchatka")
separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
execute_process(COMMAND "${PROGRAM}" --run "${EXERCISE}" ${arguments}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "exit code ${result}: ${errors}")
endif()
file(READ "${EXPECTED}" expected)
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "the output differs from ${EXPECTED}:\n${output}")
endif()
