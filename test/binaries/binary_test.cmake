# Checks what a built file (FILE) exports, imports or carries, as CHECK says:
#   exports  a shared libleague exports the league's API and nothing else
#            (NM reads it), and its soname is SONAME (OBJDUMP reads it);
#   imports  a Windows program or DLL imports system DLLs only, besides this
#            project's own (OWN_DLLS), so it starts on a Windows machine with
#            nothing else installed (OBJDUMP, one that reads PE files);
#   version  windres (WINDRES) reads back a Windows program's version
#            resource: the file and product versions (VERSION, x.y.z), the
#            product name and the description.
cmake_minimum_required(VERSION 3.25)

# Runs a tool on FILE and returns what it prints in `out`.
function(read_with out)
  execute_process(COMMAND ${ARGN} "${FILE}" OUTPUT_VARIABLE text
                  COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Fails unless `text` holds each of the given lines.
function(expect_lines what text)
  foreach(line IN LISTS ARGN)
    string(FIND "${text}" "${line}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "${FILE}: ${what} lacks [${line}]:\n${text}")
    endif()
  endforeach()
endfunction()

if(CHECK STREQUAL "exports")
  read_with(symbols "${NM}" -D -C --defined-only)

  # Each line: address, type, demangled name. Absolute symbols (type A) are
  # the version nodes the linker adds.
  string(REGEX MATCHALL "[0-9a-f]+ [^A\n] [^\n]+" exported "${symbols}")
  list(TRANSFORM exported REPLACE "^[0-9a-f]+ . " "")
  set(foreign ${exported})
  list(FILTER foreign EXCLUDE REGEX "^league::")
  if(foreign)
    message(SEND_ERROR "${FILE} exports more than the league's API: ${foreign}")
  endif()
  # The check means something only if the API itself is there.
  expect_lines("the exported symbols" "${exported}" "league::League::League("
               "league::League::MatchResult(" "league::League::Ranking")

  read_with(headers "${OBJDUMP}" -p)
  if(NOT headers MATCHES "\n  SONAME +${SONAME}\n")
    message(SEND_ERROR "${FILE} is not named ${SONAME} in its headers")
  endif()
elseif(CHECK STREQUAL "imports")
  read_with(headers "${OBJDUMP}" -p)

  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
  if(NOT imports)
    message(FATAL_ERROR "no imported DLL found in ${FILE}")
  endif()
  list(TRANSFORM imports REPLACE "DLL Name: " "")
  message(STATUS "imports ${imports}")
  list(REMOVE_ITEM imports ${OWN_DLLS})
  string(TOLOWER "${imports}" imports)  # Windows ignores a DLL name's case
  list(FILTER imports EXCLUDE REGEX
       "^(kernel32|msvcrt|ucrtbase|api-ms-win-crt-[a-z0-9-]+)\\.dll$")
  if(imports)
    message(SEND_ERROR "${FILE} imports ${imports}, which Windows does not ship")
  endif()
elseif(CHECK STREQUAL "version")
  read_with(resources "${WINDRES}" -O rc -i)
  string(REPLACE "." ", " numbers "${VERSION}")
  expect_lines("the version resource" "${resources}"
               "FILEVERSION ${numbers}, 0" "PRODUCTVERSION ${numbers}, 0"
               "VALUE \"FileVersion\", \"${VERSION}\""
               "VALUE \"ProductVersion\", \"${VERSION}\""
               "VALUE \"ProductName\", \"league\""
               "VALUE \"FileDescription\", \"Builds a sample sports league")
else()
  message(FATAL_ERROR "unknown CHECK '${CHECK}'")
endif()
