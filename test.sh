#!/usr/bin/env bash
# Builds Corvuline and every test (installing what is missing) and runs them all: the normal
# build, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, and a short run
# of each fuzzer where clang is available.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --with-clang
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVULINE_TESTS=ON -DCORVULINE_BENCH=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCORVULINE_SANITIZE=ON -DCORVULINE_BENCH=OFF
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

if command -v clang++ >/dev/null; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORVULINE_FUZZ=ON -DCORVULINE_TESTS=OFF -DCORVULINE_BENCH=OFF
  cmake --build build-fuzz -j"$jobs" --target corvuline_fuzz_picture_load corvuline_fuzz_jpeg_decode
  for fuzzer in build-fuzz/fuzz/corvuline_fuzz_*; do
    [[ -x "$fuzzer" ]] || continue
    echo "Fuzzing $(basename "$fuzzer") for ${CORVULINE_FUZZ_SECONDS:-30} s"
    "$fuzzer" -max_total_time="${CORVULINE_FUZZ_SECONDS:-30}" -rss_limit_mb=2048 \
      -print_final_stats=0 >"build-fuzz/$(basename "$fuzzer").log" 2>&1 ||
      { tail -50 "build-fuzz/$(basename "$fuzzer").log"; exit 1; }
  done
fi
echo "All tests passed."
