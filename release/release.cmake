# Makes a release of this checkout: cmake -P release/release.cmake.
# docs/development.md ("Releases") says what it refuses and what it does;
# this says how.
#
# A release is the commit HEAD, on a branch, at the version that project() in
# HEAD's CMakeLists.txt names, above the last release's, whose ABI HEAD's
# test/abi/league-<version>-<compiler>.abi holds. The command tags HEAD
# v<version>, then commits, after it, the release's ABI in that file's place
# (abi.cmake writes it) and the release's commit in release/last-release.txt.
#
# Each of the two steps is git's, and git makes each whole or leaves nothing:
# should the commit fail (a hook), the command deletes the tag and puts the
# two files back. Interrupted (Ctrl-C, a kill, a closed terminal), it leaves
# one of: nothing; the tag on HEAD; the tag and the two files changed; the
# whole release. A rerun finishes each: the two files changed, and nothing
# else, it takes as its own to write anew; the tag on HEAD it keeps; and
# where HEAD's parent is the commit tagged v<version>, which HEAD records,
# it says that the release is made, and how to publish it.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/abi.cmake)
set(record release/last-release.txt)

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
# command's own two files changed, alone, are what an interrupted release
# leaves, and it writes them anew.
git(changes status --porcelain --untracked-files=all --no-renames)
string(REPLACE "\n" ";" others "${changes}")
list(FILTER others EXCLUDE REGEX
     "^.. (release/last-release\\.txt|test/abi/league-[^/]*\\.abi)$")
if(others)
  message(FATAL_ERROR "A release is a commit, and these are not in it: "
    "commit them, remove them or set them aside (git stash "
    "--include-untracked; a plain git stash leaves untracked files), then "
    "run this again:\n${changes}")
endif()

# On a detached HEAD the release's record would be on no branch, and the
# next checkout would leave it behind.
execute_process(COMMAND ${git} symbolic-ref -q --short HEAD
                RESULT_VARIABLE detached OUTPUT_VARIABLE branch
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(detached)
  message(FATAL_ERROR "HEAD is detached, and a release is recorded on a "
    "branch: check out the branch to release (git switch <branch>), or make "
    "one at this commit (git switch -c <branch>), then run this again.")
endif()

# The version of the commit released, and the last release's, whatever the
# work tree says.
git(commit rev-parse --verify HEAD^{commit})
git(text show HEAD:CMakeLists.txt)
league_project_version("${text}" version)
git(files ls-tree --name-only HEAD test/abi/)
string(REPLACE "\n" ";" files "${files}")
league_baseline("${files}" last)
string(CONCAT publish "To publish the branch and the tag together: "
       "git push --atomic origin ${branch} v${version}")

# The release made already: a rerun after an interrupt that came once the
# record was committed.
rev_commit(tagged refs/tags/v${version})
rev_commit(parent HEAD^)
git(recorded show HEAD:${record})
if(tagged AND tagged STREQUAL parent AND recorded STREQUAL tagged)
  message(STATUS "league ${version} is released already: commit ${tagged}, "
    "tagged v${version}, recorded by the commit after it, HEAD on "
    "${branch}. ${publish}")
  return()
endif()
if(NOT version VERSION_GREATER last_VERSION)
  message(FATAL_ERROR
    "The version, ${version}, is not above the last release's, "
    "${last_VERSION}. Move it in project() in CMakeLists.txt (a new minor "
    "version for additions, a new major version for changes that break "
    "callers), commit, and run this again.")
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
    "release adds since ${last_VERSION}, with an empty '## Unreleased' "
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

# The release's ABI first: it changes nothing of the checkout but build/.
league_abi(${commit} abi)
# The dev suite compares its library with the baseline only where its
# compiler is the baseline's: a release by another would leave it unchecked.
if(NOT abi_COMPILER STREQUAL last_COMPILER)
  message(FATAL_ERROR "The release's ABI comes from ${abi_COMPILER} ($CXX, "
    "else c++), and the last release's from ${last_COMPILER}, which the ABI "
    "check's builds use: run this with that compiler (CXX=...), or, to move "
    "the check to ${abi_COMPILER}, write the last release's ABI with it "
    "first (cmake -DCOMMIT=\"$(cat release/last-release.txt)\" -P "
    "release/abi.cmake), commit that, and run this again.")
endif()

# failed(<what> <left>): stops, saying that git <what> failed.
function(failed what left)
  message(FATAL_ERROR "Releasing ${version} failed: git ${what} failed "
    "(git's words are above), so there is no release. ${left}. Mend the "
    "cause, then run this again.")
endfunction()
if(tagged)
  message(STATUS "The tag v${version} is on HEAD already (a release that "
                 "stopped, or made by hand): it stays, and the record follows")
else()
  execute_process(COMMAND ${git} tag -a v${version} -m "league ${version}"
                          ${commit} RESULT_VARIABLE status)
  if(status)
    failed(tag "Everything is as it was before this command")
  endif()
endif()
file(REMOVE ${top}/${last})
file(WRITE ${top}/test/abi/${abi_NAME} "${abi}")
file(WRITE ${top}/${record} "${commit}\n")
execute_process(
  COMMAND ${git} add -A -- ":(glob)test/abi/league-*.abi" ${record}
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND ${git} commit -q -m "Release ${version}: commit ${commit}"
          -m "The ABI check now holds the library against this release."
  RESULT_VARIABLE status)
if(status)
  # The index and the work tree as HEAD has them, as they were: the command
  # set out from a clean checkout, but for its own two files.
  execute_process(COMMAND ${git} reset -q --hard RESULT_VARIABLE kept)
  set(left "Everything is as it was before this command")
  if(kept)
    set(left "test/abi/ and ${record} are not as HEAD has them: git reset "
             "--hard")
  endif()
  if(NOT tagged)
    execute_process(COMMAND ${git} tag -d v${version} OUTPUT_QUIET
                    RESULT_VARIABLE kept)
    if(kept)
      string(APPEND left "; the tag v${version} is still there: git tag -d "
             "v${version}")
    endif()
  endif()
  failed(commit "${left}")
endif()
message(STATUS "Released league ${version}: commit ${commit}, tagged "
  "v${version}; its ABI in test/abi/${abi_NAME} and the commit in ${record} "
  "on ${branch}. ${publish}")
