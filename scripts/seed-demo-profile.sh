#!/usr/bin/env bash
# seed-demo-profile.sh <profile folder> <database folder> <list folder>
# Writes a settings store that points Genorama at the given database and list folders,
# unless the profile already names a database folder that exists: then what the user did
# in the demo stays.
set -euo pipefail
profile=$1 database=$2 lists=$3
file="$profile/Tessaly/Genorama.conf"

# QSettings reads a quoted value literally, but for backslash escapes.
quoted() {
  local value=${1//\\/\\\\}
  printf '"%s"' "${value//\"/\\\"}"
}

if [ -f "$file" ]; then
  stored=$(sed -n 's/^databasePath="\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$file" | head -n 1)
  [ -n "$stored" ] && [ -d "$stored" ] && exit 0
fi

mkdir -p "$(dirname "$file")"
cat > "$file" <<CONF
[General]
databasePath=$(quoted "$database")
loadPath=$(quoted "$lists")
CONF
