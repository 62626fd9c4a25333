#!/usr/bin/env bash
# Installs the Debian packages Corvuline needs to build, run and test, when they are missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libx11-dev libfreetype-dev libjpeg62-turbo-dev
  libxcb1-dev libxcb-shm0-dev libxcb-xkb-dev libxcb-icccm4-dev libxcb-ewmh-dev
  libxkbcommon-x11-dev libxcb-xrm-dev
  googletest libgtest-dev libbenchmark-dev
  xvfb xdotool x11-utils imagemagick python3 python3-pil
  dpkg-dev desktop-file-utils appstream lintian man-db
  openbox feh x11-xserver-utils python3-xlib valgrind
  libwayland-dev libegl-mesa0 sway grim wtype
  # The Windows build (cross compiler, libjpeg-turbo's SIMD, the installer and its checks) and
  # its tests under Wine; scripts/windows-deps.sh fetches sources with dpkg-dev's dpkg-source.
  g++-mingw-w64-x86-64 nasm nsis zip icoutils wine wine64
)
if [[ "${1:-}" == "--with-clang" ]]; then
  packages+=(clang libclang-rt-14-dev)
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
