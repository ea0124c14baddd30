# Read by cpack before it installs and packs (CPACK_PROJECT_CONFIG_FILE): the
# time that stands in every archive, so that the same commit gives the same
# bytes whenever and wherever it is packed. It is SOURCE_DATE_EPOCH when the
# caller sets it; else the time of the source's last commit when the source
# is a git checkout; else 2000-01-01. It reaches the entries' times, the gzip
# header and the PE header that strip rewrites in a Windows program. Times
# are written in UTC: a ZIP entry holds a local time.

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch 946684800)  # 2000-01-01 00:00:00 UTC
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(
      COMMAND "${GIT_EXECUTABLE}" -C "${CPACK_LEAGUE_SOURCE_DIR}" log -1
              --format=%ct
      OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
      set(epoch ${commit_time})
    endif()
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
set(ENV{TZ} UTC)
