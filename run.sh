#!/usr/bin/env bash
# Builds Corvuline (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCORVULINE_TESTS=OFF -DCORVULINE_BENCH=OFF >/dev/null
cmake --build build --target corvuline -j"$(nproc)"
exec build/corvuline
