# Makes a release of this checkout: cmake -P release/release.cmake.
# docs/development.md ("Releases") says what it refuses and what it does;
# this says how.
#
# A release is the commit HEAD, on a branch, at the version that project() in
# HEAD's CMakeLists.txt names, above the last release's, the one that HEAD's
# release/last-release.txt records. The record's commit comes after the
# tagged one.
#
# Should a step fail, the command puts the record and the tags back as they
# were before it stops. Interrupted (Ctrl-C, a kill, a closed terminal), it
# has no time to, and leaves one of these: nothing; the tag on HEAD; the tag
# and the record changed; the whole release. A rerun finishes each: the
# record changed, and nothing else, it takes as its own to write anew; the
# tag v<version> on HEAD it keeps; and where HEAD is the record's commit
# that follows the commit tagged v<version>, it says that the release is
# made, and how to publish it.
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

# rev_commit(<out> <revision>): the commit that <revision> names, or nothing.
function(rev_commit out revision)
  execute_process(COMMAND ${git} rev-parse -q --verify ${revision}^{commit}
                  OUTPUT_VARIABLE output OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# Every untracked file counts, whatever status.showUntrackedFiles says: the
# release is the commit, and a file outside it is not in the release. The
# record changed alone, staged or not, is what an interrupted release
# leaves, and this command writes it anew.
git(changes status --porcelain --untracked-files=all)
if(changes AND NOT changes MATCHES "^[ M][ M] release/last-release\\.txt$")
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

# The version of the commit released, and the last release that it records,
# whatever the work tree says.
git(commit rev-parse --verify HEAD^{commit})
git(text show HEAD:CMakeLists.txt)
league_project_version("${text}" version)
if(NOT version)
  message(FATAL_ERROR "CMakeLists.txt names no project(league VERSION x.y.z)")
endif()
git(last_commit show HEAD:release/last-release.txt)
git(last_text show ${last_commit}:CMakeLists.txt)
league_project_version("${last_text}" last_version)
string(CONCAT publish "To publish the branch and the tag together: "
       "git push --atomic origin ${branch} v${version}")

# The release made already, its record's commit at HEAD: a rerun after an
# interrupt that came once the record was committed.
rev_commit(tagged refs/tags/v${version})
rev_commit(parent HEAD^)
if(tagged AND tagged STREQUAL last_commit AND parent STREQUAL last_commit)
  message(STATUS "league ${version} is released already: commit "
    "${last_commit}, tagged v${version}, recorded in release/last-release.txt "
    "by the commit after it, HEAD on ${branch}. ${publish}")
  return()
endif()
if(NOT version VERSION_GREATER last_version)
  message(FATAL_ERROR
    "The version, ${version}, is not above the last release's, "
    "${last_version} (commit ${last_commit}). Move it in project() in "
    "CMakeLists.txt (a new minor version for additions, a new major "
    "version for changes that break callers), commit, and run this again.")
endif()

# What the release holds, in its section of CHANGELOG.md; and the Debian
# packages built from it carry its version. Both as HEAD has them.
git(text show HEAD:CHANGELOG.md)
league_changelog_version("${text}" changelog_version)
if(NOT changelog_version STREQUAL version)
  string(TIMESTAMP today "%Y-%m-%d" UTC)
  message(FATAL_ERROR "CHANGELOG.md has no dated section for ${version}: its "
    "newest is '${changelog_version}'. Rename its section '## Unreleased' "
    "'## ${version} (${today})', the release's day, holding what the "
    "release adds since ${last_version}, with an empty '## Unreleased' "
    "above it; commit, and run this again.")
endif()
git(text show HEAD:debian/changelog)
league_debian_version("${text}" debian_version)
if(NOT debian_version STREQUAL version)
  message(FATAL_ERROR "debian/changelog's newest entry is upstream version "
    "'${debian_version}', not ${version}: give it an entry, with "
    "DEBFULLNAME and DEBEMAIL naming you, dch -v ${version}-1 -D unstable "
    "\"New upstream release ${version}.\"; commit, and run this again.")
endif()

# A tag on another commit is an earlier release's, or one left behind: only
# the user knows which.
if(tagged AND NOT tagged STREQUAL commit)
  message(FATAL_ERROR "The tag v${version} exists already, on commit "
    "${tagged}, and the commit to release is HEAD, ${commit}. If that tag "
    "marks a release that others may have (it was pushed), raise the version "
    "in project() in CMakeLists.txt, commit, and run this again. If not (a "
    "release of an earlier commit that did not finish, or a tag made by "
    "mistake), delete it, git tag -d v${version}, and run this again.")
endif()
# The steps run in the order in which a rerun finishes what an interrupt
# leaves: the tag, then the record. From here on every step that fails
# undoes the steps before it, in reverse order (a missing name for the
# tagger and committer too). The commit takes the record from the work
# tree (a path given to git commit), and leaves the index alone should it
# fail.
file(READ ${record} old_record)
set(done "")
# step(<name> <argument>...): runs git in the checkout, its output shown as
# it comes; if it fails, puts back what the steps in `done` changed and stops.
macro(step name)
  execute_process(COMMAND ${git} ${ARGN} RESULT_VARIABLE failed)
  if(failed)
    file(WRITE ${record} "${old_record}")
    set(left "\nEverything is as it was before this command")
    if("tagged" IN_LIST done)
      execute_process(COMMAND ${git} tag -d v${version} RESULT_VARIABLE failed
                      OUTPUT_QUIET)
      if(failed)
        set(left "\nThe tag v${version} is still there: git tag -d v${version}")
      endif()
    endif()
    message(FATAL_ERROR "Releasing ${version} failed: git ${ARGV1} failed "
      "(git's words are above), so there is no release.${left}. Mend the "
      "cause, then run this again.")
  endif()
  list(APPEND done ${name})
endmacro()
if(tagged)
  message(STATUS "The tag v${version} is on HEAD already (a release that "
                 "stopped, or made by hand): it stays, and the record follows")
else()
  step(tagged tag -a v${version} -m "league ${version}" ${commit})
endif()
file(WRITE ${record} "${commit}\n")
step(committed commit -q -m "Release ${version}: commit ${commit}"
     -m "The ABI check now holds the library against this release."
     -- ${record})
message(STATUS "Released league ${version}: commit ${commit}, tagged "
  "v${version}, recorded in release/last-release.txt on ${branch}. "
  "${publish}")
