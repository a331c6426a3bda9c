#!/usr/bin/env bash
# Installs what is needed, builds in debug with the address and undefined-behaviour sanitizers,
# and runs every test once. Every test executable runs even when one fails; the failed ones and
# their failed cases are listed at the end, and each executable's cases and results are in
# build-asan/rapports-tests/<executable>.xml. The tests run with HOME, the XDG folders, the
# shared folder and the lock folder pointed into build-asan/tests/tmp (cmake/Quorvale.cmake);
# anything the run writes into the real ones is listed and fails the run. Fails when any test
# fails. Then it builds the programs in the run command's configuration and the benchmarks in
# build-banc, starts and stops the built server, checks the services it offers and runs every
# benchmark once in its small mode (scripts/tester-programmes.sh), and fails when that fails. At
# its end it prints what each tree's build cost (scripts/cout-construction.py).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/installer-dependances.sh
source scripts/environnement.sh
# The compiler (scripts/environnement.sh): clang where it is installed, else GCC.
oublier_autre_compilateur build-asan
# The build's cost (CPU and wall time, the five longest steps) is printed at the end.
JOURNAL_AVANT=$(stat -c %s build-asan/.ninja_log 2>/dev/null || echo 0)
TIMEFORMAT='%R %U %S'
exec 5>&1 6>&2
COUT=$( { time ./scripts/construire.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON "${QV_OPTIONS_COMPILATEUR[@]}" >&5 2>&6; } 2>&1 )
rm -rf build-asan/rapports-tests

# The real folders the programs write into by default.
REELS=("$HOME/.config/Quorvale" "${XDG_CONFIG_HOME:-$HOME/.config}/Quorvale"
       "$HOME/.local/share/Quorvale" "${XDG_DATA_HOME:-$HOME/.local/share}/Quorvale"
       "${QV_DOSSIER_PARTAGE:-/var/lib}/Quorvale" /run/lock /etc/systemd/system)
REPERE=$(mktemp)
trap 'rm -f "$REPERE"' EXIT
sleep 1  # a file written in the same second as the marker is still newer than it

CODE=0
# The address sanitizer keeps, for its reports, the stack of every allocation and every release:
# 10 frames of each (its default is 30) find every fault the same and name its allocation's
# callers; the deeper stacks made its stack store a fifth of the service tests' time and a third
# of their memory. A test rerun by hand with malloc_context_size=30 in ASAN_OPTIONS gets them deeper.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:malloc_context_size=10 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)" || CODE=$?

# The failed cases, from the reports: "executable: Suite.Case".
ECHECS=$(for R in build-asan/rapports-tests/*.xml; do
  [ -e "$R" ] || continue
  awk -v E="$(basename "$R" .xml)" '
    /<testcase / { match($0, / name="[^"]*"/); N = substr($0, RSTART + 7, RLENGTH - 8);
                   match($0, / classname="[^"]*"/); C = substr($0, RSTART + 12, RLENGTH - 13); D = 0 }
    /<failure/ { if (!D) print E ": " C "." N; D = 1 }' "$R"
done)
if [ -n "$ECHECS" ]; then
  echo "Failed cases:"
  echo "$ECHECS" | sed 's/^/  /'
fi

# The programs in the run command's configuration and the benchmarks, built and exercised
# (scripts/tester-programmes.sh), inside the outside-write check below.
./scripts/tester-programmes.sh || CODE=1

# Nothing written outside the scratch folder (only the Quorvale files of those folders count).
HORS=$(for D in "${REELS[@]}"; do
  [ -d "$D" ] || continue
  find "$D" -newer "$REPERE" \( -path '*Quorvale*' -o -name 'VELTRAC*' -o -name 'ServeurVELTRAC*' \) 2>/dev/null || true
done | sort -u)
if [ -n "$HORS" ]; then
  echo "Written by the tests outside their scratch folder:"
  echo "$HORS" | sed 's/^/  /'
  CODE=1
fi
echo "Test tree (build-asan):"
# shellcheck disable=SC2086
python3 scripts/cout-construction.py build-asan "$JOURNAL_AVANT" $COUT || true
exit "$CODE"
