#!/usr/bin/env bash
# Runs a test whose files' modes have to matter, through run-headless.sh. Root reads every
# file whatever its mode, so root runs the test as nobody: the test program and the
# temporary folder of the run (its settings, home and fixtures) go to a folder of nobody's
# own, below a folder that nobody can enter. Any other user runs it as themselves. Where
# root can have no such user, the test is skipped with the reason (exit code 77).
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1
shift
if [ "$(id -u)" -ne 0 ]; then
  exec "$here/run-headless.sh" "$program" "$@"
fi

skip() {
  echo "SKIP: root reads every file whatever its mode, and $1" >&2
  exit 77
}
user=nobody
command -v setpriv >/dev/null || skip "setpriv is missing to run the test as $user"
id -u "$user" >/dev/null 2>&1 || skip "there is no user $user to run the test as"
group=$(id -g "$user")
as_user() { setpriv --reuid="$user" --regid="$group" --clear-groups -- "$@"; }
as_user true || skip "the test cannot be run as $user"

base=
for candidate in "${TMPDIR:-}" /tmp /var/tmp; do
  if [ -n "$candidate" ] && [ -d "$candidate" ] && as_user test -x "$candidate"; then
    base=$candidate
    break
  fi
done
[ -n "$base" ] || skip "no temporary folder can be entered by $user"

place=$(mktemp -d "$base/genorama-$user.XXXXXX") || exit 1
trap 'rm -rf "$place"' EXIT
cp "$program" "$here/run-headless.sh" "$place/" || exit 1
chown -R "$user:$group" "$place"
TMPDIR="$place" as_user "$place/run-headless.sh" "$place/$(basename "$program")" "$@"
