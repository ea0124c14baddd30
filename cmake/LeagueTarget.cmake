# league_target(<target> [SHARED_RUNTIME]): builds a program or library of
# this project as all of ours are built. Applied target by target, so that a
# project that takes the library in gets none of it.
#
# SHARED_RUNTIME: the program links a shared library of C++ that is not ours
# (Google Benchmark), so it keeps the shared C++ runtime.

function(league_target target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SHARED_RUNTIME" "" "")
  get_target_property(type ${target} TYPE)

  # Standard C++20 without compiler extensions, whatever a target asks of its
  # callers (the library asks only C++17 of them), and the warnings we keep
  # clean of: with GCC and Clang, besides the usual ones, those that report
  # what MSVC reports at /W4 (shadowed names, narrowing and sign-changing
  # conversions).
  target_compile_features(${target} PRIVATE cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /permissive-)
  else()
    target_compile_options(
      ${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                        -Wsign-conversion)
    # The same source gives the same bytes wherever it is built: no path of
    # the machine reaches an object (__FILE__, debug information). A Debug
    # build keeps its paths, so that a debugger finds the sources.
    target_compile_options(
      ${target}
      PRIVATE
        "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>")
  endif()
  # Nor does the time of its link reach a Windows image.
  if(MINGW)
    target_link_options(${target} PRIVATE "LINKER:--no-insert-timestamp")
  endif()
  # Clang writes DWARF 5 by default, in forms that valgrind before 3.20 cannot
  # read (it gives up on the whole program). DWARF 4 serves valgrind and every
  # debugger; the flag sets the version only and turns no debug information on.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang"
     AND CMAKE_CXX_COMPILER_FRONTEND_VARIANT STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fdebug-default-version=4)
  endif()
  # A fuzzing build instruments all of its code, so that the fuzzer sees the
  # coverage of the library it drives and the sanitizers check it.
  if(LEAGUE_FUZZ)
    target_compile_options(
      ${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()

  # The compiler's runtime linked in. On MinGW this is what lets a .exe (and
  # libleague.dll) start on a Windows machine that has none of MinGW's DLLs.
  # With GCC elsewhere it spares the dynamic loader the shared C++ runtime at
  # a program's start; but not beside a shared library that loads the shared
  # runtime anyway (a shared libleague, or what SHARED_RUNTIME says the
  # program links): a second, static copy would split it in two.
  if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY)$" AND NOT arg_SHARED_RUNTIME)
    if(MINGW)
      target_link_options(${target} PRIVATE -static)
    elseif(LEAGUE_STATIC_RUNTIME AND NOT BUILD_SHARED_LIBS
           AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
    endif()
  endif()

  # Every program of ours, for the coverage report to read.
  if(type STREQUAL "EXECUTABLE")
    set_property(GLOBAL APPEND PROPERTY LEAGUE_PROGRAMS ${target})
  endif()

  # Windows finds a program's DLLs beside it: the DLLs of this project that
  # the program links (a shared libleague) are copied into its folder after
  # each link.
  if(WIN32 AND BUILD_SHARED_LIBS AND type STREQUAL "EXECUTABLE")
    add_custom_command(
      TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different
              $<TARGET_RUNTIME_DLLS:${target}> $<TARGET_FILE_DIR:${target}>
      COMMAND_EXPAND_LISTS)
  endif()
endfunction()
