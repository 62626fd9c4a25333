#!/usr/bin/env bash
# Builds the Windows libjpeg-turbo and FreeType that the Windows build links statically, from
# Debian's own source packages (Debian's patches applied), with the mingw-w64 cross compiler:
#
#   scripts/windows-deps.sh [folder]      (default: build/windows-deps)
#
# The result is <folder>/lib/libjpeg.a, <folder>/lib/libfreetype.a and their headers under
# <folder>/include. Nothing happens when the folder already holds a finished build. Fetching and
# building are shared with the web build (scripts/debian-source-deps.sh).
set -euo pipefail
repository=$(cd "$(dirname "$0")/.." && pwd)
deps_name=windows-deps
source "$repository/scripts/debian-source-deps.sh"
deps_begin "${1:-$repository/build/windows-deps}" || exit 0
deps_fetch_sources

cross_cmake=(cmake -DCMAKE_TOOLCHAIN_FILE="$repository/cmake/toolchains/mingw-w64-x86_64.cmake")
deps_build libjpeg-turbo "${cross_cmake[@]}" -- "${deps_libjpeg_options[@]}" \
  -DCMAKE_ASM_NASM_COMPILER=nasm
deps_build freetype "${cross_cmake[@]}" -- "${deps_freetype_options[@]}"
deps_finish
