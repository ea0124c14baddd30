# Runs PROGRAM (in BUILD_DIR, or in BUILD_DIR/<CONFIG> where a
# multi-configuration generator built it) and fails unless it exits with
# status 0, writes nothing on standard error and writes exactly the contents
# of EXPECTED on standard output, what the docs say the program prints.
cmake_minimum_required(VERSION 3.25)

set(program "${BUILD_DIR}/${PROGRAM}")
if(NOT EXISTS "${program}")
  set(program "${BUILD_DIR}/${CONFIG}/${PROGRAM}")
endif()
execute_process(COMMAND "${program}" RESULT_VARIABLE status
                OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(READ "${EXPECTED}" expected)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "" OR
   NOT output STREQUAL expected)
  # As the texts are (a FATAL_ERROR would rewrap their lines).
  message(NOTICE "Expected what the docs say (${EXPECTED}), exit status 0 "
                 "and nothing on standard error:\n${expected}"
                 "Got exit status ${status}, on standard output:\n${output}"
                 "on standard error:\n${errors}")
  message(FATAL_ERROR "${program} did not print what the docs say")
endif()
message(STATUS "${program} printed what the docs say:\n${output}")
