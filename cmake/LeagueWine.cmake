# A Windows build made on another system runs its programs under wine, each
# build with a wine prefix of its own: CMAKE_CROSSCOMPILING_EMULATOR becomes
# <build>/wine-run.sh, unless the toolchain or the user has named one.
if(NOT (CMAKE_CROSSCOMPILING AND WIN32) OR CMAKE_CROSSCOMPILING_EMULATOR)
  return()
endif()
set(LEAGUE_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine)
# Executable whatever the template's mode, which a checkout or an export may
# not keep.
configure_file(
  ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${PROJECT_BINARY_DIR}/wine-run.sh
  @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run.sh)
