# What an outside project's program, app, is held to here beyond building:
# included at the end of the project's project(app) call
# (CMAKE_PROJECT_app_INCLUDE), this checks at the end of the project's
# configure what the project took in, and gives it the test app.prints:
# app must print exactly the contents of EXPECTED (expect_output.cmake);
# a subproject's gets app.installs_nothing too (below).
# The other settings, given when configuring:
#   MODULE          this build's LEAGUE_MODULE: the library offers
#                   league::module where it is ON, and only there
#   CXX17           ON where app includes the header: app is then C++17,
#                   which the library must not raise to C++20, and the
#                   header is its own, not a system header, whose warnings
#                   a compiler silences (every program here makes every
#                   pedantic warning an error); cxx17.cpp, built into app,
#                   includes it first and alone
#   LEAGUE_VERSION  where the project found the package: the version that
#                   a caller written against its major version asks for
#                   (<major>.0), which the package must satisfy
#   SUBPROJECT      ON where the project took the library's source in with
#                   its defaults: that project must get the library and
#                   nothing else (below), and a library of its own that
#                   links league::league exports into its build tree
if(SUBPROJECT)
  # A project that tests itself with CTest's switch on: that is its own
  # affair, and must not turn on the library's tests. GoogleTest cannot be
  # found here: the library must not look for it.
  set(BUILD_TESTING ON CACHE BOOL "")
  set(CMAKE_DISABLE_FIND_PACKAGE_GTest ON)
  # The project's own, such as the options it was configured with.
  get_cmake_property(league_cache_before CACHE_VARIABLES)
endif()
enable_testing()
cmake_language(DEFER CALL league_caller_checks)

function(league_caller_checks)
  if(NOT MSVC)
    target_compile_options(app PRIVATE -Wall -Wextra -Wpedantic -Werror)
  endif()
  if(CXX17)
    set_target_properties(app PROPERTIES CXX_STANDARD 17
                                         CXX_STANDARD_REQUIRED ON
                                         CXX_EXTENSIONS OFF
                                         NO_SYSTEM_FROM_IMPORTED ON)
    target_compile_options(app PRIVATE
                           $<$<CXX_COMPILER_ID:Clang>:-Wc++20-extensions>)
    target_sources(app PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/cxx17.cpp)
  endif()

  set(offered OFF)
  if(TARGET league::module)
    set(offered ON)
  endif()
  if(NOT offered STREQUAL MODULE)
    message(FATAL_ERROR "the library offers league::module: ${offered}; "
                        "the build that made it has the module: ${MODULE}")
  endif()

  if(DEFINED LEAGUE_VERSION)
    find_package(league ${LEAGUE_VERSION} CONFIG REQUIRED)
  endif()

  if(SUBPROJECT)
    # What the library brought: the targets and tests of every folder it
    # added, and the cache entries of its own it added. Wanted: the library
    # (and its module where this build has one: this project's CMake and
    # compiler are this build's) and the switches that the docs name for a
    # parent.
    set(brought "")
    set(dirs ${league_SOURCE_DIR})
    while(dirs)
      list(POP_FRONT dirs dir)
      get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
      get_directory_property(tests DIRECTORY ${dir} TESTS)
      get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
      list(APPEND brought ${targets} ${tests})
      list(APPEND dirs ${subdirs})
    endwhile()
    get_cmake_property(cache CACHE_VARIABLES)
    list(REMOVE_ITEM cache ${league_cache_before})
    list(FILTER cache INCLUDE REGEX "^LEAGUE_")
    list(SORT cache)
    list(APPEND brought ${cache})
    set(wanted league)
    if(MODULE)
      list(APPEND wanted league_module)
    endif()
    list(APPEND wanted LEAGUE_BUILD_DEMO LEAGUE_BUILD_TESTS LEAGUE_INSTALL
         LEAGUE_MODULE)
    if(NOT brought STREQUAL wanted)
      message(FATAL_ERROR "the library brought [${brought}], not [${wanted}]")
    endif()

    add_library(clubs INTERFACE)
    target_link_libraries(clubs INTERFACE league::league)
    export(TARGETS clubs NAMESPACE app:: FILE appTargets.cmake)

    # An install of this project installs nothing of the library's.
    add_test(NAME app.installs_nothing
             COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR}
                     --config $<CONFIG> --prefix ${PROJECT_BINARY_DIR}/prefix)
    set_tests_properties(app.installs_nothing PROPERTIES
                         FAIL_REGULAR_EXPRESSION "-- (Installing|Up-to-date):")
  endif()

  add_test(NAME app.prints
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:app>
                   -DEXPECTED=${EXPECTED}
                   -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/expect_output.cmake)
endfunction()
