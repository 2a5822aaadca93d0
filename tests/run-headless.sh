#!/usr/bin/env bash
# Runs one test executable without a display and with a settings store of its own.
set -u
config=$(mktemp -d "${TMPDIR:-/tmp}/genorama-test.XXXXXX")
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME="$config"
export QT_QPA_PLATFORM=offscreen
"$@"
