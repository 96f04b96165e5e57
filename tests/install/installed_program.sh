#!/usr/bin/env bash
# The installed program as a desktop launcher starts it: from an empty
# folder, with a fresh home, on a real X display (Xvfb). Quit on the welcome
# page (Escape) must leave the start folder empty and the preferences in the
# user's configuration folder.
#   installed_program.sh PREFIX
set -euo pipefail
prefix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
program="$prefix/bin/zelvo-online"

# --help and --version need no display.
for option in --help --version; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$program" "$option") ||
    { echo "$option failed"; exit 1; }
  [ -n "$out" ] || { echo "$option printed nothing"; exit 1; }
done

mkdir -p "$work/start" "$work/home"
cd "$work/start"
env -u XDG_CONFIG_HOME -u QT_QPA_PLATFORM HOME="$work/home" \
  xvfb-run -a bash -c '
    "$1" & pid=$!
    # No window manager on Xvfb: the focus is given directly, then the key is typed.
    if window=$(xdotool search --sync --onlyvisible --name "^ZELVO On-Line$" | head -n1) &&
      xdotool windowfocus --sync "$window" key Escape; then
      wait "$pid"
    else
      kill "$pid"; wait "$pid"; exit 1
    fi' _ "$program"

prefs="$work/home/.config/zelvo-online/ZELVO On Line.prefs"
[ -s "$prefs" ] || { echo "no preferences file in ~/.config/zelvo-online"; ls -laR "$work"; exit 1; }
[ "$(stat -c %a "$work/home/.config/zelvo-online")" = 700 ] || { echo "config folder not 0700"; exit 1; }
[ -z "$(ls -A "$work/start")" ] || { echo "start folder not empty:"; ls -A "$work/start"; exit 1; }
