#!/usr/bin/env bash
# Installs the project into a temporary prefix and checks what a school lab
# gets: the self-contained textbook folder, the launcher, a valid menu entry
# and valid AppStream metainfo; then the Debian package as lintian reads it.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
package_dir=$(mktemp -d)
trap 'rm -rf "$prefix" "$package_dir"' EXIT

cmake --install "$build_dir" --prefix "$prefix" > /dev/null

folder=$(find "$prefix" -type f -name Book -path '*/ondaskor/*' -printf '%h\n' | head -n 1)
[ -n "$folder" ] || { echo "Book is not installed"; exit 1; }
for file in Book libondaskor-pages.so content/1/1.htm content/1/help.htm content/video/delphi.html; do
    [ -e "$folder/$file" ] || { echo "missing in the textbook folder: $file"; exit 1; }
done
[ -x "$prefix/bin/ondaskor" ] || { echo "no launcher"; exit 1; }

desktop="$prefix/share/applications/org.ondaskor.Ondaskor.desktop"
desktop-file-validate "$desktop"
grep -qx "Path=$folder" "$desktop" || { echo "Path= does not name the textbook folder"; exit 1; }
[ -f "$prefix/share/icons/hicolor/scalable/apps/org.ondaskor.Ondaskor.svg" ] || { echo "no icon"; exit 1; }
# The metainfo passes pedantic validation with one note accepted: the component
# ID keeps the capital of org.ondaskor.Ondaskor, the reverse-DNS name that the
# menu entry, the icon and the metainfo file are installed under. AppStream
# allows it and only suggests lower case; renaming would change the installed
# file names. Any other note, warning or error fails the check.
metainfo="$prefix/share/metainfo/org.ondaskor.Ondaskor.metainfo.xml"
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || { echo "$report"; exit 1; }
unexpected=$(grep -E '^[EWIP]: ' <<<"$report" | grep -v ': cid-contains-uppercase-letter ' || true)
[ -z "$unexpected" ] || { echo "metainfo validation: $unexpected"; exit 1; }
# A filter that matched nothing would pass any report: the note must be seen.
grep -qE '^[EWIP]: .*: cid-contains-uppercase-letter ' <<<"$report" ||
    { echo "metainfo validation: the accepted note was not reported; the check reads nothing: $report"; exit 1; }
[ -f "$prefix/share/doc/ondaskor/copyright" ] || { echo "no copyright file"; exit 1; }
[ -f "$prefix/share/man/man1/ondaskor.1.gz" ] || { echo "no manual page"; exit 1; }

# The Debian package a lab installs: lintian finds no error in it.
(cd "$package_dir" && cpack -G DEB --config "$build_dir/CPackConfig.cmake" > /dev/null)
deb=$(find "$package_dir" -maxdepth 1 -name 'ondaskor_*.deb' | head -n 1)
[ -n "$deb" ] || { echo "cpack made no package"; exit 1; }
lintian_report=$(lintian --allow-root --fail-on error "$deb" 2>&1) || { echo "lintian: $lintian_report"; exit 1; }
grep -E '^E: ' <<<"$lintian_report" && { echo "lintian reported errors"; exit 1; }
echo "installation checked: $folder"
