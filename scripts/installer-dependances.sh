#!/usr/bin/env bash
# Installs, from Debian's packages, everything the server needs to build, run and be tested.
# python3 (the standard library only) runs the build's progress line (scripts/avancement.py), the
# public headers' list (scripts/publics.py), the rooms' counts (scripts/salles.py) and the
# resource strings' check (scripts/verifier-ressources.py).
# python3-selenium, chromium and chromium-driver run the console's headless-browser test.
# python3-aiosmtpd is the SMTP server of the mail client's tests; openssl (the command) makes
# their authority and certificates.
# python3-dbfread reads back, as another program would, a dBASE table the server wrote.
# lld links the large sanitized test programs (the build falls back to gold without it); clang
# compiles the test build (scripts/tester.sh), with its sanitizers' libraries. libmimalloc-dev is
# the programs' allocator (QV_ALLOCATEUR). qt6-base-dev (Widgets, Gui, Test) builds the window
# folders (QV_IHM_GRAPHIQUE); fonts-liberation2 gives "Arial", which fontconfig maps to it, its
# metrics.
# libqpdf-dev encrypts the PDF reports and sets their information (print/qt); qpdf and
# poppler-utils (pdfinfo, pdftotext, pdftoppm) read them back in the tests.
set -euo pipefail
PAQUETS=(
  build-essential cmake ninja-build ccache pkg-config lld clang libclang-rt-dev
  python3 python3-selenium chromium chromium-driver python3-aiosmtpd openssl
  python3-dbfread
  libgtest-dev libgmock-dev libbenchmark-dev
  libicu-dev libssl-dev libcurl4-openssl-dev uuid-dev
  libxml2-dev zlib1g-dev libpcre2-dev libjpeg-dev libgif-dev libzip-dev libboost1.81-dev libsqlite3-dev
  libmimalloc-dev
  qt6-base-dev fonts-liberation2
  libqpdf-dev qpdf poppler-utils
)
manquants=()
for p in "${PAQUETS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
done
if ((${#manquants[@]})); then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi
