#!/usr/bin/env bash
# Runs our LZW coder (zelvo-lzw) and Debian's "compress -b12" over the same
# 10 MB text and prints both throughputs and their ratio. Each program runs
# several times; the fastest run counts. Our output is checked by decoding it.
#
#   bench/compress_compare.sh [BUILD_DIR] [INPUT_FILE] [RUNS]
#
# BUILD_DIR defaults to ./build (configure with -DCMAKE_BUILD_TYPE=Release or
# RelWithDebInfo for meaningful figures); without INPUT_FILE the benchmarks'
# 10 MB varied text is generated.
set -euo pipefail

build=${1:-build}
input=${2:-}
runs=${3:-5}
lzw="$build/bench/zelvo-lzw"
maketext="$build/bench/zelvo-bench-text"

for tool in "$lzw" "$maketext"; do
  [ -x "$tool" ] || { echo "missing $tool: build the bench targets first" >&2; exit 1; }
done
command -v compress >/dev/null || { echo "missing compress (Debian package ncompress)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -z "$input" ]; then
  input="$work/text"
  "$maketext" 10485760 > "$input"
fi
bytes=$(stat -c %s "$input")

# Nanoseconds one run takes; the output goes to a file so that both programs
# pay for writing it.
elapsed() {
  local out=$1 start end
  shift
  start=$(date +%s%N)
  "$@" < "$input" > "$out"
  end=$(date +%s%N)
  echo $((end - start))
}

# The two programs take turns, so that a busy machine slows both alike; the
# fastest run of each counts.
ours_ns=0
theirs_ns=0
for _ in $(seq "$runs"); do
  t=$(elapsed "$work/ours" "$lzw")
  if [ "$ours_ns" -eq 0 ] || [ "$t" -lt "$ours_ns" ]; then ours_ns=$t; fi
  t=$(elapsed "$work/theirs" compress -b12 -c)
  if [ "$theirs_ns" -eq 0 ] || [ "$t" -lt "$theirs_ns" ]; then theirs_ns=$t; fi
done
ours_size=$(stat -c %s "$work/ours")
theirs_size=$(stat -c %s "$work/theirs")
"$lzw" -d < "$work/ours" | cmp -s - "$input" || { echo "zelvo-lzw output does not decode to the input" >&2; exit 1; }

awk -v bytes="$bytes" -v ours="$ours_ns" -v theirs="$theirs_ns" \
    -v ours_size="$ours_size" -v theirs_size="$theirs_size" 'BEGIN {
  mb = bytes / 1048576
  printf "input:            %d bytes\n", bytes
  printf "zelvo-lzw:        %8.1f MB/s  (%.1f ms, %d bytes out)\n", mb / (ours / 1e9), ours / 1e6, ours_size
  printf "compress -b12 -c: %8.1f MB/s  (%.1f ms, %d bytes out)\n", mb / (theirs / 1e9), theirs / 1e6, theirs_size
  printf "ratio:            %8.2f  (zelvo-lzw throughput / compress throughput)\n", theirs / ours
}'
