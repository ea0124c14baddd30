# Checks the version resource of a Windows program: the fixed file and product
# versions, and the version, product name and description strings.
#   EXE          path of the .exe
#   VERSION      the project's version, major.minor.patch
#   DESCRIPTION  the file description it must carry
cmake_minimum_required(VERSION 3.21)

file(READ "${EXE}" image HEX)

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
  message(SEND_ERROR "${EXE} has no fixed version information for ${VERSION}")
endif()

# Each string: its key, NUL, padding to a 4-byte boundary, then the value.
foreach(entry IN ITEMS "FileVersion=${VERSION}" "ProductVersion=${VERSION}"
                       "ProductName=league" "FileDescription=${DESCRIPTION}")
  string(REGEX MATCH "^([^=]+)=(.*)$" _ "${entry}")
  utf16(key "${CMAKE_MATCH_1}")
  utf16(value "${CMAKE_MATCH_2}")
  if(NOT image MATCHES "${key}0000(0000)?${value}0000")
    message(SEND_ERROR "${EXE} lacks the version string ${entry}")
  endif()
endforeach()
