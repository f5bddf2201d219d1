#!/usr/bin/env bash
# Builds the experiment-file reader's libFuzzer target with clang and runs it on a copy of the
# seed corpus. Usage: scripts/fuzz.sh [seconds, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is not installed" >&2; exit 1; }
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DORVANE_FUZZ=ON -DORVANE_SANITIZE=ON -DORVANE_TESTS=OFF -DORVANE_BENCH=OFF >/dev/null
cmake --build build-fuzz -j2 --target orvane_fuzz_lecteur
mkdir -p build-fuzz/corpus
cp -n tests/fuzz/corpus/* build-fuzz/corpus/ 2>/dev/null || true
./build-fuzz/tests/fuzz/orvane_fuzz_lecteur -max_total_time="${1:-60}" -max_len=300000 \
    -artifact_prefix=build-fuzz/ build-fuzz/corpus
