#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs the whole test suite headless. Any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
# Line tables only (-g1): sanitizer reports keep their files and lines, and the build is a
# third shorter than with full debugging information.
bash scripts/configure.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DORVANE_SANITIZE=ON >/dev/null
cmake --build build-asan -j2
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan --output-on-failure -j2
