#!/usr/bin/env bash
# Installs the Debian packages Corvuline needs, when they are missing. With no option: what
# building and running the program need (./run.sh). --package adds what making the Debian
# package needs, --windows the Windows cross build, --web the web build and its tests in a
# headless browser (with the tests' node modules, from tests/web/package-lock.json); --tests adds
# all of them and everything the tests use (./test.sh); --with-clang adds clang for the fuzzers.
set -euo pipefail

# Building the program and running it on X11.
build_packages=(
  build-essential cmake pkg-config
  libfreetype-dev libjpeg62-turbo-dev
  libxcb1-dev libxcb-shm0-dev libxcb-xkb-dev libxcb-randr0-dev libxkbcommon-x11-dev
  libxcb-xtest0-dev
)
# Making the Debian package: its dependencies and its compressed manual page.
package_packages=(dpkg-dev man-db)
# The tests: the SDL adapter (corvuline-sdl) and its Wayland test, GoogleTest and Google
# Benchmark, the X end-to-end tools, the window-manager and start-up comparisons, the input storm
# and memcheck session, and the package checks.
test_packages=(
  libsdl2-dev libx11-dev libwayland-dev
  googletest libgtest-dev libbenchmark-dev
  xvfb xdotool x11-utils imagemagick python3 python3-pil
  openbox feh x11-xserver-utils python3-xlib valgrind
  libegl-mesa0 sway grim wtype
  desktop-file-utils appstream lintian
)
# The Windows build (cross compiler, libjpeg-turbo's SIMD, the installer and its checks) and its
# tests under Wine; scripts/windows-deps.sh fetches sources with dpkg-dev's dpkg-source.
windows_packages=(g++-mingw-w64-x86-64 nasm nsis zip icoutils wine wine64)
# The web build (Emscripten; scripts/web-deps.sh fetches sources with dpkg-dev's dpkg-source),
# its icons (Pillow) and its tests (Node.js and Chromium, driven by puppeteer-core).
web_packages=(emscripten dpkg-dev python3 python3-pil nodejs chromium)
clang_packages=(clang libclang-rt-14-dev)

packages=("${build_packages[@]}")
web=false
for option in "$@"; do
  case "$option" in
    --package) packages+=("${package_packages[@]}") ;;
    --tests)
      packages+=("${package_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}")
      web=true
      ;;
    --windows) packages+=("${windows_packages[@]}") ;;
    --web) web=true ;;
    --with-clang) packages+=("${clang_packages[@]}") ;;
    *) echo "usage: $0 [--package] [--windows] [--web] [--tests] [--with-clang]" >&2; exit 2 ;;
  esac
done
if $web; then
  packages+=("${web_packages[@]}")
  # Debian's npm, unless Node.js came with an npm of its own.
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [[ $(id -u) -ne 0 ]]; then sudo=sudo; else sudo=; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The web tests' node modules, exactly as locked; nothing downloads a browser.
web_tests=$(dirname "$0")/../tests/web
if $web && [[ ! "$web_tests/node_modules/.package-lock.json" -nt "$web_tests/package-lock.json" ]]; then
  echo "Installing the web tests' node modules"
  npm ci --prefix "$web_tests" --ignore-scripts --no-audit --no-fund
fi
