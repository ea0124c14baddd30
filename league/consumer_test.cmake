# Builds a small outside program against the library as another project would
# take it in, runs it and checks what it writes.
#   MODE          "find_package": install this build into a fresh prefix and
#                 build a CMake project that finds the package there;
#                 "pkg-config": the same install, and the program compiled
#                 with the compiler alone and `pkg-config --cflags --libs`;
#                 "fetch_content": a CMake project that takes this source
#                 tree in as a subproject and must get only the library
#   BUILD_DIR, CONFIG             the build (to install)
#   SOURCE_DIR                    this project's source tree
#   WORK_DIR                      scratch folder, emptied first
#   GENERATOR, CXX_COMPILER       as the build used them
#   CXX_FLAGS, EXE_LINKER_FLAGS   likewise (a sanitized library needs them)
#   LIBDIR                        the install's library folder (pkg-config)
#   PKG_CONFIG                    the pkg-config program (pkg-config)
cmake_minimum_required(VERSION 3.21)

set(consumer_dir "${SOURCE_DIR}/league/consumer_test")
set(expected_output "Lions Bears\n")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

# Configures and builds the CMake project in `project_dir`.
function(build_project project_dir)
  run("${CMAKE_COMMAND}" -S "${project_dir}" -B "${WORK_DIR}/build"
      -G "${GENERATOR}" "-DCMAKE_BUILD_TYPE=${CONFIG}"
      "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
      "-DCMAKE_EXE_LINKER_FLAGS=${EXE_LINKER_FLAGS}" ${ARGN})
  run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build" ${config_option})
endfunction()

# Runs the outside program and checks its output.
function(check_program)
  find_program(program NAMES uses_league PATHS "${WORK_DIR}/build"
               PATH_SUFFIXES "${CONFIG}" NO_DEFAULT_PATH NO_CACHE REQUIRED)
  run("${program}")
  if(NOT run_output STREQUAL expected_output)
    message(FATAL_ERROR "the outside program wrote [${run_output}]")
  endif()
endfunction()

function(install_build)
  run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" ${config_option}
      --prefix "${prefix}")
  foreach(header IN ITEMS league.h league_export.h)
    if(NOT EXISTS "${prefix}/include/league/${header}")
      message(FATAL_ERROR "the install lacks include/league/${header}")
    endif()
  endforeach()
endfunction()

set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
if(CONFIG)
  set(config_option --config "${CONFIG}")
endif()
# A shared libleague in the prefix is found at run time through this.
set(ENV{LD_LIBRARY_PATH} "${prefix}/${LIBDIR}:$ENV{LD_LIBRARY_PATH}")

if(MODE STREQUAL "find_package")
  install_build()
  build_project("${consumer_dir}/find_package" "-DCMAKE_PREFIX_PATH=${prefix}")
  check_program()
elseif(MODE STREQUAL "pkg-config")
  install_build()
  set(ENV{PKG_CONFIG_PATH} "${prefix}/${LIBDIR}/pkgconfig")
  run("${PKG_CONFIG}" --cflags --libs league)
  string(STRIP "${run_output}" flags)
  message(STATUS "pkg-config --cflags --libs league: ${flags}")
  separate_arguments(flags UNIX_COMMAND "${flags}")
  separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS} ${EXE_LINKER_FLAGS}")
  file(MAKE_DIRECTORY "${WORK_DIR}/build")
  run("${CXX_COMPILER}" -std=c++20 ${cxx_flags} "${consumer_dir}/main.cpp"
      ${flags} -o "${WORK_DIR}/build/uses_league")
  check_program()
elseif(MODE STREQUAL "fetch_content")
  # GoogleTest cannot be found: the library must not look for it.
  build_project("${consumer_dir}/fetch_content"
                "-DLEAGUE_SOURCE_DIR=${SOURCE_DIR}"
                -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
  check_program()
  # The outside project's own test, and no other.
  execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" -N ${config_option}
                  WORKING_DIRECTORY "${WORK_DIR}/build"
                  OUTPUT_VARIABLE tests RESULT_VARIABLE status)
  string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" registered "${tests}")
  if(NOT status EQUAL 0 OR NOT registered MATCHES "^Test +#1: uses_league.runs$")
    message(FATAL_ERROR "the outside build registers other tests:\n${tests}")
  endif()
  file(GLOB_RECURSE demos "${WORK_DIR}/build/league-demo*")
  if(demos)
    message(FATAL_ERROR "the outside build built the demo: ${demos}")
  endif()
  # Nor does the library install itself into the outside project's install.
  run("${CMAKE_COMMAND}" --install "${WORK_DIR}/build" ${config_option}
      --prefix "${prefix}")
  if(EXISTS "${prefix}")
    message(FATAL_ERROR "the outside build installs files of the library")
  endif()
else()
  message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
