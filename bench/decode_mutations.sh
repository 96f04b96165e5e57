#!/usr/bin/env bash
# How often a damaged letter block still gives a plain valid order: random
# orders and registrations, built by the program's own code, get one or two
# letters of their letter block changed, and each changed mail is decoded as
# zelvo-decode decodes it. Prints, for single and two-letter changes, how
# many failed, how many were printed as suspect and how many gave a plain
# valid record that differs from the order (with the fields they changed);
# then the same with the catalogue, where a record at odds with it counts
# as flagged too.
#
#   bench/decode_mutations.sh [BUILD_DIR] [MAILS] [CHANGES_PER_MAIL] [SEED]
#
# The defaults make 10^6 changes of each kind (10,000 mails, 200 changes
# each, half of them single); a few minutes on one core. Needs the bench
# targets (-DZELVO_BUILD_BENCH=ON, the default).
set -euo pipefail

build=${1:-"$(dirname "$0")/../build"}
mails=${2:-10000}
per_mail=${3:-200}
seed=${4:-17}
tool="$build/bench/zelvo-decode-mutations"
if [ ! -x "$tool" ]; then
  echo "missing $tool: build the tree first (cmake --build $build --target zelvo-decode-mutations)" >&2
  exit 1
fi
"$tool" --mails "$mails" --per-mail "$per_mail" --seed "$seed" --show 20
# The same mails without the readable lines in front of the block (as when
# a customer pastes the block alone): what those lines catch.
"$tool" --mails "$mails" --per-mail "$per_mail" --seed "$seed" --show 0 --block-alone
# The same mails held against the customer's catalogue, as the vendor runs
# zelvo-decode --catalog.
"$tool" --mails "$mails" --per-mail "$per_mail" --seed "$seed" --show 20 --catalog
