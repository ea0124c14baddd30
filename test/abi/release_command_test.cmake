# The release command, run as a user runs it, in a clone of this source
# tree's repository (SOURCE) made in WORK, with this tree's release command
# and ABI baseline as they stand committed there. Each refusal in the table
# below, a tag signing that fails and a commit hook that fails must make it
# fail, saying why, and leave HEAD, the branches, the index, the work tree
# and the tags as they were. Then a signal stops it in its commit hook, and
# the next run finishes the release: the commit tagged v<version>, and after
# it the commit of its ABI and its record; its push advice works as printed,
# and a run after that says the release is made.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE}/release/version.cmake)
# The interrupted run has a process group of its own, which spares the
# test's: setsid, from util-linux.
find_program(SETSID setsid REQUIRED)

# run(<out> <argument>...): runs a command in the clone; <out> gets its
# status, and its output goes to <out>_text.
function(run out)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE status OUTPUT_VARIABLE text
                  ERROR_VARIABLE text)
  set(${out} ${status} PARENT_SCOPE)
  set(${out}_text "${text}" PARENT_SCOPE)
endfunction()
function(git)
  run(status ${GIT} ${ARGN})
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "git ${ARGN} failed (${status}):\n${status_text}")
  endif()
  string(STRIP "${status_text}" status_text)
  set(git_output "${status_text}" PARENT_SCOPE)
endfunction()
# commit_edit(<file> <from> <to>): commits <file> with <from> replaced by <to>.
function(commit_edit file from to)
  file(READ ${WORK}/${file} text)
  string(REPLACE "${from}" "${to}" edited "${text}")
  if(edited STREQUAL text)
    message(FATAL_ERROR "${file} holds no '${from}' to replace")
  endif()
  file(WRITE ${WORK}/${file} "${edited}")
  git(commit -q -am "${file}: ${to}")
endfunction()
# write_script(<file> <shell commands>): makes <file> a shell script that
# runs the commands, to serve as a hook.
function(write_script file commands)
  file(WRITE ${file} "#!/bin/sh\n${commands}\n")
  file(CHMOD ${file} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
# snapshot(<out>): what a failed release must leave as it found it, as git
# shows it: HEAD, its branch, the index and the work tree, then the
# branches and the tags.
function(snapshot out)
  run(state ${GIT} status --porcelain=v2 --branch --untracked-files=all)
  run(refs ${GIT} for-each-ref refs/heads refs/tags)
  set(${out} "${state_text}${refs_text}" PARENT_SCOPE)
endfunction()

# git as it comes, whoever runs the test. None of git's own variables
# reaches it: each of them changes what git does here (GIT_CONFIG_COUNT or
# GIT_CONFIG_PARAMETERS add settings, GIT_DIR names another repository, as a
# hook that runs the tests sets it, GIT_TEMPLATE_DIR gives the clone hooks),
# and no list of names holds them all (GIT_CONFIG_KEY_<n>). Nor do the
# user's or the system's settings (signing, hooks), or the user's ignore
# file, which git reads from XDG_CONFIG_HOME (or ~/.config).
execute_process(COMMAND ${CMAKE_COMMAND} -E environment
                OUTPUT_VARIABLE environment)
string(REGEX MATCHALL "(^|\n)GIT_[^=\n]*" names "${environment}")
foreach(name IN LISTS names)
  string(STRIP "${name}" name)
  unset(ENV{${name}})
endforeach()
file(REMOVE_RECURSE ${WORK} ${WORK}-origin.git)
# (This repository stays a safe one to clone, whoever owns it.)
file(WRITE ${WORK}.gitconfig "[safe]\n\tdirectory = ${SOURCE}\n")
set(ENV{GIT_CONFIG_GLOBAL} ${WORK}.gitconfig)
set(ENV{GIT_CONFIG_NOSYSTEM} 1)
set(ENV{XDG_CONFIG_HOME} ${WORK}.config)
# The compiler of this build, which is the baseline's, for each run.
set(ENV{CXX} ${CXX})
execute_process(COMMAND ${GIT} clone -q ${SOURCE} ${WORK}
                COMMAND_ERROR_IS_FATAL ANY)
# The clone publishes to a repository of its own, never to SOURCE, and
# releases from a branch of its own, whatever SOURCE has checked out.
git(init -q --bare ${WORK}-origin.git)
# (It borrows the clone's objects, so that the push sends next to nothing.)
file(WRITE ${WORK}-origin.git/objects/info/alternates ${WORK}/.git/objects)
git(remote set-url origin ${WORK}-origin.git)
set(branch release-test)
git(checkout -q -b ${branch})
git(config user.name "Release test")
git(config user.email "release-test@invalid")
# This tree's release command and baseline, committed as they stand.
file(GLOB baselines ${WORK}/test/abi/league-*.abi)
if(baselines)
  file(REMOVE ${baselines})
endif()
file(GLOB baseline ${SOURCE}/test/abi/league-*.abi)
# (copy_directory always copies: file(COPY) leaves a file alone whose time
# matches its copy's, as a file edited in the second of the clone may.)
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_directory ${SOURCE}/release
                        ${WORK}/release
                COMMAND ${CMAKE_COMMAND} -E copy ${baseline} ${WORK}/test/abi/
                COMMAND_ERROR_IS_FATAL ANY)
