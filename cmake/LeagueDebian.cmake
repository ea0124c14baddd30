# The Debian packages (LEAGUE_DEBIAN), which cpack makes from the install's
# three components:
#   libleague1     (runtime)      libleague.so.1 and the file it links to
#   libleague-dev  (development)  the headers, libleague.so, the CMake
#                                 package and league.pc; depends on
#                                 libleague1 of the same version
#   league-demo    (demo)         the demo and its manual page
# each with /usr/share/doc/<package>/copyright, made from LICENSE, and
# changelog.gz, made from CHANGELOG.md. Their dependencies on other
# packages are dpkg-shlibdeps's, computed when cpack runs
# (LeagueCPackConfig.cmake), from the folder debian/ of the build, which this
# file lays out as Debian's own tools would: libleague1's shlibs there gives
# the demo, as any program linked to libleague.so.1, its dependency on
# libleague1.

if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr" OR NOT BUILD_SHARED_LIBS)
  message(FATAL_ERROR
    "LEAGUE_DEBIAN lays out packages that install under /usr with a shared "
    "libleague: configure with -DCMAKE_INSTALL_PREFIX=/usr "
    "-DBUILD_SHARED_LIBS=ON, as the preset deb does (this build has "
    "CMAKE_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX} and BUILD_SHARED_LIBS "
    "'${BUILD_SHARED_LIBS}').")
endif()

set(league_deb_dir ${PROJECT_BINARY_DIR}/debian)
set(league_runtime_package libleague${PROJECT_VERSION_MAJOR})
set(league_components runtime development demo)
set(league_packages ${league_runtime_package} libleague-dev league-demo)

# The copyright file in Debian's machine-readable form, from LICENSE: its
# copyright line, and its text as the licence Debian calls Expat.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
if(NOT license MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.+)\n$")
  message(FATAL_ERROR "LICENSE is not the MIT licence as the copyright file "
                      "expects it: its name, a copyright line, its text")
endif()
set(holder "${CMAKE_MATCH_1}")
string(REPLACE "\n\n" "\n.\n" text "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " text "${text}")
file(WRITE ${league_deb_dir}/copyright "\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}

Files: *
Copyright: ${holder}
License: Expat

License: Expat
 ${text}
")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md)

# The changelog: each release section of CHANGELOG.md as an entry, its items
# as Debian's, signed by the maintainer on the release's day. The packages'
# version is the newest release's.
file(READ ${PROJECT_SOURCE_DIR}/CHANGELOG.md changes)
string(REGEX MATCHALL "\n## [^\n]*" headings "${changes}")
if(NOT headings MATCHES "^\n## ${PROJECT_VERSION} ")
  message(FATAL_ERROR "CHANGELOG.md's newest release is not "
                      "${PROJECT_VERSION}, the project's version: give it "
                      "its section, above the others")
endif()
set(changelog "")
foreach(heading IN LISTS headings)
  if(NOT heading MATCHES "^\n## ([0-9][^ ]*) \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
    string(STRIP "${heading}" heading)
    message(FATAL_ERROR "CHANGELOG.md: a release's heading reads "
                        "'## <version> (<year>-<month>-<day>)', not "
                        "'${heading}'")
  endif()
  set(version ${CMAKE_MATCH_1})
  execute_process(COMMAND date --utc --rfc-email --date ${CMAKE_MATCH_2}
                  OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  # The section's items: from its heading to the next one.
  string(FIND "${changes}" "${heading}" start)
  string(LENGTH "${heading}" length)
  math(EXPR start "${start} + ${length}")
  string(SUBSTRING "${changes}" ${start} -1 items)
  string(REGEX REPLACE "\n## .*" "" items "${items}")
  string(STRIP "${items}" items)
  string(REGEX REPLACE "\n  " "\n    " items "${items}")
  string(REGEX REPLACE "(^|\n)- " "\\1  * " items "${items}")
  string(APPEND changelog "\
${PROJECT_NAME} (${version}) unstable; urgency=medium

${items}

 -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${date}

")
endforeach()
string(STRIP "${changelog}" changelog)
file(WRITE ${league_deb_dir}/changelog "${changelog}\n")
# Compressed as Debian asks, with no name or time in the file.
execute_process(COMMAND gzip -9n INPUT_FILE ${league_deb_dir}/changelog
                OUTPUT_FILE ${league_deb_dir}/changelog.gz
                COMMAND_ERROR_IS_FATAL ANY)

foreach(component package IN ZIP_LISTS league_components league_packages)
  install(FILES ${league_deb_dir}/copyright ${league_deb_dir}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}
          COMPONENT ${component})
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/libleague-dev
        COMPONENT development)

# libleague1's control files: its shlibs, which gives a program linked to
# libleague.so.<major> its dependency (the library keeps its ABI within a
# major version, so any later version serves), and the trigger that has
# ldconfig run once dpkg is done, in place of maintainer scripts. They stand
# in the package's folder under debian/, where dpkg-shlibdeps finds the
# shlibs of a package being built; debian/control, empty, is what it
# expects to find there too.
set(league_control ${league_deb_dir}/${league_runtime_package}/DEBIAN)
file(WRITE ${league_control}/shlibs "libleague ${PROJECT_VERSION_MAJOR} \
${league_runtime_package} (>= ${PROJECT_VERSION})\n")
file(WRITE ${league_control}/triggers "activate-noawait ldconfig\n")
file(WRITE ${league_deb_dir}/control "")
# For LeagueCPackConfig.cmake: the binary of each component whose
# dependencies dpkg-shlibdeps computes, and the folder where it finds
# libleague.so.<major> for the demo.
file(GENERATE OUTPUT ${league_deb_dir}/binaries.cmake CONTENT "\
set(league_deb_runtime [[$<TARGET_FILE:league>]])
set(league_deb_demo [[$<TARGET_FILE:league-demo>]])
set(league_deb_library_dir [[$<TARGET_FILE_DIR:league>]])
")

set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/LeagueDebianFolders.cmake)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${league_components})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_LEAGUE_BUILD_DIR ${PROJECT_BINARY_DIR})
execute_process(COMMAND dpkg --print-architecture
                OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_DEBIAN_PACKAGE_SOURCE ${PROJECT_NAME})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
# Each package's description opens with its own synopsis, not the project's.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(league_about "\
The league library models a sports league: its teams, their wins, matches
recorded between two teams, and a ranking of the teams by wins.")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${league_runtime_package})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${league_control}/shlibs
                                               ${league_control}/triggers)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "sports league model library
${league_about}

This package holds the shared library, libleague.so.${PROJECT_VERSION_MAJOR}.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libleague-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "\
sports league model library - development files
${league_about}

This package holds what a C++ program needs to build with the library: its
headers, the libleague.so link, the CMake package (find_package(league)
gives the target league::league) and league.pc for pkg-config.")

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME league-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_DEMO_DESCRIPTION "\
demo of the sports league model library
${league_about}

This package holds the demo league-demo, which builds one sample league,
records one match in it, and prints the league and its ranking.")
