#!/bin/sh
# Runs the shell commands that the docs give for a route (FOLDER/commands.sh,
# as docs_files.cmake wrote them) in a copy of FOLDER, with `prefix` the
# install's PREFIX, its library folder LIBDIR in the place of $prefix/lib
# (GNUInstallDirs may name it lib64), and `c++` CXX with this build's FLAGS
# (a sanitized library needs its runtime in the program too), every pedantic
# warning an error. The program they build, PROGRAM in the copy, must then
# print what the docs say (EXPECTED); it runs with LIBDIR as
# LD_LIBRARY_PATH where LIBRARY_PATH is "yes", else as it was built.
#   commands.sh FOLDER PREFIX LIBDIR WORK_DIR CXX FLAGS PROGRAM LIBRARY_PATH
#               EXPECTED
set -eu
folder=$1 prefix=$2 libdir=$3 work=$4 cxx=$5 flags=$6 program=$7
library_path=$8 expected=$9
rm -rf "$work"
mkdir -p "$work/bin"
cp -R "$folder/." "$work"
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

PATH=$work/bin:$PATH prefix=$prefix sh -exc \
  "$(sed "s|\$prefix/lib/|$libdir/|g" commands.sh)"
if [ "$library_path" = yes ]; then
  LD_LIBRARY_PATH=$libdir "./$program" >got.txt
else
  "./$program" >got.txt
fi
diff -u "$expected" got.txt
