#!/usr/bin/env bash
# Builds Corvuline (installing what building and running it need) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
exec build/release/corvuline
