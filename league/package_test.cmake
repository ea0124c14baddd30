# Installs the build into a fresh prefix, then configures, builds and runs a
# small outside project that finds the library with find_package.
#   BUILD_DIR, CONFIG         the build to install
#   PROJECT_DIR               the outside project
#   WORK_DIR                  scratch folder, emptied first
#   GENERATOR, CXX_COMPILER   as the build used them
#   CXX_FLAGS, EXE_LINKER_FLAGS   likewise (a sanitized library needs them)
cmake_minimum_required(VERSION 3.20)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${WORK_DIR}")
if(CONFIG)
  set(config_option --config "${CONFIG}")
endif()

run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" ${config_option}
    --prefix "${prefix}")
if(NOT EXISTS "${prefix}/include/league/league.h")
  message(FATAL_ERROR "the install lacks include/league/league.h")
endif()

run("${CMAKE_COMMAND}" -S "${PROJECT_DIR}" -B "${WORK_DIR}/build"
    -G "${GENERATOR}" "-DCMAKE_BUILD_TYPE=${CONFIG}"
    "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${EXE_LINKER_FLAGS}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build" ${config_option})

find_program(app NAMES uses_league PATHS "${WORK_DIR}/build"
             PATH_SUFFIXES "${CONFIG}" NO_DEFAULT_PATH REQUIRED)
run("${app}")
if(NOT run_output STREQUAL "Lions Bears\n")
  message(FATAL_ERROR "the outside program wrote [${run_output}]")
endif()
