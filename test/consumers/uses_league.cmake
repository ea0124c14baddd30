# The outside program and its test, the same in every outside project: it
# must write exactly "Lions Bears" and a line feed.
enable_testing()
add_executable(uses_league ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(uses_league PRIVATE league::league)
add_test(NAME uses_league.runs COMMAND uses_league)
set_tests_properties(uses_league.runs PROPERTIES PASS_REGULAR_EXPRESSION
                                                 "^Lions Bears\n$")
