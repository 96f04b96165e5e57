#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test
# (and reads the running program's pages over AT-SPI under Xvfb);
# then builds and runs the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer (leaks count as failures) in a separate folder.
# Both passes replay the fuzz corpus and the inputs that once failed through
# each fuzz entry point (the FuzzReplay.* tests; no libFuzzer needed).
# Last, everything below the pages is built for Windows with MinGW-w64 and its
# tests and the tools' round trip run under Wine (scripts/windows-check.sh).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh test

jobs=$(nproc 2>/dev/null || echo 2)

echo "== build and test =="
# Every part on, whatever ./run.sh left in the cache.
# The optimised build without debug information, the sanitizer build with
# line tables only: debug information is a third to a half of the compile
# time, and the sanitizers' reports need only the lines.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVO_WERROR=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
  -DZELVO_BUILD_TESTS=ON -DZELVO_BUILD_BENCH=ON -DZELVO_BUILD_FUZZ_REPLAY=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== the pages read over AT-SPI, as a screen reader does =="
./scripts/atspi-smoke.sh build

echo "== packages =="
./scripts/package.sh build

echo "== build and test under the sanitizers =="
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELVO_WERROR=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DCMAKE_C_FLAGS_DEBUG="-g1" \
  -DZELVO_SANITIZE=ON -DZELVO_BUILD_TESTS=ON -DZELVO_BUILD_BENCH=OFF -DZELVO_BUILD_FUZZ_REPLAY=ON
cmake --build build-sanitize -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

echo "== the Qt-free part built for Windows and tested under Wine =="
./scripts/windows-check.sh build