git(add -A release test/abi)
git(commit -q --allow-empty -m "the release command under test")
league_baseline("${baseline}" last)

# The release to be: the next minor version, in project(), a dated section
# of CHANGELOG.md and debian/changelog's newest entry.
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)" ignored ${last_VERSION})
math(EXPR minor "${CMAKE_MATCH_2} + 1")
set(version ${CMAKE_MATCH_1}.${minor}.0)
file(READ ${WORK}/CMakeLists.txt text)
league_project_version("${text}" old)
string(REPLACE "project(league VERSION ${old}" "project(league VERSION ${version}"
       text "${text}")
file(WRITE ${WORK}/CMakeLists.txt "${text}")
file(READ ${WORK}/CHANGELOG.md text)
league_changelog_version("${text}" newest)
string(REPLACE "\n## ${newest} (" "\n## ${version} (2026-12-31)\n\n- What \
the release adds.\n\n## ${newest} (" text "${text}")
file(WRITE ${WORK}/CHANGELOG.md "${text}")
file(READ ${WORK}/debian/changelog text)
file(WRITE ${WORK}/debian/changelog "league (${version}-1) unstable; \
urgency=medium\n\n  * New upstream release.\n\n -- Release test \
<release-test@invalid>  Thu, 31 Dec 2026 12:00:00 +0000\n\n${text}")
git(commit -q -am "version ${version}")
git(rev-parse HEAD)
set(release_commit ${git_output})

# Each refusal: what it is, what the command must say, the CMake code that
# makes it, at HEAD at ${version}, and the code that mends it.
set(heading "## ${version} (2026-12-31)\n")
set(refusals
  "a change not committed" "commit them, remove them"
  [[file(APPEND ${WORK}/README.md "a change not committed\n")]]
  [[git(checkout -q -- README.md)]]

  "an untracked file and status.showUntrackedFiles=no"
  "git stash --include-untracked"
  [[git(config status.showUntrackedFiles no)
    file(WRITE ${WORK}/notes/draft.txt "not committed\n")]]
  [[file(REMOVE_RECURSE ${WORK}/notes)
    git(config --unset status.showUntrackedFiles)]]

  "a detached HEAD" "HEAD is detached.*git switch"
  [[git(checkout -q --detach)]]
  [[git(checkout -q ${branch})]]

  "HEAD at the last release's version"
  "is not above the last release's, ${last_VERSION}"
  [[commit_edit(CMakeLists.txt "VERSION ${version}" "VERSION ${last_VERSION}")]]
  [[git(reset -q --hard HEAD^)]]

  "its CHANGELOG.md section undated"
  "no dated section for ${version}.*'## Unreleased' '## ${version} \\([0-9-]+\\)'"
  [[commit_edit(CHANGELOG.md "${heading}" "## ${version}\n")]]
  [[git(reset -q --hard HEAD^)]]

  "its CHANGELOG.md section still Unreleased"
  "no dated section for ${version}"
  [[commit_edit(CHANGELOG.md "${heading}" "## Unreleased\n")]]
  [[git(reset -q --hard HEAD^)]]

  "debian/changelog at the last release"
  "upstream version '${last_VERSION}', not ${version}.*dch -v ${version}-1"
  [[commit_edit(debian/changelog "league (${version}-1)"
                "league (${last_VERSION}-2)")]]
  [[git(reset -q --hard HEAD^)]]

  "the tag v${version} on another commit"
  "The tag v${version} exists.*git tag -d v${version}, and run this again"
  [[git(tag v${version} HEAD^)]]
  [[git(tag -d v${version})]]

  # The steps that git may refuse: its words, and nothing changed.
  "tag signing that fails" "git tag failed.*as it was before"
  [[git(config tag.gpgSign true)
    git(config gpg.program false)]]
  [[git(config --unset tag.gpgSign)
    git(config --unset gpg.program)]]

  "a pre-commit hook that fails" "git commit failed.*as it was before"
  [[write_script(${WORK}/.git/hooks/pre-commit "exit 1")]]
  [[file(REMOVE ${WORK}/.git/hooks/pre-commit)]])
# Another compiler than the baseline's, where the machine has one (Clang
# beside GCC, or GCC beside Clang): its ABI would move the check to it.
if(CXX MATCHES "clang")
  find_program(OTHER_CXX g++)
else()
  find_program(OTHER_CXX NAMES clang++-22 clang++)
endif()
if(OTHER_CXX)
  list(APPEND refusals "another compiler than the baseline's"
       "The release's ABI comes from [^ ]+ "
       [[set(ENV{CXX} ${OTHER_CXX})]] [[set(ENV{CXX} ${CXX})]])
