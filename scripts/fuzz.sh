#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang (ASan and UBSan on) in build-fuzz/ and runs one.
#
#   scripts/fuzz.sh lecteur|ecrivain|saisie|enigme [seconds, default 60]   fuzz on a working copy
#                                                                    of the corpus, one job
#   scripts/fuzz.sh minimise lecteur|ecrivain|saisie|enigme          merge the working corpus into
#                                                                    the committed one under
#                                                                    tests/fuzz/
#
# lecteur: any bytes as an experiment file; a file that loads must save, load and save again
# to the same bytes, and export to CSV. ecrivain: the bytes play a session of the program;
# the state reached must save to a file that loads and saves again to the same bytes. saisie:
# the bytes are pasted into the analysis window's table; the fits, the four plots' data and
# the result texts must hold finite numbers and fit the window. enigme: any bytes as a mystery
# file; one that loads must save to the same bytes.
# Installs clang and libFuzzer's runtime when missing. Not part of the test command.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    sed -n '2,15p' "$0" >&2
    exit 2
}

bash scripts/setup.sh clang libclang-rt-14-dev

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DORVANE_FUZZ=ON -DORVANE_SANITIZE=ON -DORVANE_TESTS=OFF -DORVANE_BENCH=OFF >/dev/null
cmake --build build-fuzz -j2 --target orvane_fuzz_lecteur orvane_fuzz_ecrivain orvane_fuzz_saisie \
    orvane_fuzz_enigme orvane_fuzz_classe

binaire() { echo "build-fuzz/tests/fuzz/orvane_fuzz_$1"; }
longueur() { [ "$1" = lecteur ] && echo 400000 || echo 4096; }
cible_valide() { [ "$1" = lecteur ] || [ "$1" = ecrivain ] || [ "$1" = saisie ] || [ "$1" = enigme ]; }
# Pieces of spreadsheet rows help the typed-table target build numbers and separators.
dictionnaire() { [ "$1" = saisie ] && echo "-dict=tests/fuzz/saisie.dict" || true; }

if [ "${1:-}" = minimise ]; then
    cible="${2:-}"
    cible_valide "$cible" || usage
    engage="tests/fuzz/$cible"
    fusion="build-fuzz/fusion-$cible"
    rm -rf "$fusion" && mkdir -p "$fusion"
    travail="build-fuzz/corpus-$cible"
    mkdir -p "$travail"
    # Sessions and pastes differ mostly in loop counts: keeping one per covered edge holds the
    # writer's and the paste's corpora to a few hundred small files the suite replays quickly.
    compteurs=0
    [ "$cible" = lecteur ] && compteurs=1
    "$(binaire "$cible")" -merge=1 -use_counters="$compteurs" -max_len="$(longueur "$cible")" \
        "$fusion" "$engage" "$travail"
    if [ "$cible" = lecteur ]; then
        # Hand-written seeds keep their names; merged files are sorted by the reader's verdict.
        find "$fusion" -maxdepth 1 -type f -exec build-fuzz/tests/fuzz/orvane_fuzz_classe {} + \
            >"$fusion.verdicts"
        mkdir -p "$fusion/valides" "$fusion/refuses"
        while read -r verdict fichier; do
            if [ "$verdict" = valide ]; then
                mv "$fichier" "$fusion/valides/"
            else
                mv "$fichier" "$fusion/refuses/"
            fi
        done <"$fusion.verdicts"
        # libFuzzer names a file after the SHA-1 of its content: drop copies of named seeds.
        for seed in "$engage"/valides/*.orv "$engage"/refuses/*.orv; do
            [ -f "$seed" ] || continue
            empreinte="$(sha1sum "$seed" | cut -d' ' -f1)"
            rm -f "$fusion/valides/$empreinte" "$fusion/refuses/$empreinte"
            cp "$seed" "$fusion/$(basename "$(dirname "$seed")")/"
        done
        rm -rf "$engage/valides" "$engage/refuses"
        mv "$fusion/valides" "$fusion/refuses" "$engage/"
    else
        # Hand-written pastes (*.txt) and mystery seeds (*.orvx) keep their names.
        for seed in "$engage"/*.txt "$engage"/*.orvx; do
            [ -f "$seed" ] || continue
            rm -f "$fusion/$(sha1sum "$seed" | cut -d' ' -f1)"
            cp "$seed" "$fusion/"
        done
        rm -rf "$engage" && mv "$fusion" "$engage"
    fi
    echo "$engage: $(find "$engage" -type f | wc -l) files"
    exit 0
fi

cible="${1:-}"
cible_valide "$cible" || usage
travail="build-fuzz/corpus-$cible"
mkdir -p "$travail" "build-fuzz/artefacts-$cible"
find "tests/fuzz/$cible" -type f -exec cp -n {} "$travail/" \;
# Sessions are short byte strings: let them grow to their full length from the start.
# shellcheck disable=SC2046
exec "$(binaire "$cible")" -max_total_time="${2:-60}" -max_len="$(longueur "$cible")" \
    -len_control=0 -print_final_stats=1 -artifact_prefix="build-fuzz/artefacts-$cible/" \
    $(dictionnaire "$cible") "$travail"
