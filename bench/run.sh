#!/usr/bin/env bash
# Measures the program and the vendor's tools against the floor this machine
# allows and against the tools a user would pick instead, each reference in
# the same run, and prints one table of ratios (absolute times drift on a
# shared machine; ratios much less so).
#
#   bench/run.sh [BUILD_DIR] [ROUNDS] [decode]
#
# With "decode" as third argument only zelvo-decode's rows are measured.
#
# BUILD_DIR defaults to the clone's build folder, as ./test.sh builds it
# (RelWithDebInfo, with the bench targets). Every figure is a median: whole processes are timed by
# hyperfine in ROUNDS rounds (default 3) that alternate which program goes
# first, in-process figures by Google Benchmark with ROUNDS x 3 repetitions
# interleaved at random. The inputs (catalogues, preferences, text, mailbox)
# are made in a temporary folder and removed at the end.
set -euo pipefail

build=${1:-"$(dirname "$0")/../build"}
rounds=${2:-3}
only=${3:-all}
bench="$build/bench"

missing=()
for tool in "$bench/zelvo-startup-probe" "$bench/zelvo-minimal-dialog" "$bench/zelvo-bench-inputs" \
  "$bench/catalog_load_bench" "$bench/order_page_bench" "$bench/email_page_bench" \
  "$bench/zelvo-lzw" "$bench/zelvo-bench-text" "$bench/zelvo-seen-orders" "$build/tools/decode/zelvo-decode"; do
  [ -x "$tool" ] || missing+=("$tool")