else()
  message(STATUS "Not tried: a release by another compiler than the "
                 "baseline's, as this machine has no second one")
endif()
while(refusals)
  list(POP_FRONT refusals what says setup mend)
  cmake_language(EVAL CODE "${setup}")
  snapshot(before)
  run(status ${CMAKE_COMMAND} -P release/release.cmake)
  if(status EQUAL 0 OR NOT status_text MATCHES "${says}")
    message(FATAL_ERROR "With ${what}, the release command was to fail, "
      "saying '${says}'; it ended with ${status}, saying:\n${status_text}")
  endif()
  snapshot(after)
  if(NOT after STREQUAL before)
    message(FATAL_ERROR "With ${what}, the release command failed, as it "
      "should, but changed HEAD, its branch, the index, the work tree, the "
      "branches or the tags (git status, then git for-each-ref). Before:\n"
      "${before}\nafter:\n${after}\nIt said:\n${status_text}")
  endif()
  cmake_language(EVAL CODE "${mend}")
endwhile()

# Ctrl-C in the commit hook, once the tag is made and the release's files
# written and staged: the run stops (a status that is no number), and the
# next finishes the release. (The run ends once every process that holds
# its output has: no git is still cleaning up when the next one starts.)
write_script(${WORK}/.git/hooks/pre-commit "kill -INT 0")
run(status ${SETSID} ${CMAKE_COMMAND} -P release/release.cmake)
if(status MATCHES "^[0-9]+$")
  message(FATAL_ERROR "Interrupted in its commit hook, the release command "
    "was to stop at the signal; it ended by itself, with ${status}, "
    "saying:\n${status_text}")
endif()
file(REMOVE ${WORK}/.git/hooks/pre-commit)
run(status ${CMAKE_COMMAND} -P release/release.cmake)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "After the interrupted run, the release command was "
                      "to finish the release; it failed (${status}):\n"
                      "${status_text}")
endif()

string(REGEX MATCH "git push [^\n]*" advice "${status_text}")
string(REGEX REPLACE "^git " "" push "${advice}")
separate_arguments(push UNIX_COMMAND "${push}")
file(STRINGS ${WORK}/release/last-release.txt recorded LIMIT_COUNT 1)
git(rev-parse v${version}^{commit})
set(tagged ${git_output})
git(rev-parse HEAD^)
set(parent ${git_output})
git(diff --name-status --no-renames HEAD^ HEAD)
string(REPLACE "\t" " " changed "${git_output}")
string(REPLACE "\n" ", " changed "${changed}")
file(GLOB abi_file ${WORK}/test/abi/league-${version}-*.abi)
cmake_path(GET abi_file FILENAME abi_name)
file(READ "${abi_file}" abi)
string(REGEX MATCH "^<abi-corpus [^>]*soname='libleague.so.[0-9]+'" abi_head
       "${abi}")
string(FIND "${abi}" "${WORK}" abi_path)
git(status --porcelain --untracked-files=all)
set(left ${git_output})
git(rev-parse HEAD)
set(record_commit ${git_output})
run(again ${CMAKE_COMMAND} -P release/release.cmake)
string(REGEX MATCH "git push [^\n]*" again_advice "${again_text}")
run(pushed ${GIT} ${push})
run(published ${GIT} --git-dir=${WORK}-origin.git rev-parse ${branch}
    v${version}^{commit})
string(STRIP "${published_text}" published)
string(REPLACE "\n" " " published "${published}")
set(baseline_change "M release/last-release.txt, D test/abi/league-${last_VERSION}-${last_COMPILER}.abi, A test/abi/${abi_name}")
foreach(fact IN ITEMS
    "tagged;${release_commit};the commit tagged v${version}"
    "parent;${release_commit};the commit before the record"
    "recorded;${release_commit};the commit recorded"
    "changed;${baseline_change};what the record's commit changes, sorted by git"
    "abi_path;-1;where the release's ABI names its build folder (none)"
    "left;;uncommitted changes afterwards"
    "advice;git push --atomic origin ${branch} v${version};the advice to publish"
    "pushed;0;the status of that advice, run"
    "published;${record_commit} ${release_commit};the pushed branch and tag's commits"
    "again;0;the status of a run once the release is made"
    "again_advice;${advice};that run's advice to publish")
  list(GET fact 0 name)
  list(GET fact 1 expected)
  list(GET fact 2 what)
  if(NOT "${${name}}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: expected '${expected}', got '${${name}}'\n"
                        "The release command said:\n${status_text}\n"
                        "and, run once more:\n${again_text}\n"
                        "The push said:\n${pushed_text}")
  endif()
endforeach()
if(NOT abi_head)
  message(FATAL_ERROR "test/abi/${abi_name} is no "
                      "ABI of libleague as abidw writes it; it starts:\n"
                      "${abi}")
endif()
message(STATUS "release ${version}: commit ${release_commit} tagged "
               "v${version}, its ABI and record committed, pushed as printed")
