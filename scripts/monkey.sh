#!/usr/bin/env bash
# Drives the real program (sanitizer build) with random clicks, keys, shortcuts, slider drags
# and typed file paths in a virtual X server, for a number of minutes, and reports crashes,
# sanitizer reports, hangs and memory over time. Not part of the test command.
#
#   scripts/monkey.sh [minutes, default 20] [seed]
#
# Everything the program writes stays in a throwaway folder (its HOME, TMPDIR and working
# folder); the report is printed and kept there as rapport.txt. Exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh xvfb xdotool python3-xlib gdb util-linux

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DORVANE_SANITIZE=ON >/dev/null
cmake --build build-asan -j2 --target orvane

bac="$(mktemp -d "${TMPDIR:-/tmp}/orvane-singe.XXXXXX")"
chmod 755 "$bac"
numero=$((90 + RANDOM % 100))
Xvfb ":$numero" -screen 0 1280x1024x24 -ac -nolisten tcp >"$bac/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$numero" ] && break
    sleep 0.1
done

/usr/bin/python3 scripts/monkey.py --minutes "${1:-20}" ${2:+--graine "$2"} \
    --display ":$numero" --programme build-asan/orvane \
    --exemple tests/fuzz/lecteur/valides/personnalise.orv --lsan "$PWD/tests/lsan.supp" \
    --bac "$bac"
