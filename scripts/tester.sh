#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: once in a debug build, once under the
# address and undefined-behaviour sanitizers. Fails when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/installer-dependances.sh
export CCACHE_DIR="${CCACHE_DIR:-$PWD/.cache/ccache}"
# Paths relative to the checkout, so that other checkouts and build folders share the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
./scripts/construire.sh build-tests -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir build-tests --output-on-failure -j "$(nproc)"
./scripts/construire.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
