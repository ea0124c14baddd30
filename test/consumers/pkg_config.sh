#!/bin/sh
# Builds the outside program (main.cpp, as app.cpp) with the README's
# pkg-config commands, as they stand but for the install's PREFIX and its
# library folder LIBDIR (which GNUInstallDirs may have named lib64), and
# runs it: it must write "Lions Bears" and a line feed. `c++` there is CXX
# with this build's FLAGS (a sanitized library needs its runtime in the
# program too), every pedantic warning an error.
#   pkg_config.sh README PREFIX LIBDIR WORK_DIR CXX FLAGS
set -eu
readme=$1 prefix=$2 libdir=$3 work=$4 cxx=$5 flags=$6
rm -rf "$work"
mkdir -p "$work/bin"
cp "$(dirname "$0")/main.cpp" "$work/app.cpp"
printf '#!/bin/sh\nexec %s %s -Wall -Wextra -Wpedantic -Werror "$@"\n' \
  "$cxx" "$flags" >"$work/bin/c++"
chmod +x "$work/bin/c++"
cd "$work"

# A caller's own language standard must stand, and the header must be the
# caller's own, not a system header, whose warnings a compiler silences.
cflags=$(PKG_CONFIG_PATH=$libdir/pkgconfig pkg-config --cflags league)
case $cflags in *-std=* | *-isystem*)
  echo "league.pc names a language standard or a system header: $cflags" >&2
  exit 1
esac

# The shell block after the README's marker line.
commands=$(awk '/^<!-- a test runs/ { marked = 1 }
                marked && /^```/ { if (block) exit; block = 1; next }
                block' "$readme")
PATH=$work/bin:$PATH sh -exc "$(echo "$commands" |
  sed -e "s|/opt/league/lib/|$libdir/|g" -e "s|/opt/league|$prefix|g")"
printf 'Lions Bears\n' >expected.txt
LD_LIBRARY_PATH=$libdir ./app >got.txt
diff -u expected.txt got.txt
