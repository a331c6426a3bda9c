#!/usr/bin/env bash
# Installs what is needed, builds, and starts the server on its default base.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/installer-dependances.sh
source scripts/environnement.sh
./scripts/construire.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_TESTS=OFF
exec ./scripts/lancer.sh "$@"
