# The version that project() in SOURCE's CMakeLists.txt names is the one
# its release files name: the upstream part of the Debian packages' version,
# in debian/changelog, and the newest dated section of CHANGELOG.md. Between
# two releases, project() may name the next one already (the ABI check asks
# a new version of a change that adds to the ABI), while CHANGELOG.md's
# "## Unreleased" section, above the last release's, holds what it adds;
# the release command then wants the dated section (docs/development.md,
# "Releases").
cmake_minimum_required(VERSION 3.25)
include(${SOURCE}/release/version.cmake)

file(READ ${SOURCE}/CMakeLists.txt text)
league_project_version("${text}" version)
file(READ ${SOURCE}/CHANGELOG.md text)
league_changelog_version("${text}" changelog)
# "## Unreleased" above every dated section.
string(REGEX MATCH "(^|\n)## (Unreleased|[^ \n]+ \\([0-9-]+\\))\n"
       first "${text}")
set(unreleased FALSE)
if(CMAKE_MATCH_2 STREQUAL "Unreleased")
  set(unreleased TRUE)
endif()
file(READ ${SOURCE}/debian/changelog text)
league_debian_version("${text}" debian)

set(failures "")
if(changelog STREQUAL version)
elseif(unreleased AND changelog AND changelog VERSION_LESS version)
  message(STATUS "project() names ${version}, not released yet: CHANGELOG.md "
                 "holds it under '## Unreleased', above ${changelog}")
elseif(unreleased)
  string(APPEND failures "\n  CHANGELOG.md's newest dated section is "
         "'${changelog}', above project()'s '${version}' in CMakeLists.txt")
else()
  string(APPEND failures "\n  CHANGELOG.md's newest dated section is "
         "'${changelog}', project() in CMakeLists.txt names '${version}', and "
         "no '## Unreleased' section stands above it")
endif()
if(NOT debian STREQUAL version)
  string(APPEND failures "\n  debian/changelog's newest entry is upstream "
         "version '${debian}', project() in CMakeLists.txt names '${version}'")
endif()
if(failures)
  message(FATAL_ERROR "The versions differ:${failures}\nproject() names "
    "the version of debian/changelog's newest entry (dch -v <version>-1, as "
    "docs/debian.md says), and CHANGELOG.md's newest dated section, "
    "'## <version> (<yyyy>-<mm>-<dd>)', or, before its release, the last "
    "release's, under a section '## Unreleased'.")
endif()
if(changelog STREQUAL version)
  message(STATUS "project(), CHANGELOG.md and debian/changelog name ${version}")
endif()
