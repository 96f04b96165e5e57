#!/usr/bin/env bash
# Starts the program under Xvfb with the accessibility bridge on, in a
# session bus of its own, and reads its pages' names over AT-SPI.
# Usage: scripts/atspi-smoke.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
cp "$build/data/ZELVO On Line.data" "$run/"

xvfb-run -a dbus-run-session -- bash -c '
  set -u
  cd "$1"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$2/src/main/zelvo-online" &
  app=$!
  /usr/bin/python3 "$3/atspi_names.py"
  status=$?
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  exit $status
' smoke "$run" "$build" "$here"
