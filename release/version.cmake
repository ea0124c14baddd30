# league_project_version(<text> <out>): the version that the project() call
# in <text>, a top-level CMakeLists.txt, gives the league, or nothing.
function(league_project_version text out)
  string(REGEX MATCH "project\\([ \t\r\n]*league[ \t\r\n]+VERSION[ \t\r\n]+([0-9]+\\.[0-9]+\\.[0-9]+)"
         found "${text}")
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# league_changelog_version(<text> <out>): the version of the newest release
# that <text>, a CHANGELOG.md, gives a dated section, headed
# "## <version> (<yyyy>-<mm>-<dd>)" (one headed "## Unreleased" may stand
# above it), or nothing.
function(league_changelog_version text out)
  string(REGEX MATCH "(^|\n)## ([^ \n]+) \\([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\\)\n"
         found "${text}")
  set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

# league_debian_version(<text> <out>): the upstream version that <text>, a
# debian/changelog, names in its newest entry: its version less the epoch
# ("<n>:") and the Debian revision (from the last "-"), or nothing.
function(league_debian_version text out)
  string(REGEX MATCH "^league \\(([0-9]+:)?([^ )]+)-[^- )]+\\)" found "${text}")
  set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

# league_baseline(<files> <out>): the last release's ABI among <files>, a
# folder's paths: the one named league-<version>-<compiler>.abi, which the
# release command writes into test/abi/. Sets <out> to its path,
# <out>_VERSION to the release's version and <out>_COMPILER to the compiler
# that built the library it was written from (<id>-<major version>, as CMake
# names them); stops where there is not exactly one.
function(league_baseline files out)
  list(FILTER files INCLUDE REGEX "(^|/)league-[^/]*\\.abi$")
  list(LENGTH files count)
  if(NOT count EQUAL 1 OR NOT files MATCHES
     "(^|/)league-([0-9]+\\.[0-9]+\\.[0-9]+)-([A-Za-z]+-[0-9]+)\\.abi$")
    message(FATAL_ERROR "test/abi/ holds [${files}], not one "
                        "league-<version>-<compiler>.abi, the last release's "
                        "ABI, which the release command writes")
  endif()
  set(${out} ${files} PARENT_SCOPE)
  set(${out}_VERSION ${CMAKE_MATCH_2} PARENT_SCOPE)
  set(${out}_COMPILER ${CMAKE_MATCH_3} PARENT_SCOPE)
endfunction()
