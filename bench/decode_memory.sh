#!/usr/bin/env bash
# Peak memory of zelvo-decode on single huge messages, measured with
# /usr/bin/time -v: a message of many lines, a message that is one line, a
# message whose attachment is huge, and a letter block far beyond what a
# payload can carry. Each input ends with a real order, which must still be
# read (the huge parts before it fail their block or hold no block).
#
#   bench/decode_memory.sh [BUILD_DIR] [MEGABYTES]
#
# MEGABYTES (default 256) is the size of the huge part of each input; the
# inputs are made in a temporary folder and removed at the end.
set -eu  # no pipefail: `yes | head` ends yes with SIGPIPE

build=${1:-"$(dirname "$0")/../build"}
megabytes=${2:-256}
decode="$build/tools/decode/zelvo-decode"
order="$(dirname "$0")/../fuzz/corpus/decode_mail/order.mail"
[ -x "$decode" ] || { echo "missing $decode: build the tree first" >&2; exit 1; }
command -v /usr/bin/time >/dev/null || { echo "missing /usr/bin/time" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bytes=$((megabytes * 1024 * 1024))

headers() {
  printf 'From: ann@example.com\nSubject: On Line Order\nMIME-Version: 1.0\n'
}

# Many ordinary lines, then the order, in one plain message.
{ headers; printf 'Content-Type: text/plain\n\n'
  yes 'Some quoted text of an earlier mail, kept by the mail program.' | head -c "$bytes"
  cat "$order"; } > "$work/lines.eml"

# One line as large as the rest, then the order.
{ headers; printf 'Content-Type: text/plain\n\n'
  head -c "$bytes" /dev/zero | tr '\0' 'x'; printf '\n'
  cat "$order"; } > "$work/one-line.eml"

# The order as a text part, then a huge base64 attachment.
{ headers; printf 'Content-Type: multipart/mixed; boundary="b1"\n\n--b1\nContent-Type: text/plain\n\n'
  cat "$order"
  printf '\n--b1\nContent-Type: application/octet-stream\nContent-Transfer-Encoding: base64\n\n'
  head -c "$((bytes * 3 / 4))" /dev/zero | base64 -w 76
  printf -- '--b1--\n'; } > "$work/attachment.eml"

# A letter block far beyond the most letters a payload can carry, then the order.
{ printf '{#ZVQ#}\n'
  yes 'ABCDEFGHIJKLMNOPABCDEFGHIJKLMNOPABCDEFGHIJKLMNOPAB' | head -c "$bytes"
  printf '*******>>\n'
  cat "$order"; } > "$work/letters.txt"

printf '%-16s %10s %12s %8s %s\n' input "size MB" "peak RSS MB" seconds "exit, orders read"
for input in lines.eml one-line.eml attachment.eml letters.txt; do
  /usr/bin/time -v "$decode" "$work/$input" > "$work/out.jsonl" 2> "$work/err" && status=0 || status=$?
  peak=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/err")
  elapsed=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$work/err")
  size=$(( $(stat -c %s "$work/$input") / 1024 / 1024 ))
  printf '%-16s %10s %12.1f %8s %s, %s\n' "$input" "$size" "$(echo "$peak / 1024" | bc -l)" \
    "$elapsed" "$status" "$(wc -l < "$work/out.jsonl")"
done
