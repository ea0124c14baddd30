# The release command, run as a user runs it, in a clone of this source
# tree's repository (SOURCE) made in WORK, with this tree's release/ folder
# as it stands committed there. Each fault in the table below must make it
# fail, saying why, and leave HEAD, the branches, the index, the work tree
# and the tags as they were. Then it is interrupted at each step in turn, a
# signal to its whole process group as Ctrl-C or a kill sends it, each run
# carrying on from what the one before it left. With every fault mended and
# no signal, the next run makes the release: it records the release commit,
# commits that record alone, tags the release commit v<version>, and its
# push advice works as printed. A run after that says the release is made.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE}/release/version.cmake)
# Each interrupted run has a process group of its own, which spares the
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
# write_version(<version>): makes the work tree's CMakeLists.txt name
# <version>.
function(write_version version)
  file(READ ${WORK}/CMakeLists.txt text)
  league_project_version("${text}" old)
  string(REPLACE "VERSION ${old}" "VERSION ${version}" text "${text}")
  file(WRITE ${WORK}/CMakeLists.txt "${text}")
  league_project_version("${text}" now)
  if(NOT now STREQUAL version)
    message(FATAL_ERROR "setting the version ${version}: CMakeLists.txt "
                        "names ${now}")
  endif()
endfunction()
# write_notes(<version>): gives <version> the work tree's newest dated
# section of CHANGELOG.md and newest entry of debian/changelog, as its
# release has them, where they name another.
function(write_notes version)
  file(READ ${WORK}/CHANGELOG.md text)
  league_changelog_version("${text}" newest)
  if(NOT newest STREQUAL version)
    string(REPLACE "\n## ${newest} (" "\n## ${version} (2026-12-31)\n\n- What \
the release adds.\n\n## ${newest} (" text "${text}")
    file(WRITE ${WORK}/CHANGELOG.md "${text}")
  endif()
  file(READ ${WORK}/debian/changelog text)
  league_debian_version("${text}" newest)
  if(NOT newest STREQUAL version)
    file(WRITE ${WORK}/debian/changelog "\
league (${version}-1) unstable; urgency=medium

  * New upstream release.

 -- Release test <release-test@invalid>  Thu, 31 Dec 2026 12:00:00 +0000

${text}")
  endif()
endfunction()
function(set_version version)
  write_version(${version})
  write_notes(${version})
  git(commit -q --allow-empty -am "version ${version}")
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
# runs the commands, to serve as a hook or a signing program.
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
# fault(<fault> <says> <set up> <mend>): the CMake code <set up> makes the
# fault; the release command must then fail, its words matching <says>,
# and change nothing in the snapshot; the code <mend> undoes the fault.
function(fault what says setup mend)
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
endfunction()
# interrupt(<where> <set up> <mend>): the CMake code <set up> makes a signal
# reach the release command's process group <where>; the command must
# carry on from what the run before it left and stop at the signal (a
# status that is no number); the code <mend> undoes the set-up. (The run
# ends once every process that holds its output has: no git is still
# cleaning up when the next one starts.)
function(interrupt where setup mend)
  cmake_language(EVAL CODE "${setup}")
  run(status ${SETSID} ${CMAKE_COMMAND} -P release/release.cmake)
  if(status MATCHES "^[0-9]+$")
    message(FATAL_ERROR "Interrupted ${where}, the release command was to "
      "carry on from what the run before it left and stop at the signal; it "
      "ended by itself, with ${status}, saying:\n${status_text}")
  endif()
  cmake_language(EVAL CODE "${mend}")
endfunction()

# git as it comes, whoever runs the test. None of git's own variables
# reaches it: each of them changes what git does here (GIT_CONFIG_COUNT or
# GIT_CONFIG_PARAMETERS add settings, GIT_DIR names another repository, as a
# hook that runs the tests sets it, GIT_TEMPLATE_DIR gives the clone hooks,
# GIT_TRACE writes into the output read below), and no list of names holds
# them all (GIT_CONFIG_KEY_<n>). Nor do the user's or the system's settings
# (signing, hooks), or the user's ignore and attributes files, which git
# reads from XDG_CONFIG_HOME (or ~/.config) whatever GIT_CONFIG_GLOBAL says.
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
# (file(COPY) leaves a file alone whose time matches its copy's, as a file
# edited in the second of the clone may; copy_directory always copies.)
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_directory ${SOURCE}/release
                        ${WORK}/release COMMAND_ERROR_IS_FATAL ANY)
git(add release)
git(commit -q --allow-empty -m "the release command under test")

file(STRINGS ${WORK}/release/last-release.txt last_commit LIMIT_COUNT 1)
git(show ${last_commit}:CMakeLists.txt)
league_project_version("${git_output}" last_version)
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)" ignored ${last_version})
math(EXPR minor "${CMAKE_MATCH_2} + 1")
set(version ${CMAKE_MATCH_1}.${minor}.0)
set_version(${version})
git(rev-parse HEAD)
set(release_commit ${git_output})

# Each fault is made, and mended, at HEAD at ${version}, the release to be.
fault("a change not committed" "commit them, remove them"
  [[file(APPEND ${WORK}/README.md "a change not committed\n")]]
  [[git(checkout -q -- README.md)]])
