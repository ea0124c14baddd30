# Makes a release of this checkout, as the README says: cmake -P release/release.cmake
#
# A release is the commit HEAD, on a branch, at the version that project() in
# HEAD's CMakeLists.txt names. This command refuses a detached HEAD, a tree
# with uncommitted changes or untracked files, and a version that is not
# above the last release's. It then records HEAD in release/last-release.txt,
# which the ABI check reads (the release's version it reads from the
# release's own source), tags the recorded commit v<version> and commits the
# record (the record's commit comes after the tagged one). It changes nothing
# else and pushes nothing.
#
# A release is all or nothing: should a step fail (a hook, signing, a locked
# index), the command puts the record, the index and the tags back as they
# were before it stops, so that once the cause is mended it can run again.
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

# Every untracked file counts, whatever status.showUntrackedFiles says: the
# release is the commit, and a file outside it is not in the release.
git(changes status --porcelain --untracked-files=all)
if(changes)
  message(FATAL_ERROR "A release is a commit, and these are not in it: "
    "commit them, remove them or set them aside (git stash "
    "--include-untracked; a plain git stash leaves untracked files), then "
    "run this again:\n${changes}")
endif()

# On a detached HEAD the record's commit would be on no branch, and the next
# checkout would leave it behind.
execute_process(COMMAND ${git} symbolic-ref -q --short HEAD
                RESULT_VARIABLE detached OUTPUT_VARIABLE branch
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(detached)
  message(FATAL_ERROR "HEAD is detached, and a release is recorded on a "
    "branch: check out the branch to release (git switch <branch>), or make "
    "one at this commit (git switch -c <branch>), then run this again.")
endif()

# The version of the commit released, whatever the work tree says.
git(text show HEAD:CMakeLists.txt)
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
# From here on every step that fails undoes the steps before it (a missing
# name for the tagger and committer too). The record is written first:
# should that fail, CMake stops before anything else has changed.
git(commit rev-parse --verify HEAD^{commit})
file(READ ${record} old_record)
file(WRITE ${record} "${commit}\n")
set(done "")
# step(<name> <argument>...): runs git in the checkout, its output shown as
# it comes; if it fails, puts back what the steps in `done` changed and stops.
macro(step name)
  execute_process(COMMAND ${git} ${ARGN} RESULT_VARIABLE failed)
  if(failed)
    file(WRITE ${record} "${old_record}")
    set(left "")
    if("added" IN_LIST done)
      execute_process(COMMAND ${git} reset -q -- ${record}
                      RESULT_VARIABLE failed)
      if(failed)
        string(APPEND left "\nrelease/last-release.txt is still staged: "
                           "git reset -- release/last-release.txt")
      endif()
    endif()
    if("tagged" IN_LIST done)
      execute_process(COMMAND ${git} tag -d v${version} RESULT_VARIABLE failed
                      OUTPUT_QUIET)
      if(failed)
        string(APPEND left "\nThe tag v${version} is still there: "
                           "git tag -d v${version}")
      endif()
    endif()
    if(NOT left)
      set(left "\nEverything is as it was before this command")
    endif()
    message(FATAL_ERROR "Releasing ${version} failed: git ${ARGV1} failed "
      "(git's words are above), so there is no release.${left}. Mend the "
      "cause, then run this again.")
  endif()
  list(APPEND done ${name})
endmacro()
step(tagged tag -a v${version} -m "league ${version}" ${commit})
step(added add -- ${record})
step(committed commit -q -m "Release ${version}: commit ${commit}"
     -m "The ABI check now holds the library against this release.")
message(STATUS "Released league ${version}: commit ${commit}, tagged "
  "v${version}, recorded in release/last-release.txt on ${branch}. To "
  "publish the branch and the tag together: "
  "git push --atomic origin ${branch} v${version}")
