# The CMake package league: league::league, and league::module where it was
# built. The module's targets have a file of their own, read only by CMake
# 3.28 or newer: older CMake cannot read a target with a file set of C++
# modules, and must still find league::league in a package that has one.
include(${CMAKE_CURRENT_LIST_DIR}/leagueTargets.cmake)
if(CMAKE_VERSION VERSION_GREATER_EQUAL 3.28
   AND EXISTS ${CMAKE_CURRENT_LIST_DIR}/leagueModuleTargets.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/leagueModuleTargets.cmake)
  # The caller's build compiles the module's interface; Clang imports it
  # only into sources built with the same standard and CXX_EXTENSIONS,
  # which CMake takes from this target, not from the caller's defaults:
  # give it those defaults (a standard below C++20 would not build it).
  if(TARGET league::module AND DEFINED CMAKE_CXX_EXTENSIONS)
    set_property(TARGET league::module
                 PROPERTY CXX_EXTENSIONS ${CMAKE_CXX_EXTENSIONS})
  endif()
  if(TARGET league::module AND CMAKE_CXX_STANDARD GREATER 20)
    set_property(TARGET league::module
                 PROPERTY CXX_STANDARD ${CMAKE_CXX_STANDARD})
  endif()
endif()
