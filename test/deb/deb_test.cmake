# Checks the Debian packages in PACKAGES, <package>_<VERSION>_<ARCHITECTURE>.deb
# of libleague<MAJOR>, libleague-dev and league-demo, as CHECK says:
#   contents  each holds exactly its files (the library's under usr/LIBDIR;
#             the module's too where MODULE is on), its control files and
#             no maintainer script, and depends on what it must; each
#             changelog holds CHANGELOG.md's releases; unpacked, the demo
#             writes the bytes in EXPECTED with the packaged library, and
#             the packaged shlibs give a program linked to
#             libleague.so.<MAJOR> a dependency on libleague<MAJOR>
#             (DPKG_DEB, DPKG_SHLIBDEPS; scratch space in WORK_DIR);
#   lintian   LINTIAN finds no error and no warning in them.
# A failure names the package and what was expected; the script fails at
# its end, once, so that every failure shows.
cmake_minimum_required(VERSION 3.25)

set(runtime libleague${MAJOR})
set(packages ${runtime} libleague-dev league-demo)
foreach(package IN LISTS packages)
  set(deb_${package} "${PACKAGES}/${package}_${VERSION}_${ARCHITECTURE}.deb")
  if(NOT EXISTS "${deb_${package}}")
    message(FATAL_ERROR "no ${deb_${package}}: make the packages first "
                        "(cpack --preset deb, or the deb workflow)")
  endif()
endforeach()

function(fail)
  string(CONCAT message ${ARGV})
  message(NOTICE "${message}")
  set_property(GLOBAL APPEND PROPERTY failures "${message}")
endfunction()

# Runs a command that must succeed; its output in `out`.
function(run out)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE text ERROR_VARIABLE errors
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed (${status}):\n${text}${errors}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(CHECK STREQUAL "lintian")
  execute_process(COMMAND "${LINTIAN}" --fail-on error,warning
                          ${deb_${runtime}} ${deb_libleague-dev}
                          ${deb_league-demo}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lintian finds errors or warnings (E:, W: above) in "
                        "the packages, expected none (${status})")
  endif()
  return()
endif()

# What each package holds, files and links (as "<path> -> <target>"), and
# its control files.
set(lib usr/${LIBDIR})
set(files_${runtime} "${lib}/libleague.so.${MAJOR} -> libleague.so.${VERSION}"
                     ${lib}/libleague.so.${VERSION})
set(files_libleague-dev
    usr/include/league/league.h usr/include/league/league_export.h
    "${lib}/libleague.so -> libleague.so.${MAJOR}"
    ${lib}/cmake/league/leagueConfig.cmake
    ${lib}/cmake/league/leagueConfigVersion.cmake
    ${lib}/cmake/league/leagueTargets-release.cmake
    ${lib}/cmake/league/leagueTargets.cmake ${lib}/pkgconfig/league.pc
    usr/share/doc/libleague-dev/README.md)
if(MODULE)
  list(APPEND files_libleague-dev
       usr/include/league/league.cppm ${lib}/libleague_module.a
       ${lib}/cmake/league/cxx-modules-leagueModuleTargets-Release.cmake
       ${lib}/cmake/league/cxx-modules-leagueModuleTargets.cmake
       ${lib}/cmake/league/leagueModuleTargets-release.cmake
       ${lib}/cmake/league/leagueModuleTargets.cmake
       ${lib}/cmake/league/target-module-Release.cmake)
endif()
set(files_league-demo usr/bin/league-demo
                      usr/share/man/man1/league-demo.1.gz)
set(control_${runtime} control md5sums shlibs triggers)
set(control_libleague-dev control md5sums)
set(control_league-demo control md5sums)
# Its dependency on libleague<MAJOR> ("" for none), and whether it depends
# on the C library (it holds a binary).
set(needs_${runtime} "" libc6)
set(needs_libleague-dev "${runtime} (= ${VERSION})" "")
set(needs_league-demo "${runtime} (>= ${VERSION})" libc6)

# The releases that CHANGELOG.md names, newest first.
file(STRINGS "${CHANGELOG}" releases REGEX "^## [0-9]")
list(TRANSFORM releases REPLACE "^## ([^ ]+) .*" "\\1")

