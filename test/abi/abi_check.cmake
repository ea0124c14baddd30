# Holds a shared libleague (LIBRARY, this build's own, of version VERSION)
# against the last release's ABI (BASELINE, of version RELEASE_VERSION,
# which the release command wrote with abidw), as semantic versioning has
# it: the same ABI passes; additions (new exported functions) pass once the
# minor version has moved past the release's; anything else passes only at
# a new major version, which renames the soname.
#   cmake -DLIBRARY=<file> -DVERSION=<x.y.z> -DBASELINE=<file>
#         -DRELEASE_VERSION=<x.y.z> -DABIDIFF=<abidiff> -DREQUIRED=<bool>
#         -P abi_check.cmake
# Where LIBRARY has no debug information (a Release configuration of a
# multi-configuration build), abidiff would see the symbols alone, and no
# type's size or layout: that is a skip, whose line starts "-- Skipped: ",
# or, where the suite requires the test (REQUIRED), a failure.
cmake_minimum_required(VERSION 3.25)

string(REGEX MATCH "^([0-9]+)\\.([0-9]+)" ignored ${RELEASE_VERSION})
math(EXPR major "${CMAKE_MATCH_1} + 1")
math(EXPR minor "${CMAKE_MATCH_2} + 1")
set(next_major ${major}.0.0)
set(next_minor ${CMAKE_MATCH_1}.${minor}.0)
if(VERSION VERSION_GREATER_EQUAL next_major)
  message(STATUS "${VERSION} is a new major version: nothing of release "
                 "${RELEASE_VERSION} needs to hold")
  return()
endif()

file(STRINGS ${LIBRARY} debug_info LIMIT_COUNT 1 REGEX "^\\.debug_info$")
if(NOT debug_info)
  set(why "${LIBRARY} has no debug information, without which abidiff \
compares symbols alone, and no type's size or layout (a Debug build has it, \
as the dev preset's)")
  if(REQUIRED)
    message(FATAL_ERROR "${why}; LEAGUE_REQUIRE_TESTS requires this test.")
  endif()
  message(STATUS "Skipped: ${why}")
  return()
endif()

# Says what happened and what changed (REPORT, as it was written: a
# FATAL_ERROR would rewrap its lines), then fails with what to do.
function(fail what report todo)
  message(NOTICE "libleague ${VERSION} ${what}\n\n${report}")
  message(FATAL_ERROR "${todo}")
endfunction()
# move(<version> <what>): the advice to move to <version>.
function(move version what)
  set(advice "project(league VERSION ${version}) in CMakeLists.txt, with an \
entry in debian/changelog (dch -v ${version}-1 -D unstable, as \
docs/debian.md says) and what it ${what} under '## Unreleased' in \
CHANGELOG.md." PARENT_SCOPE)
endfunction()

# abidiff's status is a set of bits: 1 an error, 2 a usage error, 4 an ABI
# change, 8 a change known to break callers. A changed type sets 4 alone, as
# added functions do, so the two are told apart by comparing twice: as they
# are, and with added functions and variables left out.
function(compare out_status out_report)
  execute_process(
    COMMAND ${ABIDIFF} ${ARGN} ${BASELINE} ${LIBRARY}
    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT status MATCHES "^[0-9]+$" OR status GREATER 15)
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
  move(${next_major} changes)
  fail("breaks the ABI of release ${RELEASE_VERSION}: a program built \
against the release may fail to load, or misbehave, with this library. \
What changed, in abidiff's words:" "${report}" "Keep what the release has \
(every exported function, each type's size and members), or make this a new \
major version, which renames the soname: ${advice}")
endif()

compare(status report)
if(status EQUAL 0)
  message(STATUS "libleague ${VERSION} has the ABI of release "
                 "${RELEASE_VERSION}")
elseif(VERSION VERSION_GREATER_EQUAL next_minor)
  message(STATUS "libleague ${VERSION} adds to the ABI of release "
                 "${RELEASE_VERSION}, as a new minor version may:\n${report}")
else()
  move(${next_minor} adds)
  fail("adds to the ABI of release ${RELEASE_VERSION}, and a program built \
against it may need what the release lacks. What was added, in abidiff's \
words:" "${report}" "That makes a new minor version: ${advice} A new \
function is declared LEAGUE_EXPORT in league/include/league/league.h, as the \
others are: without it, the shared library leaves it out, abidiff sees \
nothing, and a program that calls it fails to link. It also needs its \
tests: the clang suite fails below full coverage, and its clang-tidy \
(misc-include-cleaner) wants each source to include the header of what it \
uses.")
endif()
