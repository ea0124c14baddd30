# Checks that a shared libleague exports the league's API and nothing else:
# no instantiation of a standard-library template, nothing outside the
# namespace league.
#   LIBRARY  path of the shared library
#   NM       an nm that reads it
cmake_minimum_required(VERSION 3.21)

execute_process(COMMAND "${NM}" -D -C --defined-only "${LIBRARY}"
                OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} -D -C --defined-only ${LIBRARY} failed: ${status}")
endif()

# Each line: address, type, demangled name. Absolute symbols (type A) are
# the version nodes the linker adds.
string(REGEX MATCHALL "[0-9a-f]+ [^A\n] [^\n]+" exported "${symbols}")
set(league_api "")
foreach(line IN LISTS exported)
  string(REGEX REPLACE "^[0-9a-f]+ . " "" name "${line}")
  if(name MATCHES "^league::")
    list(APPEND league_api "${name}")
  else()
    message(SEND_ERROR "${LIBRARY} exports ${name}")
  endif()
endforeach()

# The check means something only if the API itself is there.
foreach(member IN ITEMS "league::League::League(" "league::League::MatchResult("
                        "league::League::Ranking")
  string(FIND "${league_api}" "${member}" found)
  if(found EQUAL -1)
    message(SEND_ERROR "${LIBRARY} does not export ${member}...")
  endif()
endforeach()
