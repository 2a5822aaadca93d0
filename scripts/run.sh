#!/usr/bin/env bash
# Installs what is missing, builds Genorama (Release) and starts it on the sample database
# in examples/. The viewer runs with a demo settings profile of its own, so the user's own
# Genorama settings are neither read nor changed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/release"

bash "$root/scripts/install-dependencies.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGENORAMA_BUILD_TESTS=OFF
cmake --build "$build" --parallel "$(nproc)" --target genorama

profile="$root/build/demo-profile"
bash "$root/scripts/seed-demo-profile.sh" "$profile" "$root/examples/database" "$root/examples/lists"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo
  echo "Genorama is built, but there is no display to show its window on."
  echo "To start it on a virtual X display, run:"
  echo "  xvfb-run -a -s '-screen 0 1600x1000x24' bash scripts/run.sh"
  exit 0
fi

XDG_CONFIG_HOME="$profile" exec "$build/src/viewer/genorama"
