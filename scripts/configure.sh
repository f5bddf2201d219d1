#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures a build tree with Ninja, which keeps both cores busy across the layer libraries
# better than make. A tree configured earlier with another generator is configured afresh (its
# cache only: CMake refuses to change the generator of a tree).
# Usage: configure.sh BUILD_DIR [CMAKE_ARGUMENT...]
set -euo pipefail
construction=$1
shift
if [ -f "$construction/CMakeCache.txt" ] &&
    ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$construction/CMakeCache.txt"; then
    rm -rf "$construction/CMakeCache.txt" "$construction/CMakeFiles"
fi
cmake -S "$(dirname "$0")/.." -B "$construction" -G Ninja "$@"
