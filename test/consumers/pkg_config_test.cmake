# Compiles the outside program as C++17 with the host compiler and the flags
# that `pkg-config --cflags --libs league` gives for an install, with every
# pedantic warning an error, then runs it and checks what it writes.
#   PKG_CONFIG             the pkg-config program
#   PREFIX, LIBDIR         the install, and its library folder under it
#   CXX_COMPILER           the compiler (GCC or Clang)
#   CXX_FLAGS              flags the build used (a sanitized library needs them)
#   SOURCE                 the program's source
#   WORK_DIR               scratch folder, emptied first
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

set(ENV{PKG_CONFIG_PATH} "${PREFIX}/${LIBDIR}/pkgconfig")
execute_process(COMMAND "${PKG_CONFIG}" --cflags --libs league
                OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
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
execute_process(
  COMMAND "${CXX_COMPILER}" -std=c++17 ${warnings} ${cxx_flags} "${SOURCE}"
          ${flags} -o "${WORK_DIR}/uses_league"
  COMMAND_ERROR_IS_FATAL ANY)

# A shared libleague outside the system's paths is found through this.
set(ENV{LD_LIBRARY_PATH} "${PREFIX}/${LIBDIR}:$ENV{LD_LIBRARY_PATH}")
execute_process(COMMAND "${WORK_DIR}/uses_league" OUTPUT_VARIABLE output
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT output STREQUAL "Lions Bears\n")
  message(FATAL_ERROR "the outside program wrote [${output}]")
endif()
