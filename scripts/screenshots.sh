#!/usr/bin/env bash
# Pictures of the welcome and order pages as a customer sees them: under
# Xvfb, in the default light palette and in a dark one (a KDE colour scheme,
# which Qt's own KDE theme reads), with the sample catalogue and with one
# holding the longest texts a catalogue allows, at the usual font size and at
# twice it. The pages are reached with the keyboard, as a person would.
# Usage: scripts/screenshots.sh BUILD_DIR OUT_DIR
# Needs: xvfb xauth xdotool imagemagick (import).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)

# Inside one X server: start the program in $1 and save its pages as $2-*.png.
if [[ "${1:-}" == --inside ]]; then
    run=$2 shot=$3 program=$4 order=$5 amount=$6
    cd "$run"
    "$program" &
    app=$!
    trap 'kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true' EXIT
    # The page named $1 once it shows, focused for the keys that follow.
    page() {
        local window
        window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
        sleep 1
        xdotool windowfocus --sync "$window"
        echo "$window"
    }
    keys() { xdotool type --delay 20 "$1"; }
    welcome=$(page "ZELVO On-Line")
    import -window "$welcome" "$shot-welcome.png"
    xdotool key Return
    page "ZELVO On-Line - Address" >/dev/null
    # Forename, Name, Company, Address, Address continued, Zip code, City,
    # State, Country, E-mail: the template's Tab order.
    keys "Ann"; xdotool key Tab; keys "Lee"; xdotool key Tab Tab
    keys "1 High Street"; xdotool key Tab Tab; keys "75001"; xdotool key Tab
    keys "Paris"; xdotool key Tab Tab Tab; keys "ann@shop.example"
    xdotool key alt+o
    window=$(page "ZELVO On-Line - Order")
    # Each of the four lines: its quantity, then the next product of its
    # list; "-" leaves a line as it is.
    for quantity in $order; do
        if [[ $quantity == - ]]; then
            xdotool key Tab Tab
        else
            keys "$quantity"; xdotool key Tab Down Tab
        fi
    done
    keys "Other product with a description as long as the form keeps it"
    xdotool key Tab; keys "$amount"; xdotool key Tab
    keys "Second other product"; xdotool key Tab; keys "$amount"; xdotool key Tab
    keys "4970100000000000"
    sleep 1
    import -window "$window" "$shot-order.png"
    exit 0
fi

build=$(cd "${1:-build}" && pwd)
mkdir -p "${2:?an output folder}"
out=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/tools/catalog/zelvo-catalog" build "$here/screenshots/longest-catalog.json" \
    -o "$work/longest.data"
cp "$build/data/ZELVO On Line.data" "$work/sample.data"

# A dark colour scheme as Plasma keeps it; Qt's KDE theme turns it into the
# application's palette.
mkdir -p "$work/dark"
cat >"$work/dark/kdeglobals" <<'EOF'
[Colors:Window]
BackgroundNormal=32,32,32
ForegroundNormal=235,235,235
[Colors:View]
BackgroundNormal=20,20,20
ForegroundNormal=235,235,235
[Colors:Button]
BackgroundNormal=48,48,48
ForegroundNormal=235,235,235
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=255,255,255
EOF

# shoot NAME CATALOGUE PALETTE FONT_DPI QUANTITIES OTHER_AMOUNT
shoot() {
    local name=$1 catalogue=$2 palette=$3 dpi=$4 order=$5 amount=$6
    local run="$work/$name"
    mkdir -p "$run/config"
    cp "$work/$catalogue.data" "$run/ZELVO On Line.data"
    local -a look=(XDG_CONFIG_HOME="$run/config" QT_FONT_DPI="$dpi")
    if [[ $palette == dark ]]; then
        cp "$work/dark/kdeglobals" "$run/config/"
        look+=(QT_QPA_PLATFORMTHEME=kde KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true)
    fi
    env "${look[@]}" xvfb-run -a -s "-screen 0 2400x2000x24" \
        "$0" --inside "$run" "$out/$name" "$build/src/main/zelvo-online" "$order" "$amount"
    echo "$out/$name-welcome.png $out/$name-order.png"
}

# The largest amounts: four lines of 65535 at the largest price, the largest
# fees and two other amounts of 21474836.47 make 11258913166458.89.
largest="65535 65535 65535 65535"
shoot light sample light 96 "3 - - -" 12.50
shoot dark sample dark 96 "3 - - -" 12.50
shoot longest-light longest light 96 "$largest" 21474836.47
shoot longest-dark longest dark 96 "$largest" 21474836.47
shoot longest-double longest light 192 "$largest" 21474836.47
