# Runs PROGRAM and fails unless it exits with status 0, writes nothing on
# standard error and writes exactly the contents of EXPECTED on standard
# output.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE status
                OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(READ "${EXPECTED}" expected)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "" OR
   NOT output STREQUAL expected)
  # As the texts are (a FATAL_ERROR would rewrap their lines).
  message(NOTICE "Expected (${EXPECTED}), exit status 0 and nothing on "
                 "standard error:\n${expected}"
                 "Got exit status ${status}, on standard output:\n${output}"
                 "on standard error:\n${errors}")
  message(FATAL_ERROR "${PROGRAM} did not print what was expected")
endif()
message(STATUS "${PROGRAM} printed what was expected:\n${output}")
