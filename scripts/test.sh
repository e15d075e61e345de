#!/usr/bin/env bash
# Sets up the machine, builds, starts the test servers on 127.0.0.1, runs every test and stops
# the servers. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh

source scripts/test-servers.sh
trap servidores_detener EXIT
servidores_iniciar

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600
