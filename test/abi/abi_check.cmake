# Compares the ABI of a shared libleague (LIBRARY, of version VERSION) with
# the last release's (RELEASE, of version RELEASE_VERSION) by abidiff
# (ABIDIFF), as semantic versioning has it:
#   - the same ABI: passes;
#   - functions or variables added, nothing else changed: passes once the
#     minor version has moved, since a program built against this library
#     may need what the release lacks;
#   - anything else (a function removed or changed, a type whose size or
#     layout changed): passes only once the major version has moved, which
#     renames the soname.
# A failure says what changed, in abidiff's words, and what to do.
cmake_minimum_required(VERSION 3.25)

string(REGEX MATCH "^([0-9]+)\\.([0-9]+)" release_major_minor ${RELEASE_VERSION})
math(EXPR next_major "${CMAKE_MATCH_1} + 1")
math(EXPR next_minor "${CMAKE_MATCH_2} + 1")
set(next_major ${next_major}.0.0)
set(next_minor ${CMAKE_MATCH_1}.${next_minor}.0)
if(VERSION VERSION_GREATER_EQUAL next_major)
  message(STATUS "${VERSION} is a new major version: nothing of the ABI of "
                 "release ${RELEASE_VERSION} needs to hold")
  return()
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

# Says what happened and what changed, as abidiff wrote it (a FATAL_ERROR
# would rewrap its lines), then fails with what to do.
function(fail what report todo)
  message(NOTICE "libleague ${VERSION} ${what}\n\n${report}")
  message(FATAL_ERROR "${todo}")
endfunction()

compare(status report --no-added-syms)
if(NOT status EQUAL 0)
  fail("breaks the ABI of release ${RELEASE_VERSION}: a program built \
against the release may fail to load, or misbehave, with this library. \
What changed, in abidiff's words:" "${report}" "Keep what the release has \
(every exported function, each type's size and members), or make this a \
new major version: project(league VERSION ${next_major}) in CMakeLists.txt, \
which renames the soname.")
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
project(league VERSION ${next_minor}) in CMakeLists.txt.")
endif()
