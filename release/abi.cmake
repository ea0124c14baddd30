# The ABI of a release, as the ABI check (test/abi/) compares today's
# library with it. Run alone, it writes a release's baseline anew, in the
# place of the one in test/abi/:
#   cmake -DCOMMIT=<revision> -P release/abi.cmake
# The release command includes it, and calls league_abi() on the commit it
# releases.
#
# The library is built from the commit's files (git archive), as the dev
# preset builds it, which the check's own library is: its compiler ($CXX,
# else c++) and flags, Debug (abidw reads its debug information), shared;
# nothing but the library. The file names the release's version and the
# compiler, whose standard library's type names abidiff compares: a library
# built by another compiler differs in them alone.
cmake_minimum_required(VERSION 3.25)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH top)
include(${CMAKE_CURRENT_LIST_DIR}/version.cmake)
find_program(GIT_EXECUTABLE git REQUIRED)
set(git ${GIT_EXECUTABLE} -C ${top})
set(abi_work ${top}/build/release-abi)

# league_abi(<commit> <out>): the ABI of <commit>'s library, abidw's words,
# in <out>, the baseline's name for it, league-<version>-<compiler>.abi, in
# <out>_NAME, and the compiler, <id>-<major version>, in <out>_COMPILER. A
# commit's, once made by a compiler, is kept in build/release-abi/ for the
# next run.
function(league_abi commit out)
  execute_process(COMMAND ${git} show ${commit}:CMakeLists.txt
                  OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  league_project_version("${text}" version)
  # The commit's files, configured: that names the compiler, which the kept
  # ABI's name holds.
  set(source ${abi_work}/source)
  set(build ${abi_work}/build)
  file(REMOVE_RECURSE ${source} ${build})
  file(MAKE_DIRECTORY ${source})
  execute_process(COMMAND ${git} archive -o ${abi_work}/source.tar ${commit}
                  COMMAND_ERROR_IS_FATAL ANY)
  file(ARCHIVE_EXTRACT INPUT ${abi_work}/source.tar DESTINATION ${source})
  file(REMOVE ${abi_work}/source.tar)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${source} -B ${build} --preset dev
            --no-warn-unused-cli -DLEAGUE_BUILD_TESTS=OFF
            -DLEAGUE_BUILD_DEMO=OFF -DLEAGUE_INSTALL=OFF -DLEAGUE_MODULE=OFF
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB_RECURSE compiler ${build}/CMakeFiles/CMakeCXXCompiler.cmake)
  include(${compiler})
  string(REGEX MATCH "^[0-9]+" major ${CMAKE_CXX_COMPILER_VERSION})
  set(compiler ${CMAKE_CXX_COMPILER_ID}-${major})
  set(kept ${abi_work}/${commit}-${compiler}.abi)
  if(NOT EXISTS ${kept})
    find_program(ABIDW abidw REQUIRED)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --target league
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    # No path of this machine: neither the library's (--no-corpus-path) nor
    # the build's (--no-comp-dir-path), nor a source line's; the sources'
    # paths, which the debug information holds, relative to the source.
    execute_process(
      COMMAND ${ABIDW} --no-corpus-path --no-comp-dir-path --no-show-locs
              ${build}/league/libleague.so
      OUTPUT_VARIABLE abi COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "path='${source}/" "path='" abi "${abi}")
    string(FIND "${abi}" "'${abi_work}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "abidw's words hold a path of the build: ${abi_work}")
    endif()
    # Written whole, then renamed: an interrupted run keeps nothing.
    file(WRITE ${kept}.part "${abi}")
    file(RENAME ${kept}.part ${kept})
  endif()
  file(READ ${kept} abi)
  set(${out} "${abi}" PARENT_SCOPE)
  set(${out}_NAME league-${version}-${compiler}.abi PARENT_SCOPE)
  set(${out}_COMPILER ${compiler} PARENT_SCOPE)
endfunction()

if(DEFINED COMMIT AND CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  execute_process(COMMAND ${git} rev-parse --verify ${COMMIT}^{commit}
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  league_abi(${commit} abi)
  file(GLOB old ${top}/test/abi/league-*.abi)
  if(old)
    file(REMOVE ${old})
  endif()
  file(WRITE ${top}/test/abi/${abi_NAME} "${abi}")
  message(STATUS "Wrote test/abi/${abi_NAME}, the ABI of commit ${commit}")
endif()
