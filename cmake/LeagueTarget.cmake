# league_target(<target>): builds a program or library of this project as all
# of ours are built. Applied target by target, so that a project that takes
# the library in gets none of it.

function(league_target target)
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

  if(MINGW)
    # Nor does the time of its link reach a Windows image.
    target_link_options(${target} PRIVATE "LINKER:--no-insert-timestamp")
    # The compiler's runtime linked in: what lets a .exe (and libleague.dll)
    # start on a Windows machine that has none of MinGW's DLLs.
    if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY)$")
      target_link_options(${target} PRIVATE -static)
    endif()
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

# league_no_analyzer(<target>): where the build runs clang-tidy, it checks
# the sources of <target>, a GoogleTest or Google Benchmark program, without
# the Clang Static Analyzer, which cannot follow a test's or a benchmark's
# body to its end (.clang-tidy says why).
function(league_no_analyzer target)
  if(CMAKE_CXX_CLANG_TIDY)
    set_target_properties(
      ${target} PROPERTIES CXX_CLANG_TIDY
                           "${CMAKE_CXX_CLANG_TIDY};--checks=-clang-analyzer-*")
  endif()
endfunction()
