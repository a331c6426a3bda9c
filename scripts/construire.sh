#!/usr/bin/env bash
# Configures and builds one build folder: construire.sh <folder> [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
DOSSIER=$1; shift
cmake -S . -B "$DOSSIER" -G Ninja "$@" >/dev/null
cmake --build "$DOSSIER" -j "$(nproc)"
