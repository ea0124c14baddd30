# Run by cpack once it has installed what the Debian packages hold, before
# it packs them (CPACK_PRE_BUILD_SCRIPTS, cmake/LeagueDebian.cmake): gives
# each folder the mode 755, which a package carries for each folder it
# makes. The install made them with mkdir, which the user's umask cuts: 077
# would give folders that no one else can read, such as
# /usr/share/doc/<package>.
execute_process(COMMAND find "${CPACK_TEMPORARY_DIRECTORY}" -type d
                             -exec chmod 755 {} +
                COMMAND_ERROR_IS_FATAL ANY)
