# Read by cpack before it installs and packs (CPACK_PROJECT_CONFIG_FILE): the
# one time that stands in every archive (its entries, the gzip header, the PE
# header that strip rewrites), so that the same commit gives the same bytes
# whenever and wherever it is packed; in UTC, since a ZIP entry holds a
# local time. The caller's SOURCE_DATE_EPOCH, else the commit's time.

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(source "${CPACK_LEAGUE_SOURCE_DIR}")
  # A source export has no repository to ask: git archive has written the
  # commit's time into this file.
  file(STRINGS "${source}/cmake/commit-time.txt" epoch LIMIT_COUNT 1)
  if(NOT epoch MATCHES "^[0-9]+$")
    # Only the source's own repository: with --git-dir, git never searches
    # upward, so an export unpacked inside another checkout does not take
    # that one's time.
    execute_process(
      COMMAND git "--git-dir=${source}/.git" log -1 --format=%ct
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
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

