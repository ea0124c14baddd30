# league_install(): the install rules of the project.
#
#   league_install(LIBRARY <target> HEADERS <file>... [PROGRAMS <target>...]
#                  DOCS <file>... VERSION <x.y.z> DESCRIPTION <text>)
#
# Installs the library with its headers (under include/league/), a CMake
# package (find_package(league) gives league::league), a pkg-config file
# (league.pc), the programs and the docs. The docs go to the top of a Windows
# install, where a user who unpacks the archive looks first, and elsewhere
# where the system keeps docs.

include(CMakePackageConfigHelpers)

function(league_install)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "LIBRARY;VERSION;DESCRIPTION"
                        "HEADERS;PROGRAMS;DOCS")
  set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/league)
  set(work_dir ${CMAKE_CURRENT_BINARY_DIR}/league_install)

  install(TARGETS ${arg_LIBRARY} EXPORT leagueTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${arg_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/league)
  install(EXPORT leagueTargets NAMESPACE league:: DESTINATION ${package_dir})
  if(arg_PROGRAMS)
    install(TARGETS ${arg_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
  if(WIN32)
    install(FILES ${arg_DOCS} DESTINATION .)
  else()
    install(FILES ${arg_DOCS} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  endif()

  configure_package_config_file(
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/leagueConfig.cmake.in
    ${work_dir}/leagueConfig.cmake INSTALL_DESTINATION ${package_dir})
  write_basic_package_version_file(
    ${work_dir}/leagueConfigVersion.cmake VERSION ${arg_VERSION}
    COMPATIBILITY SameMajorVersion)
  install(FILES ${work_dir}/leagueConfig.cmake
                ${work_dir}/leagueConfigVersion.cmake
          DESTINATION ${package_dir})

  # league.pc finds its prefix from its own place (${pcfiledir}), so an
  # install moved elsewhere, or unpacked from an archive, still works.
  set(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    set(pc_prefix "${CMAKE_INSTALL_PREFIX}")
  else()
    file(RELATIVE_PATH up "/root/${pc_dir}" "/root")
    string(REGEX REPLACE "/$" "" pc_prefix "\${pcfiledir}/${up}")
  endif()
  foreach(dir IN ITEMS INCLUDEDIR LIBDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
      set(pc_${dir} "${CMAKE_INSTALL_${dir}}")
    else()
      set(pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
    endif()
  endforeach()
  get_target_property(type ${arg_LIBRARY} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    set(pc_cflags " -DLEAGUE_STATIC_DEFINE")
  endif()
  set(pc_version ${arg_VERSION})
  set(pc_description ${arg_DESCRIPTION})
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/league.pc.in
                 ${work_dir}/league.pc @ONLY)
  install(FILES ${work_dir}/league.pc DESTINATION ${pc_dir})
endfunction()
