#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Orvane in release (never the sanitizer build) and makes its
# .deb, whose dependencies come from the program's shared libraries.
# Usage: scripts/paquet.sh [BUILD_DIR, default build-release] [DATA_BUILD_DIR]; prints the
# package's path. With DATA_BUILD_DIR, a build tree of any type (the sanitizer build of the
# tests, say) whose generated data is taken as it is: the guide with its pictures, the
# practicals and the icon's sizes do not depend on the build type, so only the program itself is
# built in release.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh >&2
construction=${1:-build-release}
donnees=${2:-}
bash scripts/configure.sh "$construction" -DCMAKE_BUILD_TYPE=Release -DORVANE_SANITIZE=OFF \
    -DORVANE_TESTS=OFF -DORVANE_BENCH=OFF >&2
if [ -n "$donnees" ]; then
    for d in share/orvane icones; do
        if [ ! -d "$donnees/$d" ]; then
            echo "$donnees/$d is missing: build $donnees first" >&2
            exit 1
        fi
        rm -rf "${construction:?}/$d"
        mkdir -p "$(dirname "$construction/$d")"
        cp -R "$donnees/$d" "$construction/$d"
    done
    cmake --build "$construction" -j2 --target orvane documents >&2
else
    cmake --build "$construction" -j2 --target orvane icones guide pratiques documents >&2
fi
(cd "$construction" && cpack -G DEB >&2)
ls -t "$construction"/orvane_*.deb | head -n 1
