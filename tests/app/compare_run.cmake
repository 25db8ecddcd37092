# Runs `task-scheduler --run EXERCISE` and compares what it prints with EXPECTED, byte for
# byte. The locale and the time zone are set far from the usual, since neither may change
# the output.
#   cmake -DPROGRAM=... -DEXERCISE=... -DEXPECTED=... -P compare_run.cmake
set(ENV{LC_ALL} "ru_RU.UTF-8")
set(ENV{TZ} "Asia/Kamchatka")
execute_process(COMMAND "${PROGRAM}" --run "${EXERCISE}"
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "exit code ${result}: ${errors}")
endif()
file(READ "${EXPECTED}" expected)
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "the output differs from ${EXPECTED}:\n${output}")
endif()
