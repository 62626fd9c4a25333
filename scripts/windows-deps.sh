#!/usr/bin/env bash
# Builds the Windows libjpeg-turbo and FreeType that the Windows build links statically, from
# Debian's own source packages (Debian's patches applied), with the mingw-w64 cross compiler:
#
#   scripts/windows-deps.sh [folder]      (default: build/windows-deps)
#
# The result is <folder>/lib/libjpeg.a, <folder>/lib/libfreetype.a and their headers under
# <folder>/include. Nothing happens when the folder already holds a finished build. The source
# packages are fetched through a sources list of the build's own (deb-src lines made from the
# machine's Debian deb lines) with apt's -o options, so the machine's apt configuration is
# neither read for sources nor changed.
set -euo pipefail
repository=$(cd "$(dirname "$0")/.." && pwd)
prefix=${1:-$repository/build/windows-deps}
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)
stamp="$prefix/built"
if [[ -f "$stamp" ]]; then
  exit 0
fi

work="$prefix/work"
toolchain="$repository/cmake/toolchains/mingw-w64-x86_64.cmake"
jobs=$(nproc)
# A run that failed after fetching the sources fetches them again only if they are not there.
rm -rf "$work/build-"*
mkdir -p "$work/apt/parts" "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
cd "$work"

# Prints a deb822 deb-src stanza for every Debian "deb" source the machine uses: the stanzas of
# /etc/apt/sources.list.d/*.sources and the one-line entries of sources.list and *.list.
debian_source_stanzas() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$file" ]] || continue
    # Stanzas are separated by blank lines; keep those of type deb on a Debian archive.
    awk 'BEGIN { RS = ""; FS = "\n" }
         {
           deb = 0; debian = 0
           for (i = 1; i <= NF; i++) {
             if ($i ~ /^Types:/ && $i ~ /[ \t]deb([ \t]|$)/) deb = 1
             if ($i ~ /^URIs:/ && $i ~ /debian/) debian = 1
           }
           if (deb && debian) {
             for (i = 1; i <= NF; i++) print ($i ~ /^Types:/ ? "Types: deb-src" : $i)
             print ""
           }
         }' "$file"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$file" ]] || continue
    # deb [options] uri suite components...
    awk '$1 == "deb" && /debian/ {
           i = 2; signed = ""
           if ($2 ~ /^\[/) {
             for (; i <= NF; i++) {
               if ($i ~ /^\[?signed-by=/) { signed = $i; sub(/^\[?signed-by=/, "", signed); sub(/\]$/, "", signed) }
               if ($i ~ /\]$/) { i++; break }
             }
           }
           printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $i, $(i + 1)
           for (j = i + 2; j <= NF; j++) printf " %s", $j
           printf "\n"
           if (signed != "") printf "Signed-By: %s\n", signed
           printf "\n"
         }' "$file"
  done
}
debian_source_stanzas >"$work/apt/parts/debian-src.sources"
if ! grep -q '^Types: deb-src' "$work/apt/parts/debian-src.sources"; then
  echo "windows-deps: no Debian package source found in /etc/apt to fetch sources from" >&2
  exit 1
fi

apt_options=(
  -o "Dir::Etc::SourceList=/dev/null"
  -o "Dir::Etc::SourceParts=$work/apt/parts"
  -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::Cache=$work/apt/cache"
)
if [[ ! -f "$work/src/fetched" ]]; then
  echo "windows-deps: fetching the source packages of libjpeg-turbo and freetype"
  rm -rf "$work/src" && mkdir "$work/src"
  apt-get "${apt_options[@]}" -qq update
  (cd "$work/src" && apt-get "${apt_options[@]}" -qq source libjpeg-turbo freetype >"$work/source.log" 2>&1) ||
    { cat "$work/source.log" >&2; exit 1; }
  touch "$work/src/fetched"
  echo "windows-deps: sources fetched and unpacked (${SECONDS} s)"
fi

source_folder() {
  local folder
  folder=$(find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-*" | head -n 1)
  [[ -n "$folder" ]] || { echo "windows-deps: no unpacked source of $1" >&2; exit 1; }
  echo "$folder"
}

cross_build() {
  local name=$1 source=$2
  shift 2
  echo "windows-deps: building $name for Windows"
  cmake -S "$source" -B "$work/build-$name" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR="$prefix/lib" \
    -DCMAKE_INSTALL_INCLUDEDIR="$prefix/include" "$@" >"$work/$name.log" 2>&1 &&
    cmake --build "$work/build-$name" -j"$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 ||
    { tail -40 "$work/$name.log" >&2; exit 1; }
  echo "windows-deps: $name built (${SECONDS} s so far)"
}

cross_build libjpeg-turbo "$(source_folder libjpeg-turbo)" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF \
  -DCMAKE_ASM_NASM_COMPILER=nasm
# The embedded fonts need none of FreeType's optional compression or shaping libraries.
cross_build freetype "$(source_folder freetype)" \
  -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON

for library in libjpeg.a libfreetype.a; do
  [[ -f "$prefix/lib/$library" ]] || { echo "windows-deps: $library was not built" >&2; exit 1; }
done
# Keep the versions for the record; the sources and build trees are no longer needed.
(cd "$work/src" && ls -d */) | tr -d / >"$prefix/versions"
rm -rf "$work"
touch "$stamp"
echo "windows-deps: done ($(tr '\n' ' ' <"$prefix/versions"))"
