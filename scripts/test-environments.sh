#!/usr/bin/env bash
# Runs an already built test suite again on other kinds of machines, so that no test depends
# on the fonts, the language, the screen or the folders of the machine it runs on: each font
# set under an English and a German locale, then once more on a small high-resolution screen
# in another widget style, with a temporary folder whose name has spaces and accents and a
# home folder that does not exist. A font set is a fontconfig configuration that sees only
# the font files of the named Debian packages, with the system's matching rules (metric
# aliases, generic families) and none of the user's font folders.
#   scripts/test-environments.sh [build folder]      default build/tests
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/tests}

work=$(mktemp -d "${TMPDIR:-/tmp}/genorama-environments.XXXXXX")
trap 'rm -rf "$work"' EXIT

# font_config <name> <package...>: writes the configuration, fills its cache and prints its path.
font_config() {
  local name=$1
  shift
  local folder="$work/fonts-$name"
  mkdir -p "$folder/fonts" "$folder/cache"
  local package file
  for package in "$@"; do
    dpkg -L "$package" | grep -E '\.(ttf|ttc|otf|t1|pfb)$' | while read -r file; do
      [ -f "$file" ] && ln -sf "$file" "$folder/fonts/"
    done
  done
  {
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    echo "  <dir>$folder/fonts</dir>"
    echo "  <cachedir>$folder/cache</cachedir>"
    for rule in /etc/fonts/conf.d/*.conf; do
      case "$rule" in
        *-user.conf | *-local.conf) ;;
        *) echo "  <include ignore_missing=\"yes\">$rule</include>" ;;
      esac
    done
    echo '</fontconfig>'
  } > "$folder/fonts.conf"
  # Filled once here, not by the tests that start at the same time.
  FONTCONFIG_FILE="$folder/fonts.conf" fc-cache >/dev/null
  echo "$folder/fonts.conf"
}

declare -A configs
configs[dejavu]=$(font_config dejavu fonts-dejavu-core)
configs[dejavu+noto]=$(font_config dejavu+noto fonts-dejavu-core fonts-noto-core fonts-noto-mono)
configs[dejavu+noto+courier-metric]=$(font_config dejavu+noto+courier-metric fonts-dejavu-core \
  fonts-noto-core fonts-noto-mono fonts-liberation2 fonts-urw-base35)

# A laptop screen of 1920 × 1080 pixels at twice the usual resolution: 960 × 540 for the widgets.
screen="$work/screen.json"
echo '{"screens": [{"name": "HiDPI", "x": 0, "y": 0, "width": 1920, "height": 1080,
  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]}' > "$screen"
temporary="$work/temporäre Dateien"
mkdir "$temporary"
# Under root the test of unreadable files runs as nobody, who reads the font sets and the
# screen from here too, and may make its temporary folder in the one with spaces and accents.
chmod -R a+rX "$work"

failed=()
# run <description> <variable=value...>: the suite once, in that environment.
run() {
  local description=$1
  shift
  echo "== $description"
  if ! env -u LANGUAGE "$@" ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"; then
    failed+=("$description")
  fi
}

for set in dejavu dejavu+noto dejavu+noto+courier-metric; do
  for locale in C.UTF-8 de_DE.UTF-8; do
    run "fonts $set, locale $locale" FONTCONFIG_FILE="${configs[$set]}" LANG="$locale" LC_ALL="$locale"
  done
done
run "fonts dejavu+noto, locale de_DE.UTF-8, HiDPI screen, Windows style, other folders" \
  FONTCONFIG_FILE="${configs[dejavu+noto]}" LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 \
  QT_QPA_PLATFORM="offscreen:configfile=$screen" QT_STYLE_OVERRIDE=Windows \
  TMPDIR="$temporary" HOME=/nonexistent

if [ ${#failed[@]} -gt 0 ]; then
  printf 'The suite failed with %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "The suite passed in every environment."
