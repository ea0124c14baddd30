# Makes a release of this checkout, as the README says: cmake -P release/release.cmake
#
# A release is the commit HEAD, at the version that project() in
# CMakeLists.txt names. This command refuses a tree with uncommitted changes
# or untracked files, and a version that is not above the last release's.
# It then records HEAD in release/last-release.txt, which the ABI check
# reads (the release's version it reads from the release's own source),
# commits that record, and tags the recorded commit (the record's commit
# comes after it) v<version>. It changes nothing else and pushes nothing.
cmake_minimum_required(VERSION 3.25)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH top)
set(record ${top}/release/last-release.txt)
include(${CMAKE_CURRENT_LIST_DIR}/version.cmake)
find_program(GIT_EXECUTABLE git REQUIRED)
set(git ${GIT_EXECUTABLE} -C ${top})

# git(<out> <argument>...): runs git in the checkout; stops on a failure.
function(git out)
  execute_process(COMMAND ${git} ${ARGN} OUTPUT_VARIABLE output
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

git(changes status --porcelain)
if(changes)
  message(FATAL_ERROR "A release is a commit: commit or stash these first, "
                      "then run this again:\n${changes}")
endif()

file(READ ${top}/CMakeLists.txt text)
league_project_version("${text}" version)
if(NOT version)
  message(FATAL_ERROR "CMakeLists.txt names no project(league VERSION x.y.z)")
endif()
file(STRINGS ${record} last_commit LIMIT_COUNT 1)
git(last_text show ${last_commit}:CMakeLists.txt)
league_project_version("${last_text}" last_version)
if(NOT version VERSION_GREATER last_version)
  message(FATAL_ERROR
    "The version, ${version}, is not above the last release's, "
    "${last_version} (commit ${last_commit}). Move it in project() in "
    "CMakeLists.txt (a new minor version for additions, a new major "
    "version for changes that break callers), commit, and run this again.")
endif()

execute_process(COMMAND ${git} rev-parse -q --verify refs/tags/v${version}
                RESULT_VARIABLE no_tag OUTPUT_QUIET)
if(NOT no_tag)
  message(FATAL_ERROR "The tag v${version} exists already.")
endif()
# Who commits and tags: asked now, so that a missing name stops the command
# before it has written anything.
git(ignored var GIT_COMMITTER_IDENT)

git(commit rev-parse --verify HEAD^{commit})
file(WRITE ${record} "${commit}\n")
git(ignored add -- ${record})
git(ignored commit -q -m "Release ${version}: commit ${commit}"
    -m "The ABI check now holds the library against this release.")
git(ignored tag -a v${version} -m "league ${version}" ${commit})
message(STATUS "Released league ${version}: commit ${commit}, tagged "
               "v${version}, recorded in release/last-release.txt. To "
               "publish it: git push origin HEAD v${version}")
