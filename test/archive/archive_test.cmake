# Makes the release archive with cpack, as a user would in a build folder,
# and checks it: its SHA-256 stands beside it, it holds exactly the files of
# an install, in byte order of their paths, under one folder named
# CPACK_PACKAGE_FILE_NAME.
#   CPACK, CPACK_CONFIG   cpack and the build's CPackConfig.cmake
#   CONFIG                the configuration, for a multi-config build
#   WORK_DIR              scratch folder, emptied first; the archive's
#                         top folder is left there as WORK_DIR/package
#   INSTALLED             an install of the same build
cmake_minimum_required(VERSION 3.25)

include("${CPACK_CONFIG}")  # CPACK_GENERATOR, CPACK_PACKAGE_FILE_NAME
file(REMOVE_RECURSE "${WORK_DIR}")
if(CONFIG)
  set(config_option -C "${CONFIG}")
endif()
execute_process(COMMAND "${CPACK}" --config "${CPACK_CONFIG}" ${config_option}
                        -B "${WORK_DIR}"
                OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack -G ${CPACK_GENERATOR} failed (${status}):\n${out}")
endif()

# The archive as cpack names it.
if(NOT out MATCHES "package: ([^\n]+) generated")
  message(FATAL_ERROR "cpack named no package:\n${out}")
endif()
set(archive "${CMAKE_MATCH_1}")
get_filename_component(archive_name "${archive}" NAME)
message(STATUS "${archive_name}")
if(NOT archive_name MATCHES "^${CPACK_PACKAGE_FILE_NAME}\\.")
  message(SEND_ERROR "${archive_name} is not named ${CPACK_PACKAGE_FILE_NAME}")
endif()

# The checksum file, in the form `sha256sum -c` reads.
file(SHA256 "${archive}" sha256)
file(READ "${archive}.sha256" checksum_line)
if(NOT checksum_line STREQUAL "${sha256}  ${archive_name}\n")
  message(SEND_ERROR "${archive_name}.sha256 holds [${checksum_line}], "
                     "not the archive's SHA-256 ${sha256}")
endif()

# Entries in byte order of their paths, whatever order the folders list in.
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${archive}"
                OUTPUT_VARIABLE entries)
string(REGEX REPLACE "\n$" "" entries "${entries}")
string(REPLACE "\n" ";" entries "${entries}")
set(sorted ${entries})
list(SORT sorted)
if(NOT entries STREQUAL sorted)
  message(SEND_ERROR "the archive's entries are not in order: [${entries}]")
endif()

file(ARCHIVE_EXTRACT INPUT "${archive}" DESTINATION "${WORK_DIR}/unpacked")
file(GLOB top RELATIVE "${WORK_DIR}/unpacked" "${WORK_DIR}/unpacked/*")
if(NOT top STREQUAL CPACK_PACKAGE_FILE_NAME)
  message(FATAL_ERROR "the archive's top level holds [${top}], not "
                      "${CPACK_PACKAGE_FILE_NAME} alone")
endif()
set(top "${WORK_DIR}/package")
file(RENAME "${WORK_DIR}/unpacked/${CPACK_PACKAGE_FILE_NAME}" "${top}")

file(GLOB_RECURSE archived RELATIVE "${top}" "${top}/*")
file(GLOB_RECURSE installed RELATIVE "${INSTALLED}" "${INSTALLED}/*")
list(SORT archived)
list(SORT installed)
if(NOT archived STREQUAL installed)
  message(SEND_ERROR "the archive holds [${archived}]\n"
                     "an install holds [${installed}]")
endif()

