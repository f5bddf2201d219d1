#!/usr/bin/env bash
# Installs what is missing, builds Orvane in release (never the sanitizer build) and makes its
# .deb, whose dependencies come from the program's shared libraries.
# Usage: scripts/paquet.sh [BUILD_DIR, default build-release]; prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh >&2
construction=${1:-build-release}
cmake -S . -B "$construction" -DCMAKE_BUILD_TYPE=Release -DORVANE_SANITIZE=OFF \
    -DORVANE_TESTS=OFF -DORVANE_BENCH=OFF >&2
cmake --build "$construction" -j2 --target orvane icones guide pratiques documents >&2
(cd "$construction" && cpack -G DEB >&2)
ls -t "$construction"/orvane_*.deb | head -n 1
