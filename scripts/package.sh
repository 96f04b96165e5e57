#!/usr/bin/env bash
# Makes the Debian packages (zelvo-online, zelvo-vendor-tools) and a .tar.gz
# of the installed tree into <build folder>/packages, then checks both .deb
# files with lintian (any E: line fails).
#   scripts/package.sh [BUILD_DIR] [-- extra cmake options, e.g. -DZELVO_CATALOG_JSON=my.json]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-package}"
shift || true
[ "${1:-}" = "--" ] && shift
./scripts/install-deps.sh test

# A folder configured already (test.sh's build) is packaged as it stands.
if [ ! -f "$build/CMakeCache.txt" ] || [ $# -gt 0 ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZELVO_BUILD_TESTS=OFF -DZELVO_BUILD_BENCH=OFF -DZELVO_BUILD_FUZZ_REPLAY=OFF "$@" >/dev/null
fi
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)"
(cd "$build" && cpack -B "$PWD/packages" >/dev/null)

status=0
for deb in "$build"/packages/*.deb; do
  echo "$deb"
  dpkg-deb --field "$deb" Package Version Depends | sed 's/^/  /'
  report=$(lintian --tag-display-limit 0 "$deb" || true)
  [ -n "$report" ] && echo "$report" | sed 's/^/  /'
  if echo "$report" | grep -q '^E:'; then status=1; fi
done
ls "$build"/packages/*.tar.gz
exit $status