fault("an untracked file and status.showUntrackedFiles=no"
  "git stash --include-untracked"
  [[git(config status.showUntrackedFiles no)
    file(WRITE ${WORK}/notes/draft.txt "not committed\n")]]
  [[file(REMOVE_RECURSE ${WORK}/notes)
    git(config --unset status.showUntrackedFiles)]])
fault("a detached HEAD" "HEAD is detached.*git switch"
  [[git(checkout -q --detach)]]
  [[git(checkout -q ${branch})]])
# (HEAD at the last release's version, and a higher one in the work tree
# that assume-unchanged hides from git status, as a tool may.)
fault("the last release's version, raised in the work tree alone"
  "is not above the last release's, ${last_version}"
  [[set_version(${last_version})
    write_version(${version})
    git(update-index --assume-unchanged CMakeLists.txt)]]
  [[git(update-index --no-assume-unchanged CMakeLists.txt)
    git(reset -q --hard HEAD^)]])
# The release's notes: its section in CHANGELOG.md, dated, and its version
# in debian/changelog, each missing as a release may find it. (The section's
# date is the one it has: the source may be at the version already.)
file(READ ${WORK}/CHANGELOG.md text)
string(REGEX MATCH "## ${version} \\([0-9-]+\\)\n" heading "${text}")
foreach(notes IN ITEMS
    "its section undated;CHANGELOG.md;${heading};## ${version}\n"
    "its section still Unreleased;CHANGELOG.md;${heading};## Unreleased\n"
    "debian/changelog at the last release;debian/changelog;league (${version}-1);league (${last_version}-2)")
  list(GET notes 0 what)
  list(GET notes 1 file)
  list(GET notes 2 from)
  list(GET notes 3 to)
  if(file STREQUAL "CHANGELOG.md")
    set(says "CHANGELOG.md has no dated section for ${version}.*'## Unreleased' '## ${version} \\([0-9-]+\\)'")
  else()
    set(says "upstream version '${last_version}', not ${version}.*dch -v ${version}-1")
  endif()
  fault("${what}" "${says}"
    "commit_edit(${file} \"${from}\" \"${to}\")"
    [[git(reset -q --hard HEAD^)]])
endforeach()
# (The mend is the command that it prints.)
fault("the tag v${version} already made"
  "The tag v${version} exists.*git tag -d v${version}, and run this again"
  [[git(tag v${version} HEAD^)]]
  [[git(tag -d v${version})]])
fault("tag signing that fails" "git tag failed.*as it was before"
  [[git(config tag.gpgSign true)
    git(config gpg.program false)]]
  [[git(config --unset tag.gpgSign)
    git(config --unset gpg.program)]])
fault("a pre-commit hook that fails" "git commit failed.*as it was before"
  [[write_script(${WORK}/.git/hooks/pre-commit "exit 1")]]
  [[file(REMOVE ${WORK}/.git/hooks/pre-commit)]])
# (Another git at work holds the index: the tag is made and the record
# written by then, and git commit fails.)
fault("the index locked" "git commit failed.*as it was before"
  [[file(WRITE ${WORK}/.git/index.lock "")]]
  [[file(REMOVE ${WORK}/.git/index.lock)]])

# Each interrupt leaves what the next run must finish: nothing (git tag dies
# while it signs, and writes no tag), the tag (a reference-transaction hook
# runs once the tag is written), or the tag and the record changed (a
# pre-commit hook), which a user may then stage, as git status shows it.
interrupt("while it signs the tag (a kill: SIGTERM)"
  [[write_script(${WORK}.gpg "kill -TERM 0")
    git(config tag.gpgSign true)
    git(config gpg.program ${WORK}.gpg)]]
  [[git(config --unset tag.gpgSign)
    git(config --unset gpg.program)]])
interrupt("once the tag is made (Ctrl-C: SIGINT)"
  [[write_script(${WORK}/.git/hooks/reference-transaction
                 [=[test "$1" != committed || kill -INT 0]=])]]
  [[file(REMOVE ${WORK}/.git/hooks/reference-transaction)]])
interrupt("in a pre-commit hook (Ctrl-C: SIGINT)"
  [[write_script(${WORK}/.git/hooks/pre-commit "kill -INT 0")]]
  [[file(REMOVE ${WORK}/.git/hooks/pre-commit)
    git(add release/last-release.txt)]])

# Every fault mended and no signal, the release is made.
run(status ${CMAKE_COMMAND} -P release/release.cmake)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "With every fault mended, after the interrupted runs, "
                      "the release command was to finish the release; it "
                      "failed (${status}):\n${status_text}")
endif()
string(REGEX MATCH "git push [^\n]*" advice "${status_text}")
string(REGEX REPLACE "^git " "" push "${advice}")
separate_arguments(push UNIX_COMMAND "${push}")
file(STRINGS ${WORK}/release/last-release.txt recorded LIMIT_COUNT 1)
git(rev-parse v${version}^{commit})
set(tagged ${git_output})
git(rev-parse HEAD^)
set(parent ${git_output})
git(diff --name-only HEAD^ HEAD)
set(changed ${git_output})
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
foreach(fact IN ITEMS "recorded;${release_commit};the commit recorded"
                      "tagged;${release_commit};the commit tagged v${version}"
                      "parent;${release_commit};the commit before the record"
                      "changed;release/last-release.txt;the files the record's commit changes"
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
                        "and, run once more:\n${again_text}")
  endif()
endforeach()
message(STATUS "release ${version}: commit ${release_commit} recorded, "
               "tagged v${version}, pushed as printed")
