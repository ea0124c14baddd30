# GoogleTest for the unit tests, and league_add_gtest() to make one of them.
#
# The installed package is used when it is found. Otherwise FetchContent
# builds a pinned release from source. A local source tree stands in for the
# download with CMake's own settings:
#   -DFETCHCONTENT_SOURCE_DIR_GOOGLETEST=/usr/src/googletest
#   -DFETCHCONTENT_FULLY_DISCONNECTED=ON
# and -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON builds from source even where a
# package is installed (it is built for the host's compiler and standard
# library, which a cross build or a libc++ build cannot link).

find_package(GTest QUIET)
if(NOT GTest_FOUND)
  include(FetchContent)
  if(POLICY CMP0135)
    cmake_policy(SET CMP0135 NEW)  # extracted files get the time of extraction
  endif()
  FetchContent_Declare(
    googletest
    URL https://github.com/google/googletest/archive/refs/tags/v1.14.0.tar.gz
    URL_HASH
      SHA256=8ad598c73ad796e0d8280b082cebd82a630d73e73cd3c70057938a6501bba5d7)
  # In a function, so that these settings stay in its scope: GoogleTest is
  # always a static library here, whatever BUILD_SHARED_LIBS says (only
  # libleague is meant to be shared), and it links the shared C runtime, as
  # its own instructions advise for MSVC, so a Visual Studio build has one.
  function(league_fetch_googletest)
    set(BUILD_SHARED_LIBS OFF)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    FetchContent_MakeAvailable(googletest)
  endfunction()
  league_fetch_googletest()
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