done
[ -f "$build/data/ZELVO On Line.data" ] || missing+=("$build/data/ZELVO On Line.data")
if [ ${#missing[@]} -gt 0 ]; then
  echo "missing: ${missing[*]}" >&2
  echo "build the tree first (./test.sh, or cmake --build $build)" >&2
  exit 1
fi
for command in hyperfine compress /usr/bin/time; do
  command -v "$command" >/dev/null || { echo "missing $command (see scripts/install-deps.sh)" >&2; exit 1; }
done

build=$(cd "$build" && pwd)
bench="$build/bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

note() { printf '%s\n' "$*" >&2; }
# True when the rows of this part are measured: want decode|program
want() { [ "$only" = all ] || [ "$only" = "$1" ]; }

# The median of the numbers on standard input.
median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Whole processes: hf_pair NAME RUNS COMMAND_A COMMAND_B prints the medians of
# both in milliseconds. Commands are run without a shell, from the current
# folder; what they print goes to a file, as a user's redirection would.
hf_pair() {
  local name=$1 runs=$2 a=$3 b=$4 round
  for round in $(seq "$rounds"); do
    local order=(-n A "$a" -n B "$b")
    [ $((round % 2)) -eq 0 ] && order=(-n B "$b" -n A "$a")
    hyperfine -N --style none --warmup 2 --runs "$runs" --output="$work/$name.out" \
      --export-csv "$work/$name.$round.csv" "${order[@]}" >/dev/null 2>"$work/$name.log" || {
      cat "$work/$name.log" >&2
      exit 1
    }
  done
  local which
  for which in A B; do
    cat "$work/$name".*.csv | awk -F, -v n="$which" '$1 == n { print $4 * 1000 }' | median
  done | paste -sd ' '
}

# Peak resident memory in kB, median of five runs: peak_kb COMMAND...
peak_kb() {
  local k
  for k in 1 2 3 4 5; do
    /usr/bin/time -f %M -o "$work/peak" "$@" >"$work/peak.out" 2>/dev/null
    cat "$work/peak"
  done | median
}

# In-process figures: gb_run BINARY [ARGS...] runs a Google Benchmark program
# and keeps its CSV; gb_median NAME prints that benchmark's median real time
# in milliseconds.
gb_run() {
  "$@" --benchmark_repetitions=$((rounds * 3)) --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=csv >"$work/gb.csv" 2>"$work/gb.log" || {
    cat "$work/gb.log" >&2
    exit 1
  }
}
gb_median() {
  awk -F, -v n="\"$1_median\"" '$1 == n {
    scale = $5 == "ns" ? 1e-6 : $5 == "us" ? 1e-3 : $5 == "s" ? 1000 : 1
    print $3 * scale
  }' "$work/gb.csv"
}

ms() { awk -v v="$1" 'BEGIN { printf "%.1f ms", v }'; }
ms3() { awk -v v="$1" 'BEGIN { printf "%.3f ms", v }'; }
mb() { awk -v v="$1" 'BEGIN { printf "%.1f MB", v / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# yes or MISSED for a ratio against a bound: met RATIO le|ge BOUND
met() { awk -v r="$1" -v op="$2" -v g="$3" 'BEGIN { ok = op == "le" ? r <= g : r >= g; print ok ? "yes" : "MISSED" }'; }

rows=()
row() { rows+=("$(printf '| %s | %s | %s | %s | %s | %s |' "$@")"); }

note "inputs in $work"
mkdir "$work/run"
cp "$build/data/ZELVO On Line.data" "$work/run/"
"$bench/zelvo-bench-inputs" prefs "$work/run/ZELVO On Line.prefs"
"$bench/zelvo-bench-inputs" catalog 100000 "$work/catalog-100k.data"
"$bench/zelvo-bench-text" 10485760 >"$work/text-10m"
"$bench/zelvo-bench-inputs" mbox 1000 "$work/mail-1k.mbox"
"$bench/zelvo-bench-inputs" mbox 10000 "$work/mail-10k.mbox"
"$bench/zelvo-bench-inputs" attachments 20 "$work/attach-20m.mbox"
"$bench/zelvo-bench-inputs" attachments 200 "$work/attach-200m.mbox"
"$bench/zelvo-bench-inputs" mail-catalog "$work/mail.data"
# The new files go to disk now rather than while the first figures are taken.
sync

if want program; then
note "start-up and its memory"
(
  cd "$work/run"
  hf_pair startup 30 "'$bench/zelvo-startup-probe'" "'$bench/zelvo-minimal-dialog'" >"$work/startup.ms"
  peak_kb "$bench/zelvo-startup-probe" >"$work/startup.kb"
  peak_kb "$bench/zelvo-minimal-dialog" >"$work/minimal.kb"
)
read -r start_ms minimal_ms <"$work/startup.ms"
start_kb=$(cat "$work/startup.kb")
minimal_kb=$(cat "$work/minimal.kb")
r=$(ratio "$start_ms" "$minimal_ms")
row "start-up to the welcome page shown (offscreen, sample catalogue, preferences file)" \
  "$(ms "$start_ms")" "minimal Qt program: one dialog of 30 widgets, quits at first paint" \
  "$(ms "$minimal_ms")" "${r}×" "≤ 1.2× ($(met "$r" le 1.2))"
r=$(ratio "$start_kb" "$minimal_kb")
row "peak memory of that start-up" "$(mb "$start_kb")" "the same minimal program" \
  "$(mb "$minimal_kb")" "${r}×" "≤ 1.2× ($(met "$r" le 1.2))"

note "catalogue load"
gb_run "$bench/catalog_load_bench" "$work/catalog-100k.data"
load_ms=$(gb_median BM_LoadCatalogFile)
fread_ms=$(gb_median BM_FreadWholeFile)
r=$(ratio "$load_ms" "$fread_ms")
row "catalogue load, 100,000 products ($(($(stat -c %s "$work/catalog-100k.data") / 1000000)) MB)" \
  "$(ms "$load_ms")" "one fread of the same file into a new buffer" "$(ms "$fread_ms")" "${r}×" \
  "≤ 2× ($(met "$r" le 2))"

note "order page"
gb_run "$bench/order_page_bench" --benchmark_filter='BM_OrderPageFirstShown/(100|100000)/'
large_ms=$(gb_median BM_OrderPageFirstShown/100000/manual_time)
small_ms=$(gb_median BM_OrderPageFirstShown/100/manual_time)
r=$(ratio "$large_ms" "$small_ms")
row "order page opening (to first paint), 100,000 products" "$(ms "$large_ms")" \
  "the same page with 100 products" "$(ms "$small_ms")" "${r}×" "≤ 3× ($(met "$r" le 3))"

note "LZW on 10 MB"
times=$(hf_pair lzw 10 "'$bench/zelvo-lzw' '$work/text-10m'" "compress -b12 -c '$work/text-10m'")
read -r lzw_ms compress_ms <<<"$times"
"$bench/zelvo-lzw" "$work/text-10m" | "$bench/zelvo-lzw" -d | cmp -s - "$work/text-10m" ||
  { echo "zelvo-lzw output does not decode to its input" >&2; exit 1; }
r=$(ratio "$compress_ms" "$lzw_ms")
row "LZW encode, 10 MB text, whole process ($(awk -v m="$lzw_ms" 'BEGIN { printf "%.0f", 10.48576 / (m / 1000) }') MB/s)" \
  "$(ms "$lzw_ms")" "Debian's compress -b12 -c, same file" "$(ms "$compress_ms")" "${r}× the speed" \
  "≥ 2× the speed ($(met "$r" ge 2))"

note "e-mail text and page"
gb_run "$bench/email_page_bench"
text_ms=$(gb_median BM_EmailTextLargestRecord/manual_time)
page_ms=$(gb_median BM_EmailPageFirstShown/manual_time)
share=$(awk -v a="$text_ms" -v b="$page_ms" 'BEGIN { printf "%.1f %%", 100 * a / b }')
row "e-mail text build, largest record (3653 bytes)" "$(ms3 "$text_ms")" \
  "the e-mail page's whole opening (to first paint)" "$(ms3 "$page_ms")" "share ${share}" "report"

fi

note "zelvo-decode on 10,000 mails"
times=$(hf_pair decode 5 "'$build/tools/decode/zelvo-decode' '$work/mail-10k.mbox'" \
  "grep -c '{#ZVQ#}' '$work/mail-10k.mbox'")
read -r decode_ms grep_ms <<<"$times"
decoded=$("$build/tools/decode/zelvo-decode" "$work/mail-10k.mbox" | wc -l)
[ "$decoded" -eq 10000 ] || { echo "zelvo-decode found $decoded of 10000 orders" >&2; exit 1; }
peak_1k=$(peak_kb "$build/tools/decode/zelvo-decode" "$work/mail-1k.mbox")
peak_10k=$(peak_kb "$build/tools/decode/zelvo-decode" "$work/mail-10k.mbox")
r=$(ratio "$decode_ms" "$grep_ms")
row "zelvo-decode, mbox of 10,000 generated mails ($(($(stat -c %s "$work/mail-10k.mbox") / 1000000)) MB)" \
  "$(ms "$decode_ms")" "grep -c over the same file (reading floor)" "$(ms "$grep_ms")" "${r}×" \
  "report; peak memory $(mb "$peak_1k") for 1,000 mails, $(mb "$peak_10k") for 10,000 ($(met "$(ratio "$peak_10k" "$peak_1k")" le 1.2 | sed 's/yes/flat/; s/MISSED/NOT flat/'))"

decode="$build/tools/decode/zelvo-decode"
attach="$work/attach-200m.mbox"
attach_mb=$(($(stat -c %s "$attach") / 1000000))
# Words for hyperfine, which runs its commands without a shell: quoted ARGS...
quoted() { local a; for a in "$@"; do printf " '%s'" "$a"; done; }

note "zelvo-decode on a ${attach_mb} MB mailbox of attachments"
read -r json_ms grep_ms <<<"$(hf_pair attach 5 "'$decode' '$attach'" "grep -c '{#ZVQ#}' '$attach'")"
peak_20=$(peak_kb "$decode" "$work/attach-20m.mbox")
peak_200=$(peak_kb "$decode" "$attach")
r=$(ratio "$json_ms" "$grep_ms")
row "zelvo-decode, mbox of ${attach_mb} MB: 1 mail in 10 an order, the others a 150 KB base64 attachment ($(awk -v m="$json_ms" -v s="$attach_mb" 'BEGIN { printf "%.0f", s / (m / 1000) }') MB/s)" \
  "$(ms "$json_ms")" "grep -c over the same file (reading floor)" "$(ms "$grep_ms")" "${r}×" \
  "≤ 4× ($(met "$r" le 4)); peak memory $(mb "$peak_20") at 20 MB, $(mb "$peak_200") at 200 MB ($(met "$(ratio "$peak_200" "$peak_20")" le 1.2 | sed 's/yes/flat/; s/MISSED/NOT flat/'))"

# The same run with the options a vendor uses for the accounts, once the
# build has them: `extra` holds the extra decode arguments.
extra=(--catalog "$work/mail.data" --format csv)
help=$("$decode" --help 2>/dev/null || true)
if [[ $help == *--catalog* && $help == *--format* ]]; then
  read -r extra_ms plain_ms <<<"$(hf_pair attach-extra 5 "'$decode'$(quoted "${extra[@]}") '$attach'" "'$decode' '$attach'")"
  r=$(ratio "$extra_ms" "$plain_ms")
  row "the same with ${extra[*]/#$work\//}" "$(ms "$extra_ms")" "the same run with plain JSON output" \
    "$(ms "$plain_ms")" "${r}× ($(ratio "$extra_ms" "$grep_ms")× grep -c)" "≤ 1.1× ($(met "$r" le 1.1))"
else
  row "the same with ${extra[*]/#$work\//}" "not measured" "the same run with plain JSON output" "" "" \
    "≤ 1.1× (this build's zelvo-decode has no --catalog or --format)"
fi

note "zelvo-decode's set of orders seen"
seen_0=$(peak_kb "$bench/zelvo-seen-orders" 0)
seen_1m=$(peak_kb "$bench/zelvo-seen-orders" 1000000)
row "zelvo-decode's set of orders seen, 1,000,000 distinct orders: peak memory" "$(mb "$seen_1m")" \
  "the same process with no order" "$(mb "$seen_0")" \
  "$(awk -v a="$seen_1m" -v b="$seen_0" 'BEGIN { printf "%.0f bytes an order", (a - b) * 1024 / 1000000 }')" "report"

echo
echo "$(date -u +'%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null), build $build"
echo
echo "| figure | value | reference in the same run | value | ratio | goal |"
echo "|---|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"
