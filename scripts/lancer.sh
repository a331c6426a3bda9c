#!/usr/bin/env bash
# Starts the built server on its start-up base, in the foreground, as a service (-svc): on the
# first run the administration command creates the default base "Base.vlt" in the data folder,
# gives the supervisor SPR a generated password (written in "MotDePasseSPR.txt" beside it,
# readable by its owner only) and names the base in the settings; a later run keeps them.
# The programs are taken from $QV_PROGRAMMES, by default build/program of this checkout.
set -euo pipefail
PROGRAMMES="${QV_PROGRAMMES:-$(cd "$(dirname "$0")/.." && pwd)/build/program}"
"$PROGRAMMES/quorvale-admin" creer-base
exec "$PROGRAMMES/quorvale-serveur" -svc "$@"
