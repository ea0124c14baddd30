# GoogleTest for the test programs: the installed package by default, or built
# from source when LEAGUE_GTEST_SOURCE_DIR names a GoogleTest tree (a cross
# build needs that, since installed libraries are built for the host, and so
# does a build against another standard library).
set(LEAGUE_GTEST_SOURCE_DIR "" CACHE PATH
    "GoogleTest source tree to build instead of using the installed package")

# GoogleTest built here is always static, whatever BUILD_SHARED_LIBS says:
# only libleague is meant to be shared. (A function, so that the setting
# stays in its scope.)
function(league_add_googletest source_dir)
  set(BUILD_SHARED_LIBS OFF)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory("${source_dir}" "${CMAKE_BINARY_DIR}/_deps/googletest"
                   EXCLUDE_FROM_ALL)
endfunction()

if(LEAGUE_GTEST_SOURCE_DIR)
  league_add_googletest("${LEAGUE_GTEST_SOURCE_DIR}")
else()
  find_package(GTest REQUIRED)
endif()

include(GoogleTest)

# Makes `target` a GoogleTest program of this project and registers each of
# its tests with CTest. Discovery runs the program, under wine for a Windows
# build, whose first start can take a while.
function(league_add_gtest target)
  target_link_libraries(${target} PRIVATE GTest::gtest_main)
  league_target_options(${target})
  league_static_runtime(${target})
  league_copy_runtime_dlls(${target})
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120)
endfunction()
