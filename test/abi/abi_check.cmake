# Holds a shared libleague (LIBRARY, this build's own, of version VERSION)
# against the last release, whose version history.cmake wrote into
# RELEASE_DIR/history-passed, as semantic versioning has it. A new major
# version passes at once: nothing of the release needs to hold. Otherwise,
# by CHECK:
#   symbols    abidiff (ABIDIFF) compares LIBRARY with the release's library
#              (RELEASE_LIBRARY):
#              - the same ABI: passes;
#              - functions or variables added, nothing else changed: passes
#                once the minor version has moved, since a program built
#                against this library may need what the release lacks;
#              - anything else (a function removed or changed, a type whose
#                size or layout changed): fails.
#   behaviour  the release's own tests of the library (all but those of
#              whole programs, outside projects, built files and fixtures;
#              today its unit, property and fuzz-corpus tests), built
#              in RELEASE_DIR/build, run (by CTEST) with LIBRARY in the place
#              of the release's library. This sees what abidiff cannot: code
#              in the header, such as the hasher that a caller's tables and
#              the library's must share, and behaviour a caller relies on.
#              Each must pass, but those excused below.
# A failure says what changed and what to do.
cmake_minimum_required(VERSION 3.25)

# (history.cmake, which runs this script, has checked that it passed.)
file(READ ${RELEASE_DIR}/history-passed RELEASE_VERSION)
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)" release_major_minor ${RELEASE_VERSION})
math(EXPR next_major "${CMAKE_MATCH_1} + 1")
math(EXPR next_minor "${CMAKE_MATCH_2} + 1")
set(next_major ${next_major}.0.0)
set(next_minor ${CMAKE_MATCH_1}.${next_minor}.0)
if(VERSION VERSION_GREATER_EQUAL next_major)
  message(STATUS "${VERSION} is a new major version: nothing of release "
                 "${RELEASE_VERSION} needs to hold")
  return()
endif()

# Says what happened and what changed (REPORT, as it was written: a
# FATAL_ERROR would rewrap its lines), then fails with what to do.
function(fail what report todo)
  message(NOTICE "libleague ${VERSION} ${what}\n\n${report}")
  message(FATAL_ERROR "${todo}")
endfunction()
set(new_major "make this a new major version: project(league VERSION \
${next_major}) in CMakeLists.txt, which renames the soname.")

