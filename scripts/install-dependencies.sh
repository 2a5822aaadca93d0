#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Genorama need, and the
# German locale the test suite also runs under.
# Safe to run again: when every package is already there it does nothing.
set -euo pipefail

packages=(
  build-essential
  cmake
  clang
  libclang-rt-14-dev
  qt6-base-dev
  fonts-dejavu-core
  xvfb
  xauth
  desktop-file-utils
  # pdftoppm, with which the tests look at the saved PDF pages as a reader shows them.
  poppler-utils
  # The fonts and the locale definitions the suite runs again with (scripts/test-environments.sh).
  fonts-noto-core
  fonts-noto-mono
  fonts-liberation2
  fonts-urw-base35
  locales
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done

# The German locale the suite runs under, besides the machine's own.
locale=de_DE.UTF-8
locale_missing=false
locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8' || locale_missing=true

if [ ${#missing[@]} -eq 0 ] && ! $locale_missing; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    $locale_missing && missing+=("the locale $locale")
    echo "Installing these needs root: ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if $locale_missing; then
  echo "Generating the locale $locale"
  "${as_root[@]}" localedef -i de_DE -c -f UTF-8 "$locale"
fi
