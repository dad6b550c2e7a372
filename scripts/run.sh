#!/usr/bin/env bash
# Installs what is missing, builds RalvikPlan and RalvikFrame and starts RalvikPlan.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
build="$top/build"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRALVIK_TESTS=OFF -DRALVIK_BENCH=OFF
cmake --build "$build" -j "$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<MSG
RalvikPlan is built in $build/bin, but there is no display to show it on.
Start it on a virtual display:
    apt-get install -y xvfb xauth && xvfb-run -a -s "-screen 0 1280x1024x24" $build/bin/RalvikPlan
or run this script again from a desktop session (DISPLAY set).
MSG
  exit 2
fi
cd "$build/bin"
exec ./RalvikPlan
