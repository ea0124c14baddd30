# The version that project() in SOURCE's CMakeLists.txt names is the one
# its release files name: the newest dated section of CHANGELOG.md, and the
# upstream part of the Debian packages' version, in debian/changelog. A
# release moves all three together (docs/debian.md); the work between two
# releases goes under CHANGELOG.md's "## Unreleased".
cmake_minimum_required(VERSION 3.25)
include(${SOURCE}/release/version.cmake)

file(READ ${SOURCE}/CMakeLists.txt text)
league_project_version("${text}" version)
file(READ ${SOURCE}/CHANGELOG.md text)
league_changelog_version("${text}" changelog)
file(READ ${SOURCE}/debian/changelog text)
league_debian_version("${text}" debian)

set(failures "")
if(NOT changelog STREQUAL version)
  string(APPEND failures "\n  CHANGELOG.md's newest dated section is "
         "'${changelog}', project() in CMakeLists.txt names '${version}'")
endif()
if(NOT debian STREQUAL version)
  string(APPEND failures "\n  debian/changelog's newest entry is upstream "
         "version '${debian}', project() in CMakeLists.txt names '${version}'")
endif()
if(failures)
  message(FATAL_ERROR "The versions differ:${failures}\nA release names "
    "one version in all three: its section in CHANGELOG.md, headed "
    "'## <version> (<yyyy>-<mm>-<dd>)', and its entry in debian/changelog "
    "(dch -v <version>-1), as docs/debian.md says.")
endif()
message(STATUS "project(), CHANGELOG.md and debian/changelog name ${version}")
