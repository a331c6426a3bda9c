#!/usr/bin/env bash
# Installs what is needed, builds, and starts the server on its default base. While a server
# of this machine runs (its instance lock is held), it says so and stops before building.
set -euo pipefail
cd "$(dirname "$0")/.."
# The instance lock of the server: in $QV_DOSSIER_VERROUS, else /run/lock when writable, else
# the temporary folder.
VERROUS="${QV_DOSSIER_VERROUS:-}"
if [ -z "$VERROUS" ]; then
  if [ -w /run/lock ] && [ -x /run/lock ]; then VERROUS=/run/lock; else VERROUS="${TMPDIR:-/tmp}"; fi
fi
VERROU="$VERROUS/VELTRAC Serveur 21.lock"
if [ -e "$VERROU" ] && command -v flock >/dev/null && ! flock -n "$VERROU" true 2>/dev/null; then
  echo "Un serveur Quorvale tourne déjà sur cette machine (verrou « $VERROU » tenu) : rien n'est construit ni lancé." >&2
  echo "Arrêtez-le d'abord (Ctrl+C dans son terminal, ou systemctl stop ServeurVELTRAC210Service)." >&2
  exit 1
fi
./scripts/installer-dependances.sh
source scripts/environnement.sh
oublier_autre_compilateur build
./scripts/construire.sh build "${QV_OPTIONS_PROGRAMMES[@]}"
exec ./scripts/lancer.sh "$@"
