# The release command, run as a user runs it, in a clone of this source
# tree's repository (SOURCE) made in WORK, with this tree's release/ folder
# as it stands committed there: it refuses a tree with changes and a version
# that is not above the last release's; given a version above it, it records
# HEAD, commits that record alone and tags the recorded commit v<version>.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE}/release/version.cmake)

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
# release(<expected>): runs the release command; <expected> is "passes", or
# a regular expression that its refusal must match.
function(release expected)
  run(status ${CMAKE_COMMAND} -P release/release.cmake)
  if(expected STREQUAL "passes" AND NOT status EQUAL 0)
    message(FATAL_ERROR "the release command was to pass; it failed "
                        "(${status}):\n${status_text}")
  elseif(NOT expected STREQUAL "passes" AND (status EQUAL 0 OR
         NOT status_text MATCHES "${expected}"))
    message(FATAL_ERROR "the release command was to refuse, saying "
                        "'${expected}'; it ended with ${status}, saying:\n"
                        "${status_text}")
  endif()
endfunction()
# set_version(<version>): commits the project's version as <version>.
function(set_version version)
  file(READ ${WORK}/CMakeLists.txt text)
  league_project_version("${text}" old)
  string(REPLACE "VERSION ${old}" "VERSION ${version}" text "${text}")
  file(WRITE ${WORK}/CMakeLists.txt "${text}")
  league_project_version("${text}" now)
  if(NOT now STREQUAL version)
    message(FATAL_ERROR "setting the version ${version}: CMakeLists.txt "
                        "names ${now}")
  endif()
  git(commit -q --allow-empty -am "version ${version}")
endfunction()

# git as it comes, whoever runs the test: none of the user's or the
# system's settings (signing, hooks) and no repository named by the
# environment (a hook that runs the tests sets GIT_DIR).
file(REMOVE_RECURSE ${WORK})
# (This repository stays a safe one to clone, whoever owns it.)
file(WRITE ${WORK}.gitconfig "[safe]\n\tdirectory = ${SOURCE}\n")
set(ENV{GIT_CONFIG_GLOBAL} ${WORK}.gitconfig)
set(ENV{GIT_CONFIG_NOSYSTEM} 1)
unset(ENV{GIT_DIR})
unset(ENV{GIT_WORK_TREE})
unset(ENV{GIT_INDEX_FILE})
execute_process(COMMAND ${GIT} clone -q ${SOURCE} ${WORK}
                COMMAND_ERROR_IS_FATAL ANY)
git(config user.name "Release test")
git(config user.email "release-test@invalid")
# (file(COPY) leaves a file alone whose time matches its copy's, as a file
# edited in the second of the clone may; copy_directory always copies.)
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_directory ${SOURCE}/release
                        ${WORK}/release COMMAND_ERROR_IS_FATAL ANY)
git(add release)
git(commit -q --allow-empty -m "the release command under test")

file(APPEND ${WORK}/README.md "a change not committed\n")
release("commit or stash these first")
git(checkout -q -- README.md)

file(STRINGS ${WORK}/release/last-release.txt last_commit LIMIT_COUNT 1)
git(show ${last_commit}:CMakeLists.txt)
league_project_version("${git_output}" last_version)
set_version(${last_version})
release("is not above the last release's, ${last_version}")

string(REGEX MATCH "^([0-9]+)\\.([0-9]+)" ignored ${last_version})
math(EXPR minor "${CMAKE_MATCH_2} + 1")
set(version ${CMAKE_MATCH_1}.${minor}.0)
set_version(${version})
git(rev-parse HEAD)
set(release_commit ${git_output})
release(passes)

file(STRINGS ${WORK}/release/last-release.txt recorded LIMIT_COUNT 1)
git(rev-parse v${version}^{commit})
set(tagged ${git_output})
git(rev-parse HEAD^)
set(parent ${git_output})
git(diff --name-only HEAD^ HEAD)
set(changed ${git_output})
git(status --porcelain)
set(left ${git_output})
foreach(fact IN ITEMS "recorded;${release_commit};the commit recorded"
                      "tagged;${release_commit};the commit tagged v${version}"
                      "parent;${release_commit};the commit before the record"
                      "changed;release/last-release.txt;the files the record's commit changes"
                      "left;;uncommitted changes afterwards")
  list(GET fact 0 name)
  list(GET fact 1 expected)
  list(GET fact 2 what)
  if(NOT "${${name}}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: expected '${expected}', got '${${name}}'")
  endif()
endforeach()
message(STATUS "release ${version}: commit ${release_commit} recorded, "
               "tagged v${version}")
