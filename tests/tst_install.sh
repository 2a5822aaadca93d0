#!/usr/bin/env bash
# tst_install.sh <cmake> <build folder>
# Installs the build into a temporary prefix and checks that the executable, the desktop entry
# and the application icon land where a Linux desktop looks for them, that the entry names the
# installed program and icon, and that nothing was written outside the prefix.
set -euo pipefail
cmake=$1 build=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/genorama-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

while read -r path; do
  case $path in
    "$prefix"/*) ;;
    *) fail "installed outside the prefix: $path" ;;
  esac
done < "$build/install_manifest.txt"

entry="$prefix/share/applications/genorama.desktop"
[ -f "$entry" ] || fail "no desktop entry $entry"
key() {
  sed -n "s/^$1=//p" "$entry"
}

program="$prefix/bin/$(key Exec | cut -d ' ' -f 1)"
[ -f "$program" ] && [ -x "$program" ] || fail "the entry's Exec is no installed program: $program"

icon=$(key Icon)
hicolor="$prefix/share/icons/hicolor"
# Desktops look for every application's icon at 48x48 at least.
[ -f "$hicolor/48x48/apps/$icon.png" ] || fail "the entry's Icon has no 48x48 PNG: $icon"
for file in "$hicolor"/*/apps/"$icon".png; do
  folder=$(basename "$(dirname "$(dirname "$file")")")
  # A PNG's width and height are the two big-endian words after its 16 bytes of signature
  # and chunk head.
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$file")
  size="$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))x$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))"
  [ "$size" = "$folder" ] || fail "$file is $size pixels"
done

if command -v desktop-file-validate >/dev/null 2>&1; then
  # Warnings and hints count as failures too: the entry is small enough to have none.
  report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
  [ -z "$report" ] || fail "desktop-file-validate: $report"
else
  echo "desktop-file-validate is not installed: the desktop entry was not validated"
fi
