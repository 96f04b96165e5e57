#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in its run folder
# with the sample catalogue beside it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)"

run_dir="${ZELVO_RUN_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/zelvo-online}"
mkdir -p "$run_dir"
if [ -f "build/data/ZELVO On Line.data" ]; then
  cp "build/data/ZELVO On Line.data" "$run_dir/"
fi
cd "$run_dir"
exec "$OLDPWD/build/src/main/zelvo-online" "$@"
