# Whether this checkout's git history can serve the ABI check and the
# release command, decided when the tests run, so that a clone deepened or
# fetched since configuring serves at once. Two uses:
#   cmake -DRELEASE_DIR=<dir> -DGIT=<git> -DSOURCE=<source tree>
#         -P history.cmake
#     The verdict. Skipped (the first line printed starts "-- Skipped: ")
#     without git, without a git history of the source tree's own, or in a
#     shallow clone, whose history may lack the release: none of that is a
#     fault of the source. Failed where a whole history lacks the commit
#     that release/last-release.txt records. Else the release's source,
#     taken from git, stands in <dir>/source (once for each release; an
#     earlier release's folder goes, its build with it), and the verdict is
#     written for the tests below.
#   cmake -DRELEASE_DIR=<dir> -DTHEN=<script> [-D<variable>=<value>]...
#         -P history.cmake
#     Includes <script>, with RELEASE_VERSION the release's version, where
#     the verdict of this test run says the history serves; else prints the
#     skip line alone. Included, not run as a command of its own, so that a
#     failure of <script> is the test's one error.
cmake_minimum_required(VERSION 3.25)

set(passed ${RELEASE_DIR}/history-passed)
if(DEFINED THEN)
  if(NOT EXISTS ${passed})
    message(STATUS "Skipped: needs what league.abi.history needs, which "
                   "did not pass in this test run")
    return()
  endif()
  file(READ ${passed} RELEASE_VERSION)
  include(${THEN})
  return()
endif()

file(REMOVE ${passed})
# A function's return() ends the function alone: each call is followed by
# one of the script's.
function(skip)
  string(CONCAT reason ${ARGN})
  message(STATUS "Skipped: ${reason}")
endfunction()
# With --git-dir, git never searches upward into a checkout that holds an
# exported source tree.
set(git_dir ${SOURCE}/.git)
if(NOT GIT)
  skip("no git")
  return()
elseif(NOT EXISTS ${git_dir})
  skip("no git history of this source tree's own (a source export, or a "
       "copy inside another repository)")
  return()
endif()
set(git ${GIT} --git-dir=${git_dir})
execute_process(COMMAND ${git} rev-parse --is-shallow-repository
                OUTPUT_VARIABLE shallow OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
if(shallow STREQUAL "true")
  skip("a shallow clone, whose history may lack the release: "
       "git fetch --unshallow, and run the tests again")
  return()
endif()

file(STRINGS ${SOURCE}/release/last-release.txt commit LIMIT_COUNT 1)
execute_process(COMMAND ${git} cat-file -e ${commit}^{commit}
                RESULT_VARIABLE missing OUTPUT_QUIET ERROR_VARIABLE said
                ERROR_STRIP_TRAILING_WHITESPACE)
if(missing)
  message(FATAL_ERROR "The last release, commit ${commit} (recorded in "
                      "release/last-release.txt), is not in this "
                      "repository's history (git: ${said}). Fetch the "
                      "history that holds it (git fetch origin), or, if the "
                      "record is wrong, set it right; then run the tests "
                      "again.")
endif()

set(source ${RELEASE_DIR}/source)
set(taken ${RELEASE_DIR}/source-commit.txt)
set(taken_commit "")
if(EXISTS ${taken})
  file(READ ${taken} taken_commit)
endif()
if(NOT taken_commit STREQUAL commit)
  file(REMOVE_RECURSE ${source} ${RELEASE_DIR}/build ${taken})
  file(MAKE_DIRECTORY ${RELEASE_DIR})
  execute_process(COMMAND ${git} archive -o ${RELEASE_DIR}/source.tar
                          ${commit} COMMAND_ERROR_IS_FATAL ANY)
  file(ARCHIVE_EXTRACT INPUT ${RELEASE_DIR}/source.tar DESTINATION ${source})
  file(REMOVE ${RELEASE_DIR}/source.tar)
  file(WRITE ${taken} ${commit})
endif()

include(${SOURCE}/release/version.cmake)
file(READ ${source}/CMakeLists.txt release_text)
league_project_version("${release_text}" release_version)
if(NOT release_version)
  message(FATAL_ERROR "The last release, commit ${commit} "
                      "(release/last-release.txt), names no version in its "
                      "project(): it is not a release of this project.")
endif()
message(STATUS "The last release, ${release_version}, is commit ${commit}")
file(WRITE ${passed} ${release_version})