# Fails unless `what` holds exactly the items `expected`, its list in the
# tables above.
function(expect_same_items what actual expected)
  set(extra ${actual})
  set(missing ${expected})
  if(expected)
    list(REMOVE_ITEM extra ${expected})
  endif()
  if(actual)
    list(REMOVE_ITEM missing ${actual})
  endif()
  list(JOIN extra "\n    " extra)
  list(JOIN missing "\n    " missing)
  if(extra)
    fail("${what} holds, beyond its list in deb_test.cmake:\n    ${extra}")
  endif()
  if(missing)
    fail("${what} lacks, of its list in deb_test.cmake:\n    ${missing}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
foreach(package IN LISTS packages)
  set(deb ${deb_${package}})
  set(doc usr/share/doc/${package})
  run(listing "${DPKG_DEB}" --contents ${deb})
  # Each line: mode, owner, size, date, time, ./path (-> target). Folders
  # ("d") left out.
  string(REGEX MATCHALL "\n[^d\n][^\n]* \\./[^\n]+" held "\n${listing}")
  list(TRANSFORM held REPLACE "^\n[^\n]* \\./" "")
  expect_same_items("${package}" "${held}"
                    "${files_${package}};${doc}/changelog.gz;${doc}/copyright")

  file(MAKE_DIRECTORY "${WORK_DIR}")
  run(ignored "${DPKG_DEB}" --control ${deb} "${WORK_DIR}/${package}")
  file(GLOB control RELATIVE "${WORK_DIR}/${package}" "${WORK_DIR}/${package}/*")
  expect_same_items("${package}'s control part" "${control}"
                    "${control_${package}}")

  run(fields "${DPKG_DEB}" --field ${deb} Package Version Architecture
      Depends)
  set(named "Package: ${package}\nVersion: ${VERSION}\nArchitecture: ${ARCHITECTURE}\n")
  string(FIND "${fields}" "${named}" at)
  if(NOT at EQUAL 0)
    fail("${deb} names, expected:\n${named}got:\n${fields}")
  endif()
  string(REGEX MATCH "Depends: ([^\n]*)" ignored "${fields}")
  set(depends_text "${CMAKE_MATCH_1}")
  string(REPLACE ", " ";" depends "${depends_text}")
  list(GET needs_${package} 0 library)
  list(GET needs_${package} 1 libc)
  set(on_library ${depends})
  list(FILTER on_library INCLUDE REGEX "^${runtime}( |$)")
  if(NOT "${on_library}" STREQUAL "${library}")
    if(NOT library)
      set(library "none")
    endif()
    fail("${package} depends on: ${depends_text}\n"
         "  expected as its dependency on ${runtime}: ${library}")
  endif()
  if(libc AND NOT "libc6" IN_LIST depends
     AND NOT depends MATCHES "(^|;)libc6 ")
    fail("${package} depends on: ${depends_text}\n"
         "  expected among them: libc6, for the binary it holds")
  endif()

  run(ignored "${DPKG_DEB}" --extract ${deb} "${WORK_DIR}/root")
  if(NOT EXISTS "${WORK_DIR}/root/${doc}/changelog.gz")
    continue()  # its list above says it lacks one
  endif()
  run(changelog gzip -dc "${WORK_DIR}/root/${doc}/changelog.gz")
  string(REGEX MATCHALL "(^|\n)league \\([^)]+\\)" entries "${changelog}")
  list(TRANSFORM entries REPLACE "^\n?league \\(([^)]+)\\)" "\\1")
  if(NOT entries STREQUAL releases)
    list(JOIN entries ", " entries)
    list(JOIN releases ", " expected_releases)
    fail("${package}'s changelog holds the releases: ${entries}\n"
         "  expected CHANGELOG.md's: ${expected_releases}")
  endif()
endforeach()

# The demo with the packaged library, which the loader finds where the
# packages put it: libleague1 and league-demo were unpacked into one root.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "LD_LIBRARY_PATH=${WORK_DIR}/root/${lib}"
          "${WORK_DIR}/root/usr/bin/league-demo"
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
file(READ "${EXPECTED}" expected)
if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
  fail("the packaged league-demo, with the packaged library, exits with "
       "${status} and writes:\n${output}${errors}"
       "expected: 0, and these bytes:\n${expected}")
endif()

# The packaged shlibs at work, as for another packager's program: with
# libleague1 unpacked as a package being built (its DEBIAN/ beside its
# files), dpkg-shlibdeps gives the packaged demo its dependency. It wants a
# debian/control where it runs.
run(ignored "${DPKG_DEB}" --raw-extract ${deb_${runtime}}
    "${WORK_DIR}/${runtime}-build")
file(WRITE "${WORK_DIR}/debian/control" "")
execute_process(
  COMMAND "${DPKG_SHLIBDEPS}" -O "-l${WORK_DIR}/${runtime}-build/${lib}"
          "${WORK_DIR}/root/usr/bin/league-demo"
  WORKING_DIRECTORY "${WORK_DIR}" OUTPUT_VARIABLE substvars
  ERROR_VARIABLE errors)
set(dependency "${runtime} (>= ${VERSION})")
string(FIND "${substvars}" "${dependency}" at)
if(at EQUAL -1)
  fail("dpkg-shlibdeps gives a program linked to libleague.so.${MAJOR}:\n"
       "${substvars}${errors}  expected among its dependencies, from "
       "${runtime}'s shlibs: ${dependency}")
endif()

get_property(failures GLOBAL PROPERTY failures)
if(failures)
  list(LENGTH failures count)
  message(FATAL_ERROR "${count} of the checks above failed")
endif()
