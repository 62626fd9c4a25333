#!/usr/bin/env bash
# Builds the WebAssembly libjpeg-turbo and FreeType that the web build links, from Debian's own
# source packages (Debian's patches applied), with Emscripten (emcmake):
#
#   scripts/web-deps.sh [folder]      (default: build/web-deps)
#
# The result is <folder>/lib/libjpeg.a, <folder>/lib/libfreetype.a and their headers under
# <folder>/include. Nothing happens when the folder already holds a finished build. Fetching and
# building are shared with the Windows build (scripts/debian-source-deps.sh).
set -euo pipefail
repository=$(cd "$(dirname "$0")/.." && pwd)
deps_name=web-deps
source "$repository/scripts/debian-source-deps.sh"
# Debian's Emscripten tools are node scripts whose modules live there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
command -v emcmake >/dev/null || deps_fail "emcmake not found: install Debian's emscripten"
deps_begin "${1:-$repository/build/web-deps}" || exit 0
deps_fetch_sources

# No SIMD for WebAssembly. CMake's type-size checks misread Emscripten's output (a size_t of 9
# bytes, then "Cannot determine word size"), so the sizes of wasm32 are given.
deps_build libjpeg-turbo emcmake cmake -- "${deps_libjpeg_options[@]}" -DWITH_SIMD=OFF \
  -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4
# FreeType with the modules the embedded fonts need only: TrueType outlines (the sfnt tables and
# the bytecode hinter), Windows FNT bitmap fonts and the anti-aliasing rasterizer. Every other
# font format, the auto-hinter and the signed-distance renderer stay out of the download.
cat >"$(deps_source_folder freetype)/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, winfnt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
deps_build freetype emcmake cmake -- "${deps_freetype_options[@]}"
deps_finish
