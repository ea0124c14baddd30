# Checks that a Windows program or DLL imports system DLLs only, besides this
# project's own, so it starts on a Windows machine with nothing else installed.
#   EXE       path of the .exe or .dll
#   OBJDUMP   an objdump that reads PE files
#   OWN_DLLS  the file names of this project's DLLs, which ship beside it
cmake_minimum_required(VERSION 3.21)

execute_process(COMMAND "${OBJDUMP}" -p "${EXE}"
                OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${EXE} failed: ${status}")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT imports)
  message(FATAL_ERROR "no imported DLL found in ${EXE}")
endif()
foreach(import IN LISTS imports)
  string(REPLACE "DLL Name: " "" dll "${import}")
  string(TOLOWER "${dll}" dll_lower)
  message(STATUS "imports ${dll}")
  if(dll IN_LIST OWN_DLLS)
    continue()
  endif()
  if(NOT dll_lower MATCHES "^(kernel32|msvcrt|ucrtbase|api-ms-win-crt-[a-z0-9-]+)\\.dll$")
    message(SEND_ERROR "${EXE} imports ${dll}, which Windows does not ship")
  endif()
endforeach()
