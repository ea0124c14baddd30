# Options every target of this project is built with, applied target by target.

# Standard C++ without compiler extensions, and the warnings we keep clean of.
function(league_target_options target)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /permissive-)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  endif()
  # Clang writes DWARF 5 by default, in forms that valgrind before 3.20 cannot
  # read (it gives up on the whole program). DWARF 4 serves valgrind and every
  # debugger; the flag sets the version only and turns no debug information on.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang"
     AND CMAKE_CXX_COMPILER_FRONTEND_VARIANT STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fdebug-default-version=4)
  endif()
endfunction()

option(LEAGUE_STATIC_RUNTIME
       "Link the C++ runtime into executables (always on for MinGW)" ON)

# Links the compiler's runtime into an executable. On MinGW this is what lets
# the .exe start on a Windows machine that has none of MinGW's DLLs; with GCC
# elsewhere it spares the dynamic loader the shared C++ runtime at start-up.
function(league_static_runtime target)
  if(MINGW)
    target_link_options(${target} PRIVATE -static)
  elseif(LEAGUE_STATIC_RUNTIME AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
