#!/usr/bin/env bash
# Installs what is needed, builds in debug with the address and undefined-behaviour sanitizers,
# and runs every test once. Every test executable runs even when one fails; the failed ones and
# their failed cases are listed at the end, and each executable's cases and results are in
# build-asan/rapports-tests/<executable>.xml. Fails when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/installer-dependances.sh
source scripts/environnement.sh
./scripts/construire.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON
rm -rf build-asan/rapports-tests
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
