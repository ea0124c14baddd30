# Writes the files that the docs show for the tests to build, as they stand:
# each fenced block right after a line "<!-- a test takes this block as
# <path> -->" of a page (README, then USING) becomes OUT/<path>. A folder
# that gets no app.cpp of its own gets the README's (the block it takes as
# app.cpp), the program of every route. Fails where a page has no such
# block, or a path comes twice.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${OUT}")
set(marker "\n<!-- a test takes this block as ([^ \n]+) -->\n```[a-z]*\n")
set(written "")
foreach(page IN ITEMS "${README}" "${USING}")
  file(READ "${page}" text)
  string(REPLACE "\r\n" "\n" text "${text}")  # a checkout's CR LF, on Windows
  set(found 0)
  while(text MATCHES "${marker}")
    set(path "${CMAKE_MATCH_1}")
    string(FIND "${text}" "${CMAKE_MATCH_0}" start)
    string(LENGTH "${CMAKE_MATCH_0}" length)
    math(EXPR start "${start} + ${length}")
    string(SUBSTRING "${text}" ${start} -1 text)
    string(FIND "${text}" "\n```\n" end)
    if(end EQUAL -1)
      message(FATAL_ERROR "${page}: the block taken as ${path} has no end")
    endif()
    math(EXPR end "${end} + 1")  # its last line feed
    string(SUBSTRING "${text}" 0 ${end} block)
    string(SUBSTRING "${text}" ${end} -1 text)
    if(path IN_LIST written)
      message(FATAL_ERROR "${page}: a second block taken as ${path}")
    endif()
    list(APPEND written "${path}")
    file(WRITE "${OUT}/${path}" "${block}")
    message(STATUS "${OUT}/${path}: from ${page}")
    math(EXPR found "${found} + 1")
  endwhile()
  if(found EQUAL 0)
    message(FATAL_ERROR "${page} has no block marked <!-- a test takes this "
                        "block as <path> -->")
  endif()
endforeach()

if(NOT "app.cpp" IN_LIST written)
  message(FATAL_ERROR "no page gives app.cpp, the README's program")
endif()
foreach(path IN LISTS written)
  cmake_path(GET path PARENT_PATH folder)
  if(folder AND NOT EXISTS "${OUT}/${folder}/app.cpp")
    file(COPY_FILE "${OUT}/app.cpp" "${OUT}/${folder}/app.cpp")
  endif()
endforeach()
