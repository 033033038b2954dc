#!/usr/bin/env bash
# Installs what is missing, builds Quorix and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Quorix is built: build/quorix"
  echo "There is no display here. Start it on a desktop with ./run.sh,"
  echo "or without one under a virtual display: xvfb-run build/quorix"
  exit 0
fi
exec build/quorix "$@"
