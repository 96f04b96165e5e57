#!/usr/bin/env bash
# Builds everything below the pages (core, store, payload, page rules, the
# three tools and their tests) for 64-bit Windows with MinGW-w64 into
# build-windows/, runs the tests under Wine and checks that the Windows tools
# make the same catalogue bytes and the same e-mail text as the Linux build.
#   scripts/windows-check.sh [linux-build-folder]     (default: build)
# The Linux build folder must hold zelvo-catalog, zelvo-mail and zelvo-decode.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
linux_build="$(cd "${1:-build}" && pwd)"
out="$root/build-windows"
jobs=$(nproc 2>/dev/null || echo 2)
started=$SECONDS

# CLI11 and nlohmann-json are header-only: a folder holding only them, so
# that the cross compiler never sees the build machine's /usr/include.
headers="$out/header-only"
mkdir -p "$headers"
ln -sfn /usr/include/CLI "$headers/CLI"
ln -sfn /usr/include/nlohmann "$headers/nlohmann"

# One Wine prefix for the whole run (the build runs zelvo-catalog in it too),
# quiet, without the Mono and Gecko installers it would offer.
export WINEPREFIX="$out/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=$(command -v wine || command -v wine64)
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$wine" wineboot --init >/dev/null 2>&1
fi

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/x86_64-w64-mingw32.cmake" \
  -DZELVO_QT_FREE_ONLY=ON -DZELVO_WERROR=ON -DZELVO_BUILD_TESTS=ON \
  -DZELVO_BUILD_BENCH=OFF -DZELVO_BUILD_FUZZ_REPLAY=OFF \
  -DZELVO_HEADER_ONLY_INCLUDE="$headers" -DZELVO_GTEST_SOURCE_DIR=/usr/src/googletest \
  "${launcher[@]}" >"$out/configure.log" || { cat "$out/configure.log"; exit 1; }

# Every warning fails the build (-Werror); the log shows any that slipped by.
if ! cmake --build "$out" -j "$jobs" >"$out/build.log" 2>&1; then
  grep -v '^\[' "$out/build.log" >&2
  exit 1
fi
if grep -q 'warning:' "$out/build.log"; then
  echo "windows-check: the build printed warnings" >&2
  exit 1
fi


echo "== built for Windows in $((SECONDS - started)) s; the Qt-free tests under Wine =="
tests=(core_tests store_tests payload_tests application_tests dialogs_core_tests
       decode_tests catalog_tool_tests tools_tests harden_tests)
logs="$out/test-logs"
rm -rf "$logs" && mkdir -p "$logs"
run_one() {
  local name=$1 exe
  exe=$(find "$out/tests" -name "$name.exe" | head -1)
  if "$wine" "$exe" --gtest_brief=1 >"$logs/$name.log" 2>&1; then
    local skipped
    skipped=$(tr -d '\r' <"$logs/$name.log" | sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\{0,1\}\.$/\1/p')
    echo "passed: $name (${skipped:-0} skipped)"
  else
    echo "FAILED: $name"; cat "$logs/$name.log"; return 1
  fi
}
export -f run_one
export out wine logs
printf '%s\n' "${tests[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'

echo "== tests done at $((SECONDS - started)) s; the tools' round trip, Windows against Linux =="
# Under Wine the build machine's files are on drive Z: (a bare "/work/..."
# would read as a Windows-style option).
trip="$out/round-trip"
rm -rf "$trip" && mkdir -p "$trip"
json="$root/data/sample-catalog.json"
prefs="$root/fuzz/corpus/preferences_loader/saved.prefs"
linux_tool() { "$linux_build/tools/$1/zelvo-$1" "${@:2}"; }
windows_tool() { "$wine" "$out/tools/$1/zelvo-$1.exe" "${@:2}"; }
linux_tool catalog build "$json" -o "$trip/linux.data"
windows_tool catalog build "Z:$json" -o "Z:$trip/windows.data"
cmp "$trip/linux.data" "$trip/windows.data"
linux_tool catalog dump "$trip/linux.data" >"$trip/linux-dump.json"
windows_tool catalog dump "Z:$trip/windows.data" >"$trip/windows-dump.json"
cmp "$trip/linux-dump.json" "$trip/windows-dump.json"
for clock in 1700000000 1765843200; do
  linux_tool mail --prefs "$prefs" --catalog "$trip/linux.data" --time "$clock" \
    >"$trip/linux-$clock.txt"
  windows_tool mail --prefs "Z:$prefs" --catalog "Z:$trip/windows.data" --time "$clock" \
    >"$trip/windows-$clock.txt"
  cmp "$trip/linux-$clock.txt" "$trip/windows-$clock.txt"
  linux_tool decode --strict <"$trip/linux-$clock.txt" >"$trip/linux-$clock.json"
  windows_tool decode --strict <"$trip/windows-$clock.txt" >"$trip/windows-$clock.json"
  cmp "$trip/linux-$clock.json" "$trip/windows-$clock.json"
done
echo "the same catalogue bytes, catalogue JSON, e-mail texts and decoded orders on both builds"
echo "== the Windows pass took $((SECONDS - started)) s =="
