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
