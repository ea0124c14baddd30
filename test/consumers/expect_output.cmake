# Runs PROGRAM (in BUILD_DIR, or in BUILD_DIR/<CONFIG> where a
# multi-configuration generator built it) and fails unless it exits with
# status 0, writes nothing on standard error and writes exactly the contents
# of EXPECTED on standard output, what the README says its program prints.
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
  message(FATAL_ERROR "${program}, the README's program, should print what "
                      "the README says (${EXPECTED}):\n${expected}"
                      "It exited with ${status} and printed:\n${output}"
                      "and on standard error:\n${errors}")
endif()
message(STATUS "${program} printed what the README says:\n${output}")
