# Holds a shared libleague (LIBRARY, this build's own, of version VERSION)
# against the last release (version RELEASE_VERSION, in RELEASE_DIR), as
# semantic versioning has it. history.cmake includes this script, once the
# history test has passed in this test run, and sets RELEASE_VERSION. A new
# major version passes at once: nothing of the release needs to hold.
# Otherwise, by CHECK:
#   release    builds the release's library and its own tests in
#              RELEASE_DIR/build from its source, which the history test
#              took: ctest (CTEST) --build-and-test, with the options BUILD.
#   symbols    abidiff compares LIBRARY with the release's library
#              (RELEASE_LIBRARY), and judges what changed by the version,
#              as docs/development.md ("The check against the last
#              release") says.
#              Skipped without abidiff or objdump, looked for on PATH now,
#              and where LIBRARY has no debug information, without which
#              abidiff sees the symbols alone, and no type's size or layout.
#   behaviour  the release's own tests of the library (all but those of
#              whole programs, outside projects, built files and fixtures;
#              today its unit, property and fuzz-corpus tests) run (by
#              CTEST) with LIBRARY in the place of the release's library,
#              for what abidiff cannot see (docs/development.md says
#              what). Each must pass, but those excused below, which are
#              left out.
# A failure says what changed and what to do; a skip says why, in the first
# line it prints, which starts "-- Skipped: ".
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
${next_major}) in CMakeLists.txt, which renames the soname, with an entry in \
debian/changelog (dch -v ${next_major}-1 -D unstable, as docs/debian.md \
says) and what it changes under \
'## Unreleased' in CHANGELOG.md.")

if(CHECK STREQUAL "release")
  execute_process(COMMAND ${CTEST} --build-and-test ${RELEASE_DIR}/source
                          ${RELEASE_DIR}/build --build-noclean ${BUILD}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The build of release ${RELEASE_VERSION} failed "
                        "(${status}): its output is above.")
  endif()
  return()
endif()

