#!/usr/bin/env bash
# Runs one test executable without a display, with a settings store and a home folder of its
# own, so that no test sees or touches the user's files, nor depends on a home folder that
# does not exist. A caller may give the offscreen platform its options (a screen of another
# size or resolution: offscreen:configfile=FILE); any other platform is replaced by it.
set -u
config=$(mktemp -d "${TMPDIR:-/tmp}/genorama-test.XXXXXX")
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME="$config"
export HOME="$config/home"
mkdir "$HOME"
case "${QT_QPA_PLATFORM:-}" in
  offscreen | offscreen:*) ;;
  *) export QT_QPA_PLATFORM=offscreen ;;
esac
"$@"
