#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plants the faults listed in scripts/mutants.tsv one at a time, rebuilds incrementally the test
# programs that the fault's CTest subset runs, runs that subset and says whether a test caught
# the fault, and which. The file is restored after each fault, also when the build fails or the
# script is interrupted. On demand, not part of the test command.
#
#   scripts/mutants.sh [NAME_PATTERN]   (an extended regular expression on the faults' names)
#
# Builds in build-mutants/ (no sanitizers, no benchmarks). Exits 0 when every fault applied was
# caught and none of the entries is broken (text not found, or a fault that does not build).
set -euo pipefail
cd "$(dirname "$0")/.."
liste=scripts/mutants.tsv
construction=build-mutants
filtre=${1:-.}
export QT_QPA_PLATFORM=offscreen

bash scripts/setup.sh python3 >/dev/null

travail=$(mktemp -d "${TMPDIR:-/tmp}/orvane-mutants.XXXXXX")
fichier_en_cours=""
restaure() {
    if [ -n "$fichier_en_cours" ]; then
        cp "$travail/original" "$fichier_en_cours"
        fichier_en_cours=""
    fi
}
trap 'restaure; rm -rf "$travail"' EXIT
trap 'echo "interrupted: file restored"; exit 130' INT TERM

# Refuse to start over a file left changed by an earlier run killed without its traps.
for f in $(grep -v '^#' "$liste" | cut -f2 | sort -u); do
    if git rev-parse --git-dir >/dev/null 2>&1 && ! git diff --quiet -- "$f" 2>/dev/null; then
        echo "$f has uncommitted changes: commit or restore it first" >&2
        exit 2
    fi
done

echo "configuring $construction"
bash scripts/configure.sh "$construction" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DORVANE_SANITIZE=OFF -DORVANE_BENCH=OFF >"$travail/configure.log"
echo "building every test program once"
if ! cmake --build "$construction" -j2 >"$travail/build.log" 2>&1; then
    tail -n 40 "$travail/build.log"
    echo "the unchanged sources do not build" >&2
    exit 2
fi

# Applies one fault: the text must occur exactly once. Prints what went wrong, if anything.
applique() {
    python3 - "$1" "$2" "$3" <<'EOF'
import sys
def texte(t):
    return t.replace("\\\\", "\0").replace("\\t", "\t").replace("\\n", "\n").replace("\0", "\\")
chemin, cherche, remplace = sys.argv[1], texte(sys.argv[2]), texte(sys.argv[3])
try:
    contenu = open(chemin, encoding="utf-8").read()
except OSError as e:
    print(f"file not found ({e.strerror})")
    sys.exit(1)
n = contenu.count(cherche)
if n != 1:
    print("pattern not found" if n == 0 else f"pattern found {n} times")
    sys.exit(1)
open(chemin, "w", encoding="utf-8").write(contenu.replace(cherche, remplace))
EOF
}

# The test programs (their targets) behind a CTest subset, so that exactly those are rebuilt.
cibles() {
    ctest --test-dir "$construction" -R "$1" --show-only=json-v1 2>/dev/null | python3 -c '
import json, os, sys
cibles = set()
for t in json.load(sys.stdin).get("tests", []):
    commande = t.get("command") or []
    if commande and os.path.basename(commande[0]).startswith("orvane_"):
        cibles.add(os.path.basename(commande[0]))
print(" ".join(sorted(cibles)))'
}

# Runs a subset; prints the names of the tests that failed (one per line) and leaves in
# $travail/lances how many tests ran: a subset that matches none runs nothing and must not pass
# for one whose tests all passed.
echecs() {
    ctest --test-dir "$construction" -R "$1" -j2 --timeout 150 --output-on-failure \
        >"$travail/ctest.log" 2>&1 || true
    sed -n 's/.* tests\? failed out of \([0-9]\+\)$/\1/p' "$travail/ctest.log" | tail -n 1 \
        >"$travail/lances"
    [ -s "$travail/lances" ] || echo 0 >"$travail/lances"
    sed -n 's/^[[:space:]]*[0-9]\+ - \(.*\) ([^()]*)$/\1/p' "$travail/ctest.log"
}
lances() { cat "$travail/lances"; }

