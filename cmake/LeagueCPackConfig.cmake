# Read by cpack before it installs and packs (CPACK_PROJECT_CONFIG_FILE): the
# time that stands in every archive, so that the same commit gives the same
# bytes whenever and wherever it is packed. It is, the first that gives one:
#   - SOURCE_DATE_EPOCH, when the caller sets it;
#   - cmake/commit-time.txt, where git archive has written the commit's time
#     (a source export has no repository to ask);
#   - the time of the last commit, when the source is a git checkout of its
#     own;
#   - else 2000-01-01, with a warning: such an archive cannot match a
#     release's bytes.
# It reaches the entries' times, the gzip header and the PE header that strip
# rewrites in a Windows program. Times are written in UTC: a ZIP entry holds
# a local time.

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(source "${CPACK_LEAGUE_SOURCE_DIR}")
  file(STRINGS "${source}/cmake/commit-time.txt" epoch LIMIT_COUNT 1)
  if(NOT epoch MATCHES "^[0-9]+$")
    set(epoch "")
    find_package(Git QUIET)
    if(GIT_FOUND)
      # Only the source's own repository: an export unpacked inside another
      # checkout must not take that one's time.
      execute_process(
        COMMAND "${GIT_EXECUTABLE}" -C "${source}" rev-parse --show-toplevel
        OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      file(REAL_PATH "${source}" real_source)
      if(top)
        file(REAL_PATH "${top}" top)
      endif()
      if(top STREQUAL real_source)
        execute_process(
          COMMAND "${GIT_EXECUTABLE}" -C "${source}" log -1 --format=%ct
          OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      endif()
    endif()
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    set(epoch 946684800)  # 2000-01-01 00:00:00 UTC
    message(WARNING
      "No time for the archive's entries: ${source} is neither a git "
      "checkout nor a git archive export, and SOURCE_DATE_EPOCH is not set. "
      "They are dated 2000-01-01, so the archive will not match a release "
      "of the same commit byte for byte; set SOURCE_DATE_EPOCH to the "
      "commit's time (git log -1 --format=%ct) for that.")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
set(ENV{TZ} UTC)
