#!/usr/bin/env bash
# Installs what running needs, builds the program, the tools and the sample
# catalogue (no tests, benchmarks or fuzz replays), and starts the program in
# its run folder with the sample catalogue beside it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELVO_BUILD_TESTS=OFF -DZELVO_BUILD_BENCH=OFF -DZELVO_BUILD_FUZZ_REPLAY=OFF >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" \
  --target zelvo-online zelvo-catalog zelvo-decode zelvo-mail sample_catalog

run_dir="${ZELVO_RUN_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/zelvo-online}"
mkdir -p "$run_dir"
sample="build/data/ZELVO On Line.data"
catalog="$run_dir/ZELVO On Line.data"
# The hash of the copy run.sh made last: a catalogue that still has it is an
# unchanged earlier sample and gets the new one; any other is the user's own.
hash_file="$run_dir/.sample-catalog.sha256"
current_hash() { sha256sum <"$1" | cut -d' ' -f1; }
if [ ! -e "$catalog" ] ||
  { [ -f "$hash_file" ] && [ "$(current_hash "$catalog")" = "$(cat "$hash_file")" ]; }; then
  cp "$sample" "$catalog"
  current_hash "$catalog" >"$hash_file"
fi
cd "$run_dir"
exec "$OLDPWD/build/src/main/zelvo-online" "$@"