# The suites (the names before the first dot) of the tests each subset matches: CTest's
# regular expressions take only a few groups, so the subsets themselves cannot be joined.
suites() {
    python3 -c '
import json, subprocess, sys
suites = set()
for sousensemble in sys.stdin.read().split():
    sortie = subprocess.run(["ctest", "--test-dir", sys.argv[1], "-R", sousensemble,
                             "--show-only=json-v1"], capture_output=True, text=True).stdout
    for t in json.loads(sortie or "{}").get("tests", []):
        suites.add(t["name"].split(".")[0])
print("|".join(sorted(suites)))' "$construction"
}

echo "checking that every subset passes without any fault"
sousensembles=$(grep -v '^#' "$liste" | awk -F'\t' -v f="$filtre" '$1 ~ f {print $5}' | sort -u)
if [ -z "$sousensembles" ]; then
    echo "no fault matches '$filtre'" >&2
    exit 2
fi
noms=$(echo "$sousensembles" | suites)
if [ -z "$noms" ]; then
    echo "no test matches the subsets of the faults" >&2
    exit 2
fi
base=$(echecs "^($noms)\.")
if [ "$(lances)" -eq 0 ]; then
    echo "the check without any fault ran no test:" >&2
    tail -n 5 "$travail/ctest.log" >&2
    exit 2
fi
echo "$(lances) tests ran"
if [ -n "$base" ]; then
    echo "these tests fail without any fault, so no fault can be told apart:" >&2
    echo "$base" >&2
    exit 2
fi

attrapes=0 survivants=0 casses=0
resume=()
while IFS=$'\t' read -r nom fichier cherche remplace tests raison; do
    [[ -z "$nom" || "$nom" == \#* ]] && continue
    [[ "$nom" =~ $filtre ]] || continue
    debut=$SECONDS
    printf '%-32s ' "$nom"
    if [ ! -f "$fichier" ]; then
        echo "BROKEN: file not found: $fichier"
        casses=$((casses + 1)); resume+=("BROKEN    $nom: file not found: $fichier")
        continue
    fi
    cp "$fichier" "$travail/original"
    fichier_en_cours=$fichier
    if ! erreur=$(applique "$fichier" "$cherche" "$remplace"); then
        restaure
        echo "BROKEN: $erreur in $fichier"
        casses=$((casses + 1)); resume+=("BROKEN    $nom: $erreur in $fichier")
        continue
    fi
    programmes=$(cibles "$tests")
    if [ -z "$programmes" ]; then
        restaure
        echo "BROKEN: no test matches $tests"
        casses=$((casses + 1)); resume+=("BROKEN    $nom: no test matches $tests")
        continue
    fi
    # shellcheck disable=SC2086
    if ! cmake --build "$construction" -j2 --target $programmes >"$travail/build.log" 2>&1; then
        restaure
        echo "BROKEN: the fault does not build"
        grep -m 3 'error' "$travail/build.log" | sed 's/^/    /'
        casses=$((casses + 1)); resume+=("BROKEN    $nom: does not build")
        continue
    fi
    pris=$(echecs "$tests")
    restaure
    if [ "$(lances)" -eq 0 ]; then
        echo "BROKEN: no test ran for $tests"
        casses=$((casses + 1)); resume+=("BROKEN    $nom: no test ran for $tests")
        continue
    fi
    if [ -n "$pris" ]; then
        echo "caught by $(echo "$pris" | head -n 3 | paste -sd' ' -)$( [ "$(echo "$pris" | wc -l)" -gt 3 ] && echo " and $(($(echo "$pris" | wc -l) - 3)) more") ($(lances) tests, $((SECONDS - debut)) s)"
        attrapes=$((attrapes + 1)); resume+=("caught    $nom: $(echo "$pris" | head -n 1)")
    else
        echo "SURVIVED ($(lances) tests, $((SECONDS - debut)) s): $raison"
        survivants=$((survivants + 1)); resume+=("SURVIVED  $nom ($fichier): $raison")
    fi
done <"$liste"

# Put the build back in step with the restored sources.
cmake --build "$construction" -j2 >/dev/null 2>&1 || true

echo
printf '%s\n' "${resume[@]}"
echo
echo "faults applied: $((attrapes + survivants)), caught: $attrapes, survived: $survivants, broken entries: $casses"
[ "$survivants" -eq 0 ] && [ "$casses" -eq 0 ]
