#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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

bash scripts/configure.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DORVANE_SANITIZE=ON >/dev/null
cmake --build build-asan -j2 --target orvane

bac="$(mktemp -d "${TMPDIR:-/tmp}/orvane-singe.XXXXXX")"
chmod 755 "$bac"
source scripts/xvfb.sh
trap 'kill "${xvfb:-}" 2>/dev/null || true' EXIT
demarrexvfb 90 "$bac/xvfb.log"

/usr/bin/python3 scripts/monkey.py --minutes "${1:-20}" ${2:+--graine "$2"} \
    --display ":$numero" --programme build-asan/orvane \
    --exemple tests/fuzz/lecteur/valides/personnalise.orv --lsan "$PWD/tests/lsan.supp" \
    --bac "$bac"