if(CHECK STREQUAL "behaviour")
  # Release tests that assert a behaviour since fixed as a bug, each by its
  # name in ctest, with the reason beside it. Nothing else is excused.
  set(excused)

  set(build ${RELEASE_DIR}/build)
  cmake_path(GET LIBRARY PARENT_PATH library_dir)
  message(STATUS "Running the own tests of release ${RELEASE_VERSION} "
                 "against today's library, libleague ${VERSION} in "
                 "${library_dir}, in the place of the release's library")
  # Today's library first, ahead of what the caller had.
  if("$ENV{LD_LIBRARY_PATH}" STREQUAL "")
    set(ENV{LD_LIBRARY_PATH} ${library_dir})
  else()
    set(ENV{LD_LIBRARY_PATH} "${library_dir}:$ENV{LD_LIBRARY_PATH}")
  endif()

  # The release's own library is out of its tests' reach while they run:
  # moved aside, and back after (first of all, after a run that was
  # stopped halfway). The lock on it keeps abidiff from this time.
  cmake_path(GET RELEASE_LIBRARY PARENT_PATH release_library_dir)
  set(aside ${RELEASE_DIR}/library-aside)
  function(move from to)
    file(GLOB files LIST_DIRECTORIES false ${from}/libleague.so*)
    foreach(file IN LISTS files)
      cmake_path(GET file FILENAME name)
      file(RENAME ${file} ${to}/${name})
    endforeach()
  endfunction()
  file(MAKE_DIRECTORY ${aside})
  move(${aside} ${release_library_dir})
  move(${release_library_dir} ${aside})

  # Every program of the release's tests must load today's library and no
  # other: one with a run path to another, or linked statically, would
  # test the release against itself, and pass.
  set(selection -C Debug -LE "^(demo|binaries|consumers|abi|fixture)$")
  find_program(LDD ldd REQUIRED)
  execute_process(
    COMMAND ${CTEST} --test-dir ${build} ${selection} --show-only=json-v1
    OUTPUT_VARIABLE listing RESULT_VARIABLE status)
  set(programs)
  if(status EQUAL 0)
    string(JSON count LENGTH "${listing}" tests)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON program GET "${listing}" tests ${i} command 0)
      cmake_path(IS_PREFIX build "${program}" ours)
      if(ours)
        list(APPEND programs ${program})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES programs)
  endif()
  set(wrong)
  file(REAL_PATH ${library_dir} real_library_dir)
  foreach(program IN LISTS programs)
    execute_process(COMMAND ${LDD} ${program} OUTPUT_VARIABLE linked
                    ERROR_VARIABLE linked)
    # ldd's line: "libleague.so.1 => <path> (0x<address>)", whose path may
    # hold spaces.
    string(REGEX MATCH "libleague[^\n]*" line "${linked}")
    if(NOT line)
      list(APPEND wrong "${program} loads no libleague (linked statically?)")
    elseif(NOT line MATCHES "=> (.+) \\(0x[0-9a-f]+\\)$")
      list(APPEND wrong "${program}: ${line}")
    else()
      cmake_path(GET CMAKE_MATCH_1 PARENT_PATH loaded_dir)
      file(REAL_PATH ${loaded_dir} loaded_dir)
      if(NOT loaded_dir STREQUAL real_library_dir)
        list(APPEND wrong "${program} loads ${CMAKE_MATCH_1}")
      endif()
    endif()
  endforeach()

  # ctest keeps the list of failed tests from a run whose tests all passed:
  # it goes first, so that what is read below is this run's.
  set(failed_log ${build}/Testing/Temporary/LastTestsFailed.log)
  file(REMOVE ${failed_log})
  set(status "not run")
  set(output "")
  if(programs AND NOT wrong)
    set(run ${CTEST} --test-dir ${build} ${selection} -j 2)
    execute_process(COMMAND ${run} --no-tests=error OUTPUT_VARIABLE output
                    ERROR_VARIABLE output RESULT_VARIABLE status)
    if(NOT status EQUAL 0 AND EXISTS ${failed_log})
      # Again, those that failed alone, with their output.
      execute_process(COMMAND ${run} --rerun-failed --output-on-failure
                      OUTPUT_VARIABLE output ERROR_VARIABLE output)
      string(REGEX REPLACE "\n[0-9]+% tests passed.*" "" output "${output}")
    endif()
  endif()
  move(${aside} ${release_library_dir})

  if(NOT programs)
    message(FATAL_ERROR "The release's build lists no test programs "
                        "(ctest: ${status}):\n${listing}")
  endif()
  if(wrong)
    list(JOIN wrong "\n  " wrong)
    message(FATAL_ERROR "The release's tests must load today's library, "
                        "${LIBRARY}, and no other; with LD_LIBRARY_PATH="
                        "$ENV{LD_LIBRARY_PATH}, ldd says:\n  ${wrong}\n"
                        "A test program of the release's build carries a "
                        "run path or links libleague statically: its build "
                        "must link the shared library without a run path "
                        "(test/abi/CMakeLists.txt).")
  endif()
  if(status EQUAL 0)
    message(STATUS "libleague ${VERSION} passes the tests of release "
                   "${RELEASE_VERSION}")
    return()
  endif()
  string(REPLACE "\n" "\n    " output "    ${output}")
  set(failed)
  if(EXISTS ${failed_log})
    file(STRINGS ${failed_log} failed)
    list(TRANSFORM failed REPLACE "^[0-9]+:" "")
  endif()
  if(NOT failed)
    message(FATAL_ERROR "The tests of release ${RELEASE_VERSION} did not "
                        "run (ctest: ${status}). Its output:\n${output}")
  endif()
  set(unexcused ${failed})
  if(excused)
    list(REMOVE_ITEM unexcused ${excused})
  endif()
  if(NOT unexcused)
    message(STATUS "libleague ${VERSION} passes the tests of release "
                   "${RELEASE_VERSION}, but those excused: ${failed}")
    return()
  endif()
  message(NOTICE "Those of the release's tests that failed against today's "
                 "library, as the release's ctest ran them again, with "
                 "their output:\n${output}\n")
  list(JOIN unexcused "\n  " unexcused)
  fail("fails tests of release ${RELEASE_VERSION}: a program built against \
the release and relying on what they hold may misbehave with this library. \
The release's tests that fail (their output is above):" "  ${unexcused}"
       "Keep the behaviour that those tests hold, or ${new_major} A \
behaviour fixed as a bug since the release is excused by the test's name \
in test/abi/abi_check.cmake, with the reason.")
endif()

