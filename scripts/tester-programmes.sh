#!/usr/bin/env bash
# The programs as a user builds and runs them, and the benchmarks, checked after the tests
# (scripts/tester.sh calls it; it runs alone too, once build-asan holds the test programs):
#   1. builds build-banc in the run command's configuration (scripts/demarrer.sh's options,
#      QV_OPTIONS_PROGRAMMES of scripts/environnement.sh) with the benchmarks; a program or a
#      benchmark that does not build or link fails it;
#   2. runs three of the program's tests of the test tree against the programs built there: the
#      README's start (scripts/lancer.sh makes a new base in a scratch folder, the server answers a
#      presence request on UDP and the supervisor's login on TCP, stops on SIGTERM with its stop
#      line and exit code 0), a base made by the administration command served and stopped, and
#      the services the served base offers against the README's list;
#   3. runs the program's tests of what was made kept across a restart (QV_AILLEURS_program_tests
#      of tests/CMakeLists.txt, in no test of the test tree) against the programs built there, in as
#      many shards side by side as there are cores, each with its own folders; a failed case fails it;
#   4. runs every benchmark once in its small mode (ctest -L banc, bench/CMakeLists.txt), as many
#      at a time as there are cores, whose results are checked against its baseline's; no time is
#      asserted.
# Everything runs with HOME, the XDG folders, the shared folder and the lock folder under
# build-banc/tests/tmp. Prints what the build cost; fails when any step fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/environnement.sh
oublier_autre_compilateur build-banc

JOURNAL_AVANT=$(stat -c %s build-banc/.ninja_log 2>/dev/null || echo 0)
TIMEFORMAT='%R %U %S'
exec 5>&1 6>&2
CODE=0
COUT=$( { time ./scripts/construire.sh build-banc "${QV_OPTIONS_PROGRAMMES[@]}" -DQV_BENCH=ON >&5 2>&6; } 2>&1 ) || CODE=$?
if [ "$CODE" -ne 0 ]; then
  echo "The optimised tree did not build." >&2
else
  # The program's tests of the test tree, the programs of build-banc in their environment.
  ESSAIS="$PWD/build-banc/tests/tmp/programmes"
  rm -rf "$ESSAIS"
  # ENVIRONNEMENT: the scratch root, and HOME, the XDG folders, the shared, lock and temporary
  # folders made under $1.
  environnement_essais() {
    ENVIRONNEMENT=(QV_TEST_TMP="$ESSAIS")
    for V in HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME QV_DOSSIER_PARTAGE QV_DOSSIER_VERROUS TMPDIR; do
      D="$1/${V,,}"
      mkdir -p "$D"
      ENVIRONNEMENT+=("$V=$D")
    done
  }
  PROGRAMMES=(QV_PROGRAMME_SERVEUR="$PWD/build-banc/program/quorvale-serveur"
              QV_SCRIPT_LANCEMENT="$PWD/scripts/lancer.sh" QV_README="$PWD/README.md"
              ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:malloc_context_size=10
              UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
  echo "Programs of build-banc: start, stop and services offered"
  environnement_essais "$ESSAIS/environnement"
  env "${ENVIRONNEMENT[@]}" "${PROGRAMMES[@]}" build-asan/tests/program_tests --gtest_brief=1 \
      --gtest_filter='Programme.LancementDuReadme:Programme.ServiceSurUneBaseCreeeParLaCommande:Programme.LeReadmeListeLesServicesOffertsParLaBaseServie' \
    || CODE=$?
  echo "Programs of build-banc: what was made, kept across a restart"
  AILLEURS=$(cat build-asan/tests/program_tests.ailleurs)
  PARTS=$(nproc)
  PIDS=()
  for ((I = 0; I < PARTS; I++)); do
    environnement_essais "$ESSAIS/environnement/partie-$I"
    env "${ENVIRONNEMENT[@]}" "${PROGRAMMES[@]}" GTEST_TOTAL_SHARDS="$PARTS" GTEST_SHARD_INDEX="$I" \
        QV_BIBLIOTHEQUE_SYNCHRONISATIONS="$PWD/build-asan/tests/libqv-compteur-synchronisations.so" \
        build-asan/tests/program_tests --gtest_brief=1 --gtest_filter="$AILLEURS" \
        >"$ESSAIS/partie-$I.txt" 2>&1 &
    PIDS+=($!)
  done
  for ((I = 0; I < PARTS; I++)); do
    if ! wait "${PIDS[$I]}"; then
      CODE=1
      echo "Shard $I of $PARTS failed:"
      cat "$ESSAIS/partie-$I.txt"
    fi
  done
  echo "Benchmarks of build-banc, each once in its small mode"
  ctest --test-dir build-banc -L banc --output-on-failure -j "$(nproc)" || CODE=$?
fi
# shellcheck disable=SC2086
[ -z "$COUT" ] || { echo "Optimised tree (build-banc):"; python3 scripts/cout-construction.py build-banc "$JOURNAL_AVANT" $COUT || true; }
exit "$CODE"
