#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of a release build in a virtual X server, as the server sees it: launch -> splash
# mapped and drawn, and splash closed -> main window mapped and drawn, over several launches.
#
#   bench/demarrage.sh [launches, default 8] [ms after the splash is drawn to press Escape]
#
# Without the second argument each splash closes on its own 5-second timer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh xvfb python3-xlib >&2
bash scripts/configure.sh build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j2 --target orvane >&2

dossier="$(mktemp -d "${TMPDIR:-/tmp}/orvane-demarrage.XXXXXX")"
source scripts/xvfb.sh
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$dossier"' EXIT
demarrexvfb 200 "$dossier/xvfb.log"

# The program's own files stay in the throwaway folder.
HOME="$dossier" XDG_RUNTIME_DIR="$dossier" /usr/bin/python3 bench/demarrage.py \
    --display ":$numero" --programme build-release/orvane --lancements "${1:-8}" \
    ${2:+--touche "$2"}
