# Holds a shared libleague (LIBRARY, of version VERSION) against the last
# release (of version RELEASE_VERSION), as semantic versioning has it. A
# new major version passes at once: nothing of the release needs to hold.
# Otherwise, by CHECK:
#   symbols    abidiff (ABIDIFF) compares LIBRARY with the release's library
#              (RELEASE):
#              - the same ABI: passes;
#              - functions or variables added, nothing else changed: passes
#                once the minor version has moved, since a program built
#                against this library may need what the release lacks;
#              - anything else (a function removed or changed, a type whose
#                size or layout changed): fails.
#   behaviour  the release's own tests of the library (all but those of
#              whole programs, outside projects, built files and fixtures;
#              today its unit, property and fuzz-corpus tests), built
#              in RELEASE_BUILD (by CTEST), run with LIBRARY in the place of
#              the release's library. This sees what abidiff cannot: code
#              in the header, such as the hasher that a caller's tables and
#              the library's must share, and behaviour a caller relies on.
#              Each must pass, but those excused below.
# A failure says what changed and what to do.
cmake_minimum_required(VERSION 3.25)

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

  # Every test of the release's build but those of whole programs, outside
  # projects and this check, which test no behaviour of the library's.
  # ctest keeps the list of failed tests from a run whose tests all passed:
  # it goes first, so that what is read below is this run's.
  cmake_path(GET LIBRARY PARENT_PATH library_dir)
  set(failed_log ${RELEASE_BUILD}/Testing/Temporary/LastTestsFailed.log)
  file(REMOVE ${failed_log})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${library_dir}
            ${CTEST} --test-dir ${RELEASE_BUILD} -C Debug -j 2
            -LE "^(demo|binaries|consumers|abi|fixture)$" --output-on-failure
            --no-tests=error
    RESULT_VARIABLE status)
  if(status EQUAL 0)
    message(STATUS "libleague ${VERSION} passes the tests of release "
                   "${RELEASE_VERSION}")
    return()
  endif()
  set(failed)
  if(EXISTS ${failed_log})
    file(STRINGS ${failed_log} failed)
    list(TRANSFORM failed REPLACE "^[0-9]+:" "")
  endif()
  if(NOT failed)
    message(FATAL_ERROR "The tests of release ${RELEASE_VERSION} did not "
                        "run (ctest: ${status}); its output is above.")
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
    COMMAND ${ABIDIFF} ${ARGN} ${RELEASE} ${LIBRARY}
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
also needs its tests: the clang suite fails below full coverage, and its \
clang-tidy (misc-include-cleaner) wants each source to include the header \
of what it uses.")
endif()
