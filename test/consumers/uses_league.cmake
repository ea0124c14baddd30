# uses_league(<source> <library>): the outside program uses_league, built
# from <source> and linked with <library> alone, and its test, the same in
# every outside project: a C++17 program, which the library must not raise
# to C++20, clean of every pedantic warning in it and in the library's
# header (included as its own, not as a system header), that must write
# exactly "Lions Bears" and a line feed.
enable_testing()
function(uses_league source library)
  add_executable(uses_league ${source})
  target_link_libraries(uses_league PRIVATE ${library})
  set_target_properties(uses_league PROPERTIES CXX_STANDARD 17
                                               CXX_STANDARD_REQUIRED ON
                                               CXX_EXTENSIONS OFF
                                               NO_SYSTEM_FROM_IMPORTED ON)
  if(NOT MSVC)
    target_compile_options(
      uses_league PRIVATE -Wall -Wextra -Wpedantic -Werror
                          $<$<CXX_COMPILER_ID:Clang>:-Wc++20-extensions>)
  endif()
  add_test(NAME uses_league.runs COMMAND uses_league)
  set_tests_properties(uses_league.runs PROPERTIES PASS_REGULAR_EXPRESSION
                                                   "^Lions Bears\n$")
endfunction()
