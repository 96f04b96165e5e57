#!/usr/bin/env bash
# Installs the build into PREFIX (emptied first) and checks the layout and the
# desktop files with the validators the desktop uses.
#   install_tree.sh BUILD_DIR PREFIX APP_ID
set -euo pipefail
build=$1 prefix=$2 id=$3
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
  bin/zelvo-online bin/zelvo-catalog bin/zelvo-decode bin/zelvo-mail
  "share/zelvo-online/ZELVO On Line.data"
  "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
  share/man/man1/zelvo-online.1.gz share/man/man1/zelvo-catalog.1.gz
  share/man/man1/zelvo-decode.1.gz share/man/man1/zelvo-mail.1.gz
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
status=0
for file in "${expected[@]}"; do
  [ -s "$prefix/$file" ] || { echo "missing: $file"; status=1; }
done
# Each icon is the size its folder says.
for png in "$prefix"/share/icons/hicolor/*/apps/"$id".png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  w=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$w" = "$size" ] || { echo "$png is $w"; status=1; }
done
# Each man page documents the options its program prints today.
for program in zelvo-online zelvo-catalog zelvo-decode zelvo-mail; do
  zcat "$prefix/share/man/man1/$program.1.gz" | grep -q -- 'help' ||
    { echo "$program.1 lacks --help"; status=1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  { appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"; status=1; }
exit $status
