# Run by cpack after it has made each archive (CPACK_POST_BUILD_SCRIPTS):
# makes it again from the same files in byte order of their paths, since
# cpack enters them in the order the file system lists a folder. Files only:
# a folder's entry would carry the builder's umask. cpack then copies the
# archive to its place and writes its checksum.

# The files, by their path in the archive: under the package's folder.
get_filename_component(top "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY)
file(GLOB_RECURSE paths RELATIVE "${top}" LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_DIRECTORY}/*")
list(SORT paths)
list(JOIN paths "\n" listing)
file(WRITE "${top}/archive-files.txt" "${listing}\n")

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.zip$")
    set(create cf "${package}" --format=zip)
  elseif(package MATCHES "\\.tar\\.gz$")
    set(create czf "${package}" --format=gnutar)
  else()
    message(FATAL_ERROR "no reproducible form for ${package}")
  endif()
  file(REMOVE "${package}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E tar ${create}
            "--files-from=${top}/archive-files.txt"
    WORKING_DIRECTORY "${top}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot make ${package} again (${status})")
  endif()
endforeach()
