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
  -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4 -DCMAKE_PROJECT_INCLUDE=/tmp/jdmarker-noinline.cmake
# FreeType with what the embedded fonts need only: TrueType outlines (the sfnt tables and the
# bytecode hinter), Windows FNT bitmap fonts and the anti-aliasing rasterizer. Every other font
# format, the auto-hinter, the signed-distance renderer, compressed and variable fonts, Mac
# resource forks and glyph names stay out of the download.
freetype_config="$(deps_source_folder freetype)/include/freetype/config"
cat >"$freetype_config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, winfnt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
for option in FT_CONFIG_OPTION_USE_LZW FT_CONFIG_OPTION_USE_ZLIB FT_CONFIG_OPTION_POSTSCRIPT_NAMES \
  FT_CONFIG_OPTION_ADOBE_GLYPH_LIST FT_CONFIG_OPTION_MAC_FONTS FT_CONFIG_OPTION_INCREMENTAL \
  FT_CONFIG_OPTION_SVG TT_CONFIG_OPTION_POSTSCRIPT_NAMES TT_CONFIG_OPTION_GX_VAR_SUPPORT \
  TT_CONFIG_OPTION_BDF; do
  grep -q "^#define $option\b" "$freetype_config/ftoption.h" ||
    deps_fail "FreeType's ftoption.h has no $option to turn off"
  sed -i "s|^#define $option\b|/* #undef $option */|" "$freetype_config/ftoption.h"
done
deps_build freetype emcmake cmake -- "${deps_freetype_options[@]}"
deps_finish
