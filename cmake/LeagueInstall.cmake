# Install rules of the library, included from league/CMakeLists.txt: the
# headers, the library, a CMake package (find_package(league) gives
# league::league) and a pkg-config file, league.pc.

set(league_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/league)
install(TARGETS league EXPORT leagueTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/league.h
              ${CMAKE_CURRENT_BINARY_DIR}/include/league/league_export.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/league)
install(EXPORT leagueTargets NAMESPACE league::
        DESTINATION ${league_package_dir})

include(CMakePackageConfigHelpers)
configure_package_config_file(
  ${PROJECT_SOURCE_DIR}/cmake/leagueConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/leagueConfig.cmake
  INSTALL_DESTINATION ${league_package_dir})
write_basic_package_version_file(
  ${CMAKE_CURRENT_BINARY_DIR}/leagueConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/leagueConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/leagueConfigVersion.cmake
        DESTINATION ${league_package_dir})

# league.pc finds its prefix from its own place (${pcfiledir}), so an install
# moved elsewhere, or unpacked from an archive, still works.
set(league_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(league_pc_prefix "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH league_pc_prefix "/root/${league_pc_dir}" "/root")
  string(REGEX REPLACE "/$" "" league_pc_prefix
                       "\${pcfiledir}/${league_pc_prefix}")
endif()
foreach(dir IN ITEMS INCLUDEDIR LIBDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(league_pc_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(league_pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
if(league_type STREQUAL "STATIC_LIBRARY")
  set(league_pc_cflags " -DLEAGUE_STATIC_DEFINE")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/league.pc.in
               ${CMAKE_CURRENT_BINARY_DIR}/league.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/league.pc
        DESTINATION ${league_pc_dir})
