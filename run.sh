#!/usr/bin/env bash
# Installs what is missing, builds Quorix and starts it. Without a display it
# starts under a virtual X server (xvfb-run), where the window opens unseen.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display here: Quorix runs under a virtual X server (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/quorix "$@"
fi
exec build/quorix "$@"
