# Checks what a built file exports, imports or carries.
#   CHECK     "exports": a shared libleague (FILE) exports the league's API
#             and nothing else: no instantiation of a standard-library
#             template, nothing outside the namespace league (NM, an nm that
#             reads it);
#             "imports": a Windows program or DLL (FILE) imports system DLLs
#             only, besides this project's own (OWN_DLLS, their file names),
#             so it starts on a Windows machine with nothing else installed
#             (OBJDUMP, an objdump that reads PE files);
#             "version": the version resource of a Windows program (FILE):
#             the fixed file and product versions (VERSION, major.minor.patch)
#             and the version, product name and description (DESCRIPTION)
#             strings.
cmake_minimum_required(VERSION 3.21)

# Runs a tool on FILE and returns what it prints in `out`.
function(read_with out)
  execute_process(COMMAND ${ARGN} "${FILE}" OUTPUT_VARIABLE text
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} ${FILE} failed: ${status}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(CHECK STREQUAL "exports")
  read_with(symbols "${NM}" -D -C --defined-only)

  # Each line: address, type, demangled name. Absolute symbols (type A) are
  # the version nodes the linker adds.
  string(REGEX MATCHALL "[0-9a-f]+ [^A\n] [^\n]+" exported "${symbols}")
  set(league_api "")
  foreach(line IN LISTS exported)
    string(REGEX REPLACE "^[0-9a-f]+ . " "" name "${line}")
    if(name MATCHES "^league::")
      list(APPEND league_api "${name}")
    else()
      message(SEND_ERROR "${FILE} exports ${name}")
    endif()
  endforeach()

  # The check means something only if the API itself is there.
  foreach(member IN ITEMS "league::League::League("
                          "league::League::MatchResult(" "league::League::Ranking")
    string(FIND "${league_api}" "${member}" found)
    if(found EQUAL -1)
      message(SEND_ERROR "${FILE} does not export ${member}...")
    endif()
  endforeach()
elseif(CHECK STREQUAL "imports")
  read_with(headers "${OBJDUMP}" -p)

  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
  if(NOT imports)
    message(FATAL_ERROR "no imported DLL found in ${FILE}")
  endif()
  foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${import}")
    string(TOLOWER "${dll}" dll_lower)
    message(STATUS "imports ${dll}")
    if(dll IN_LIST OWN_DLLS)
      continue()
    endif()
    if(NOT dll_lower MATCHES "^(kernel32|msvcrt|ucrtbase|api-ms-win-crt-[a-z0-9-]+)\\.dll$")
      message(SEND_ERROR "${FILE} imports ${dll}, which Windows does not ship")
    endif()
  endforeach()
elseif(CHECK STREQUAL "version")
  file(READ "${FILE}" image HEX)

  # Little-endian hex of a 32-bit number.
  function(le32 out value)
    math(EXPR value "${value}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${value}" 2 -1 digits)
    string(LENGTH "${digits}" length)
    math(EXPR pad "8 - ${length}")
    string(REPEAT "0" ${pad} zeros)
    set(digits "${zeros}${digits}")
    set(bytes "")
    foreach(at IN ITEMS 6 4 2 0)
      string(SUBSTRING "${digits}" ${at} 2 byte)
      string(APPEND bytes "${byte}")
    endforeach()
    string(TOLOWER "${bytes}" bytes)
    set(${out} "${bytes}" PARENT_SCOPE)
  endfunction()

  # Hex of a text in UTF-16LE, as resources hold it (ASCII texts only).
  function(utf16 out text)
    string(HEX "${text}" hex)
    string(REGEX REPLACE "(..)" "\\100" hex "${hex}")
    set(${out} "${hex}" PARENT_SCOPE)
  endfunction()

  # VS_FIXEDFILEINFO: its signature and structure version, then the file
  # version and the product version, each as (major << 16 | minor, patch << 16).
  string(REPLACE "." ";" parts "${VERSION}")
  list(GET parts 0 major)
  list(GET parts 1 minor)
  list(GET parts 2 patch)
  le32(high "(${major} << 16) | ${minor}")
  le32(low "${patch} << 16")
  set(fixed "bd04effe00000100${high}${low}${high}${low}")
  string(FIND "${image}" "${fixed}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${FILE} has no fixed version information for ${VERSION}")
  endif()

  # Each string: its key, NUL, padding to a 4-byte boundary, then the value.
  foreach(entry IN ITEMS "FileVersion=${VERSION}" "ProductVersion=${VERSION}"
                         "ProductName=league" "FileDescription=${DESCRIPTION}")
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${entry}")
    utf16(key "${CMAKE_MATCH_1}")
    utf16(value "${CMAKE_MATCH_2}")
    if(NOT image MATCHES "${key}0000(0000)?${value}0000")
      message(SEND_ERROR "${FILE} lacks the version string ${entry}")
    endif()
  endforeach()
else()
  message(FATAL_ERROR "unknown CHECK '${CHECK}'")
endif()
