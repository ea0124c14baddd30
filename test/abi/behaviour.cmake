# The last release's own tests of the library run against today's shared
# libleague, for what abidiff cannot see: code in the header, such as the
# name hasher that a caller's tables and the library share, and any
# behaviour those tests hold.
#   cmake -DGIT=<git> -DSOURCE=<source tree> -DRELEASE_DIR=<folder>
#         -DRELEASE_VERSION=<x.y.z> -DLIBRARY=<file> -DVERSION=<x.y.z>
#         -DCTEST=<ctest> "-DBUILD=<ctest --build-and-test options>"
#         -P behaviour.cmake
# The release is the commit that release/last-release.txt records, at the
# version of the ABI baseline beside it; its source, from git, and its build,
# in RELEASE_DIR, are made once for each release and build folder. Its tests
# (all but those of whole programs, outside projects, built files and
# fixtures: today its unit, property and fuzz-corpus tests) run with
# LIBRARY's folder first in LD_LIBRARY_PATH, and the release's own library
# set aside, so that nothing else can load. Each must pass, but those
# excused below.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE}/release/version.cmake)

# Release tests that assert a behaviour since fixed as a bug, each by its
# name in ctest, with the reason beside it. Nothing else is excused.
set(excused)

file(STRINGS ${SOURCE}/release/last-release.txt commit LIMIT_COUNT 1)
execute_process(COMMAND ${GIT} -C ${SOURCE} show ${commit}:CMakeLists.txt
                RESULT_VARIABLE missing OUTPUT_VARIABLE text
                ERROR_VARIABLE said)
league_project_version("${text}" version)
if(missing)
  message(FATAL_ERROR "The last release, commit ${commit} (recorded in "
                      "release/last-release.txt), is not in this "
                      "repository's history (git: ${said}). Fetch the "
                      "history that holds it (git fetch origin), or set the "
                      "record right; then run the tests again.")
elseif(NOT version STREQUAL RELEASE_VERSION)
  message(FATAL_ERROR "release/last-release.txt records commit ${commit}, "
                      "at version '${version}', and test/abi/ holds the ABI "
                      "of ${RELEASE_VERSION}: the release command writes "
                      "both; set them right (docs/development.md, "
                      "\"Releases\").")
endif()
string(REGEX MATCH "^[0-9]+" major ${RELEASE_VERSION})
math(EXPR next_major "${major} + 1")
if(VERSION VERSION_GREATER_EQUAL ${next_major}.0.0)
  message(STATUS "${VERSION} is a new major version: nothing of release "
                 "${RELEASE_VERSION} needs to hold")
  return()
endif()

set(source ${RELEASE_DIR}/source)
set(build ${RELEASE_DIR}/build)
set(taken "")
if(EXISTS ${RELEASE_DIR}/commit.txt)
  file(READ ${RELEASE_DIR}/commit.txt taken)
endif()
if(NOT taken STREQUAL commit)
  file(REMOVE_RECURSE ${RELEASE_DIR})
  file(MAKE_DIRECTORY ${source})
  execute_process(COMMAND ${GIT} -C ${SOURCE} archive
                          -o ${RELEASE_DIR}/source.tar ${commit}
                  COMMAND_ERROR_IS_FATAL ANY)
  file(ARCHIVE_EXTRACT INPUT ${RELEASE_DIR}/source.tar DESTINATION ${source})
  file(REMOVE ${RELEASE_DIR}/source.tar)
  file(WRITE ${RELEASE_DIR}/commit.txt ${commit})
endif()

# The release's library and its links are set aside (renamed) while its
# tests run, and put back for its build, which then finds it up to date.
file(GLOB_RECURSE aside LIST_DIRECTORIES false ${build}/league/*.aside)
foreach(file IN LISTS aside)
  string(REGEX REPLACE "\\.aside$" "" back ${file})
  file(RENAME ${file} ${back})
endforeach()
execute_process(COMMAND ${CTEST} --build-and-test ${source} ${build}
                        --build-noclean ${BUILD}
                OUTPUT_VARIABLE output ERROR_VARIABLE output
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The build of release ${RELEASE_VERSION}'s tests "
                      "failed (${status}):\n${output}")
endif()
file(GLOB_RECURSE release_library LIST_DIRECTORIES false
     ${build}/league/libleague.so*)
foreach(file IN LISTS release_library)
  file(RENAME ${file} ${file}.aside)
endforeach()

cmake_path(GET LIBRARY PARENT_PATH library_dir)
set(ctest ${CTEST} --test-dir ${build} -C Debug -j 2 --output-on-failure
          --no-tests=error -LE "^(demo|binaries|consumers|abi|fixture)$")
if(excused)
  # Each name as a regular expression that matches it alone.
  list(TRANSFORM excused REPLACE "([][.*+?^$(){}|\\])" "\\\\\\1"
       OUTPUT_VARIABLE names)
  list(JOIN names "|" names)
  list(APPEND ctest -E "^(${names})$")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
          --modify LD_LIBRARY_PATH=path_list_prepend:${library_dir} ${ctest}
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(status EQUAL 0)
  message(STATUS "libleague ${VERSION} passes the tests of release "
                 "${RELEASE_VERSION} (commit ${commit}); excused: [${excused}]")
  return()
endif()
# ctest's words, less the lines of the tests that passed.
string(REGEX REPLACE "[^\n]*( Start +[0-9]+: | +Passed +[0-9.]+ sec)[^\n]*\n"
       "" output "${output}")
message(NOTICE "libleague ${VERSION} fails tests of release \
${RELEASE_VERSION}: a program built against the release and relying on what \
they hold may fail to start, or misbehave, with this library. The release's \
tests as its ctest ran them against this library, in ${library_dir}:\n\n\
${output}")
message(FATAL_ERROR "Keep what those tests need and hold (each symbol they \
load, each behaviour they check), or make this a new major version: \
project(league VERSION ${next_major}.0.0) in CMakeLists.txt, which renames \
the soname, with an entry in debian/changelog (dch -v ${next_major}.0.0-1 -D \
unstable, as docs/debian.md says) and what it changes under '## Unreleased' \
in CHANGELOG.md. A behaviour fixed as a bug since the release is excused by \
the test's name in test/abi/behaviour.cmake, with the reason.")
