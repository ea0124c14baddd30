# Compiles the outside program as C++17 with the host compiler and the flags
# that `pkg-config --cflags --libs league` gives for an install, with every
# pedantic warning an error, then runs it and checks what it writes.
#   PKG_CONFIG             the pkg-config program
#   PREFIX, LIBDIR         the install, and its library folder under it
#   CXX_COMPILER           the compiler (GCC or Clang)
#   CXX_FLAGS              flags the build used (a sanitized library needs them)
#   SOURCE                 the program's source
#   WORK_DIR               scratch folder, emptied first
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/LeagueRun.cmake)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

set(ENV{PKG_CONFIG_PATH} "${PREFIX}/${LIBDIR}/pkgconfig")
run("${PKG_CONFIG}" --cflags --libs league)
string(STRIP "${run_output}" flags)
message(STATUS "pkg-config --cflags --libs league: ${flags}")
separate_arguments(flags UNIX_COMMAND "${flags}")
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
if(flags MATCHES "-std=")
  message(FATAL_ERROR "league.pc sets the language standard: ${flags}")
endif()
set(warnings -Wall -Wextra -Wpedantic -Werror)
execute_process(COMMAND "${CXX_COMPILER}" --version OUTPUT_VARIABLE version)
if(version MATCHES "clang")
  list(APPEND warnings -Wc++20-extensions)
endif()
run("${CXX_COMPILER}" -std=c++17 ${warnings} ${cxx_flags} "${SOURCE}" ${flags}
    -o "${WORK_DIR}/uses_league")

# A shared libleague outside the system's paths is found through this.
set(ENV{LD_LIBRARY_PATH} "${PREFIX}/${LIBDIR}:$ENV{LD_LIBRARY_PATH}")
run("${WORK_DIR}/uses_league")
if(NOT run_output STREQUAL "Lions Bears\n")
  message(FATAL_ERROR "the outside program wrote [${run_output}]")
endif()