# abidiff's status is a set of bits: 1 an error, 2 a usage error, 4 an ABI
# change, 8 a change known to break callers. A changed type sets 4 alone, as
# added functions do, so the two are told apart by comparing twice: as they
# are, and with added functions and variables left out.
function(compare out_status out_report)
  execute_process(
    COMMAND ${ABIDIFF} ${ARGN} ${RELEASE_LIBRARY} ${LIBRARY}
    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT status MATCHES "^[0-9]+$")
    message(FATAL_ERROR "abidiff did not finish (${status}):\n${report}")
  endif()
  math(EXPR errors "${status} & 3")
  if(errors)
    message(FATAL_ERROR "abidiff failed (status ${status}):\n${report}")
  endif()
  set(${out_status} ${status} PARENT_SCOPE)
  set(${out_report} "${report}" PARENT_SCOPE)
endfunction()

# Without debug information abidiff sees the symbols alone, and no type's
# size or layout: a layout broken would pass.
execute_process(COMMAND ${OBJDUMP} -h ${LIBRARY} OUTPUT_VARIABLE sections
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT sections MATCHES "\\.debug_info")
  message(FATAL_ERROR "${LIBRARY} has no debug information, so abidiff would "
                      "compare its symbols alone, and no type's size or "
                      "layout. Build it with debug information: a Debug "
                      "build, as the dev preset's, or RelWithDebInfo "
                      "(CMAKE_BUILD_TYPE, or the configuration of a "
                      "multi-configuration generator).")
endif()
compare(status report --no-added-syms)
if(NOT status EQUAL 0)
  fail("breaks the ABI of release ${RELEASE_VERSION}: a program built \
against the release may fail to load, or misbehave, with this library. \
What changed, in abidiff's words:" "${report}" "Keep what the release has \
(every exported function, each type's size and members), or ${new_major}")
endif()

compare(status report)
if(status EQUAL 0)
  message(STATUS "libleague ${VERSION} has the ABI of release "
                 "${RELEASE_VERSION}")
elseif(VERSION VERSION_GREATER_EQUAL next_minor)
  message(STATUS "libleague ${VERSION} adds to the ABI of release "
                 "${RELEASE_VERSION}, as a new minor version may:\n${report}")
else()
  fail("adds to the ABI of release ${RELEASE_VERSION}, and a program built \
against it may need what the release lacks. What was added, in abidiff's \
words:" "${report}" "That makes a new minor version: \
project(league VERSION ${next_minor}) in CMakeLists.txt. A new function \
is declared LEAGUE_EXPORT in league/include/league/league.h, as the others \
are: without it, the shared library leaves it out, abidiff sees nothing, \
and a program that calls it fails to link. It also needs its tests: the \
clang suite fails below full coverage, and its clang-tidy \
(misc-include-cleaner) wants each source to include the header of what it \
uses.")
endif()
