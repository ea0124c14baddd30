# GoogleTest for the unit tests, and league_add_gtest() to make one of them:
# the installed package when there is one, else a pinned release built from
# source, or a local source tree (FETCHCONTENT_SOURCE_DIR_GTEST), as
# docs/development.md says.
include(FetchContent)
set(league_googletest_url
    https://github.com/google/googletest/archive/refs/tags/v1.14.0.tar.gz)
FetchContent_Declare(
  GTest URL ${league_googletest_url}
  URL_HASH SHA256=8ad598c73ad796e0d8280b082cebd82a630d73e73cd3c70057938a6501bba5d7
  FIND_PACKAGE_ARGS)

# FetchContent retries a download that cannot reach its host for a minute
# and a half, then names no way on. Where the download is the only way left
# (find_package, which FetchContent tries first, finds nothing), one byte of
# it tells at once whether it can work.
if(NOT FETCHCONTENT_SOURCE_DIR_GTEST AND NOT FETCHCONTENT_FULLY_DISCONNECTED)
  find_package(GTest QUIET)
  if(NOT GTest_FOUND)
    file(DOWNLOAD ${league_googletest_url} RANGE_END 0 INACTIVITY_TIMEOUT 20
         STATUS status)
    if(NOT status MATCHES "^0;")
      # A user who turned the search off may well have GoogleTest installed:
      # installing it is then no way on.
      set(why "not installed")
      set(way "install it (Debian, Ubuntu: apt-get install libgtest-dev)")
      if(CMAKE_DISABLE_FIND_PACKAGE_GTest)
        set(why "not looked for (CMAKE_DISABLE_FIND_PACKAGE_GTest is on)")
        string(CONCAT way "if it is installed, take it: "
               "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=OFF; else ${way}")
      endif()
      message(FATAL_ERROR
        "The tests need GoogleTest, which is ${why} and could not be "
        "downloaded from ${league_googletest_url} (${status}). Either:\n"
        "  - ${way};\n"
        "  - build it from a source tree you have (Debian, Ubuntu: "
        "apt-get install googletest):\n"
        "    -DFETCHCONTENT_SOURCE_DIR_GTEST=/usr/src/googletest\n"
        "  - or build without the tests: -DLEAGUE_BUILD_TESTS=OFF")
    endif()
  endif()
endif()

# In a function, so that these settings stay in its scope: GoogleTest is
# always a static library here, whatever BUILD_SHARED_LIBS says (only
# libleague is meant to be shared), it links the shared C runtime, as its
# own instructions advise for MSVC, so a Visual Studio build has one, and
# clang-tidy leaves its sources alone.
function(league_fetch_googletest)
  set(BUILD_SHARED_LIBS OFF)
  set(CMAKE_CXX_CLANG_TIDY "")
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  FetchContent_MakeAvailable(GTest)
endfunction()
league_fetch_googletest()

include(GoogleTest)

# Makes `target` a GoogleTest program of this project and registers each of
# its tests with CTest, labelled `label` (the kind of test: unit, property).
# A parameterised test is named by its case alone, not by its value again.
# Discovery runs the program, under wine for a Windows build, whose first
# start can take a while.
function(league_add_gtest target label)
  target_link_libraries(${target} PRIVATE GTest::gtest_main)
  league_target(${target})
  league_no_analyzer(${target})
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${label})
endfunction()
