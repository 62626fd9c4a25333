#!/usr/bin/env bash
# Builds Corvuline and every test (installing what is missing) and runs them all: the normal
# build, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, the Windows build
# (cross-built with mingw-w64) with its tests under Wine, the web build with its tests in headless
# Chromium, and a short run of each fuzzer where clang is available. Each build has its own folder under build/.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --tests --with-clang
jobs=$(nproc)

cmake --preset dev
cmake --build --preset dev -j"$jobs"
ctest --preset dev -j"$jobs"

cmake --preset asan
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"

# The first configure also builds the Windows libjpeg-turbo and FreeType into
# build/windows-deps/ (scripts/windows-deps.sh); later ones find them there.
cmake --preset windows
cmake --build --preset windows -j"$jobs"
ctest --preset windows -j"$jobs"

# The first configure also builds the web libjpeg-turbo and FreeType with Emscripten into
# build/web-deps/ (scripts/web-deps.sh). The web tests compare the site's pixels with the dev
# build's in-memory display (tests/web/reference/), built above.
cmake --preset web
cmake --build --preset web -j"$jobs"
ctest --preset web -j"$jobs"

if command -v clang++ >/dev/null; then
  CC=clang CXX=clang++ cmake --preset fuzz
  cmake --build --preset fuzz -j"$jobs"
  # Each fuzzer starts from the seed corpus of fuzz/corpus/<name>/ and adds what it finds to
  # build/fuzz/corpus/<name>/; a failing input is written to build/fuzz/.
  for fuzzer in build/fuzz/fuzz/corvuline_fuzz_*; do
    [[ -x "$fuzzer" ]] || continue
    name=$(basename "$fuzzer")
    mkdir -p "build/fuzz/corpus/${name#corvuline_fuzz_}"
    echo "Fuzzing $name for ${CORVULINE_FUZZ_SECONDS:-30} s"
    "$fuzzer" -max_total_time="${CORVULINE_FUZZ_SECONDS:-30}" -rss_limit_mb=2048 \
      -print_final_stats=0 -artifact_prefix=build/fuzz/ \
      "build/fuzz/corpus/${name#corvuline_fuzz_}" "fuzz/corpus/${name#corvuline_fuzz_}" \
      >"build/fuzz/$name.log" 2>&1 || { tail -50 "build/fuzz/$name.log"; exit 1; }
  done
fi
echo "All tests passed."
