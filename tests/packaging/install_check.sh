#!/usr/bin/env bash
# Installs the project into a temporary prefix and checks what a school lab
# gets: the self-contained textbook folder, the launcher, a valid menu entry
# and valid AppStream metainfo.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" > /dev/null

folder=$(find "$prefix" -type f -name Book -path '*/ondaskor/*' -printf '%h\n' | head -n 1)
[ -n "$folder" ] || { echo "Book is not installed"; exit 1; }
for file in Book content/1/1.htm content/1/help.htm content/video/delphi.html; do
    [ -e "$folder/$file" ] || { echo "missing in the textbook folder: $file"; exit 1; }
done
[ -x "$prefix/bin/ondaskor" ] || { echo "no launcher"; exit 1; }

desktop="$prefix/share/applications/org.ondaskor.Ondaskor.desktop"
desktop-file-validate "$desktop"
grep -qx "Path=$folder" "$desktop" || { echo "Path= does not name the textbook folder"; exit 1; }
[ -f "$prefix/share/icons/hicolor/scalable/apps/org.ondaskor.Ondaskor.svg" ] || { echo "no icon"; exit 1; }
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.ondaskor.Ondaskor.metainfo.xml" > /dev/null \
    || appstreamcli validate --no-net "$prefix/share/metainfo/org.ondaskor.Ondaskor.metainfo.xml"
echo "installation checked: $folder"
