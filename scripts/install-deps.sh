#!/usr/bin/env bash
# Installs the Debian packages of the lists named (run, test; run is always
# included) that are missing; does nothing when everything is there.
#   scripts/install-deps.sh            the run list
#   scripts/install-deps.sh test       the run list and the test list
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

packages=()
for list in run "$@"; do
  while read -r line; do
    line="${line%%#*}"
    for p in $line; do packages+=("$p"); done
  done <"$here/$list-packages.txt"
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
