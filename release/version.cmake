# league_project_version(<text> <out>): the version that the project() call
# in <text>, a top-level CMakeLists.txt, gives the league, or nothing.
function(league_project_version text out)
  string(REGEX MATCH "project\\([ \t\r\n]*league[ \t\r\n]+VERSION[ \t\r\n]+([0-9]+\\.[0-9]+\\.[0-9]+)"
         found "${text}")
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
