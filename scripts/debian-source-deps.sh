# Shared by scripts/windows-deps.sh and scripts/web-deps.sh, which source it: builds libjpeg-turbo
# and FreeType for another target from Debian's own source packages (Debian's patches applied)
# and installs them static into a folder of the build.
#
# The caller sets `deps_name` (for its messages) and calls, in this order:
#   deps_begin <folder>            returns 1 when the folder already holds a finished build
#   deps_fetch_sources             fetches and unpacks both source packages
#   deps_build <name> <configure command...> -- <cmake options...>
#                                   configures the source package <name> with the command (cmake,
#                                   or a wrapper of it such as emcmake cmake), builds, installs
#   deps_finish                    checks the libraries, keeps the versions, removes the sources
#
# The source packages are fetched through a sources list of the build's own (deb-src lines made
# from the machine's Debian deb lines) with apt's -o options, so the machine's apt configuration
# is neither read for sources nor changed.

deps_begin() {
  mkdir -p "$1"
  deps_prefix=$(cd "$1" && pwd)
  deps_stamp="$deps_prefix/built"
  [[ -f "$deps_stamp" ]] && return 1
  deps_work="$deps_prefix/work"
  deps_jobs=$(nproc)
  # A run that failed after fetching the sources fetches them again only if they are not there.
  rm -rf "$deps_work/build-"*
  mkdir -p "$deps_work/apt/parts" "$deps_work/apt/lists/partial" \
    "$deps_work/apt/cache/archives/partial" "$deps_work/src"
  return 0
}

deps_fail() {
  echo "$deps_name: $*" >&2
  exit 1
}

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

deps_fetch_sources() {
  local work=$deps_work
  [[ -f "$work/src/fetched" ]] && return 0
  debian_source_stanzas >"$work/apt/parts/debian-src.sources"
  grep -q '^Types: deb-src' "$work/apt/parts/debian-src.sources" ||
    deps_fail "no Debian package source found in /etc/apt to fetch sources from"
  local apt_options=(
    -o "Dir::Etc::SourceList=/dev/null"
    -o "Dir::Etc::SourceParts=$work/apt/parts"
    -o "Dir::State::Lists=$work/apt/lists"
    -o "Dir::Cache=$work/apt/cache"
  )
  echo "$deps_name: fetching the source packages of libjpeg-turbo and freetype"
  rm -rf "$work/src" && mkdir "$work/src"
  apt-get "${apt_options[@]}" -qq update
  (cd "$work/src" && apt-get "${apt_options[@]}" -qq source libjpeg-turbo freetype \
    >"$work/source.log" 2>&1) || { cat "$work/source.log" >&2; exit 1; }
  touch "$work/src/fetched"
  echo "$deps_name: sources fetched and unpacked (${SECONDS} s)"
}

deps_source_folder() {
  local folder
  folder=$(find "$deps_work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-*" | head -n 1)
  [[ -n "$folder" ]] || deps_fail "no unpacked source of $1"
  echo "$folder"
}

deps_build() {
  local name=$1 configure=() source log
  shift
  while (($#)) && [[ $1 != -- ]]; do
    configure+=("$1")
    shift
  done
  shift
  # A run that stopped after this library was installed does not build it again.
  [[ -f "$deps_work/installed-$name" ]] && return 0
  source=$(deps_source_folder "$name")
  log="$deps_work/$name.log"
  echo "$deps_name: building $name"
  "${configure[@]}" -S "$source" -B "$deps_work/build-$name" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps_prefix" \
    -DCMAKE_INSTALL_LIBDIR="$deps_prefix/lib" -DCMAKE_INSTALL_INCLUDEDIR="$deps_prefix/include" \
    "$@" >"$log" 2>&1 &&
    cmake --build "$deps_work/build-$name" -j"$deps_jobs" >>"$log" 2>&1 &&
    cmake --install "$deps_work/build-$name" >>"$log" 2>&1 ||
    { tail -40 "$log" >&2; exit 1; }
  touch "$deps_work/installed-$name"
  echo "$deps_name: $name built (${SECONDS} s so far)"
}

# FreeType as the embedded fonts need it: none of its optional compression or shaping libraries.
deps_freetype_options=(
  -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BZIP2=ON
  -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON
)
# libjpeg-turbo as a static library with the libjpeg API only.
deps_libjpeg_options=(-DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF)

deps_finish() {
  local library
  for library in libjpeg.a libfreetype.a; do
    [[ -f "$deps_prefix/lib/$library" ]] || deps_fail "$library was not built"
  done
  # Keep the versions for the record; the sources and build trees are no longer needed.
  (cd "$deps_work/src" && ls -d */) | tr -d / >"$deps_prefix/versions"
  rm -rf "$deps_work"
  touch "$deps_stamp"
  echo "$deps_name: done ($(tr '\n' ' ' <"$deps_prefix/versions"))"
}