if(CHECK STREQUAL "behaviour")
  # Release tests that assert a behaviour since fixed as a bug, each by its
  # name in ctest, with the reason beside it. Nothing else is excused.
  set(excused)

  cmake_path(GET LIBRARY PARENT_PATH library_dir)
  cmake_path(GET RELEASE_LIBRARY PARENT_PATH release_library_dir)
  message(STATUS "Running the own tests of release ${RELEASE_VERSION} "
                 "against today's library, libleague ${VERSION} in "
                 "${library_dir}, in the place of the release's library")
  # A library's folder first in LD_LIBRARY_PATH, ahead of what the caller
  # had: the release's test programs carry no run path, so that is where
  # they find libleague. ldd, given the same, shows which one they load.
  set(path LD_LIBRARY_PATH=path_list_prepend)
  set(with_today ${CMAKE_COMMAND} -E env --modify ${path}:${library_dir})
  set(with_release
      ${CMAKE_COMMAND} -E env --modify ${path}:${release_library_dir})
  set(build ${RELEASE_DIR}/build)
  set(ctest ${CTEST} --test-dir ${build} -C Debug
            -LE "^(demo|binaries|consumers|abi|fixture)$")
  if(excused)
    # Each name as a regular expression that matches it alone.
    list(TRANSFORM excused REPLACE "([][.*+?^$(){}|\\])" "\\\\\\1"
         OUTPUT_VARIABLE names)
    list(JOIN names "|" names)
    list(APPEND ctest -E "^(${names})$")
  endif()

  # The test programs, as the release's ctest lists them. The first
  # listing starts GoogleTest's programs to list their tests: with the
  # release's own library, so that one that today's library keeps from
  # starting fails below, in the run, where the loader's words show.
  execute_process(COMMAND ${with_release} ${ctest} --show-only=json-v1
                  OUTPUT_VARIABLE listing ERROR_VARIABLE listing
                  RESULT_VARIABLE status)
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
  if(NOT programs)
    message(FATAL_ERROR "The release's build lists no test programs "
                        "(ctest: ${status}):\n${listing}")
  endif()

  # Every program of the release's tests must load today's library and no
  # other: one with a run path to another, or linked statically, would
  # test the release against itself, and pass. (One that finds no
  # libleague at all fails in the run.)
  find_program(LDD ldd REQUIRED)
  set(wrong)
  file(REAL_PATH ${library_dir} real_library_dir)
  foreach(program IN LISTS programs)
    execute_process(COMMAND ${with_today} ${LDD} ${program}
                    OUTPUT_VARIABLE linked ERROR_VARIABLE linked)
    # ldd's line: "libleague.so.1 => <path> (0x<address>)", whose path may
    # hold spaces.
    string(REGEX MATCH "libleague[^\n]*" line "${linked}")
    if(NOT line)
      list(APPEND wrong "${program} loads no libleague (linked statically?)")
    elseif(line MATCHES "=> (.+) \\(0x[0-9a-f]+\\)$")
      cmake_path(GET CMAKE_MATCH_1 PARENT_PATH loaded_dir)
      file(REAL_PATH ${loaded_dir} loaded_dir)
      if(NOT loaded_dir STREQUAL real_library_dir)
        list(APPEND wrong "${program} loads ${CMAKE_MATCH_1}")
      endif()
    endif()
  endforeach()
  if(wrong)
    list(JOIN wrong "\n  " wrong)
    message(FATAL_ERROR "The release's tests must load today's library, "
                        "${LIBRARY}, and no other; with ${library_dir} "
                        "first in LD_LIBRARY_PATH, ldd says:\n  ${wrong}\n"
                        "A test program of the release's build carries a "
                        "run path or links libleague statically: its build "
                        "must link the shared library without a run path "
                        "(test/abi/CMakeLists.txt).")
  endif()

  execute_process(COMMAND ${with_today} ${ctest} -j 2 --output-on-failure
                          --no-tests=error
                  OUTPUT_VARIABLE output ERROR_VARIABLE output
                  RESULT_VARIABLE status)
  if(status EQUAL 0)
    message(STATUS "libleague ${VERSION} passes the tests of release "
                   "${RELEASE_VERSION}")
    if(excused)
      list(JOIN excused ", " excused)
      message(STATUS "Excused, and left out: ${excused}")
    endif()
    return()
  endif()
  # ctest's words, less the lines of the tests that passed.
  string(REGEX REPLACE "[^\n]*( Start +[0-9]+: | +Passed +[0-9.]+ sec)[^\n]*\n"
         "" output "${output}")
  string(REPLACE "\n" "\n    " output "    ${output}")
  fail("fails tests of release ${RELEASE_VERSION}: a program built against \
the release and relying on what they hold may fail to start, or misbehave, \
with this library. The release's tests that failed, as its ctest ran them \
against this library, with their output:" "${output}"
       "Keep what those tests need and hold (each symbol they load, each \
behaviour they check), or ${new_major} A behaviour fixed as a bug since the \
release is excused by the test's name in test/abi/abi_check.cmake, with \
the reason.")
endif()

# Looked for now, so that one installed since configuring serves at once.
find_program(ABIDIFF abidiff)
find_program(OBJDUMP objdump)
if(NOT ABIDIFF OR NOT OBJDUMP)
  message(STATUS "Skipped: the symbols half needs abidiff (Debian: "
                 "abigail-tools) and objdump (binutils), on PATH")
  return()
endif()
execute_process(COMMAND ${OBJDUMP} -h ${LIBRARY} OUTPUT_VARIABLE sections
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT sections MATCHES "\\.debug_info")
  message(STATUS "Skipped: the symbols half needs libleague's debug "
                 "information, without which abidiff compares symbols "
                 "alone, and no type's size or layout; ${LIBRARY} has none "
                 "(a Debug build has it, as the dev preset's, or "
                 "RelWithDebInfo)")
  return()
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
project(league VERSION ${next_minor}) in CMakeLists.txt, with an entry in \
debian/changelog (dch -v ${next_minor}-1 -D unstable, as docs/debian.md \
says) and what it adds under \
'## Unreleased' in CHANGELOG.md. A new function \
is declared LEAGUE_EXPORT in league/include/league/league.h, as the others \
are: without it, the shared library leaves it out, abidiff sees nothing, \
and a program that calls it fails to link. It also needs its tests: the \
clang suite fails below full coverage, and its clang-tidy \
(misc-include-cleaner) wants each source to include the header of what it \
uses.")
endif()
