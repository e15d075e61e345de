#!/usr/bin/env bash
# Sets up the machine, builds Orbelia and starts the main program on the embedded database.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh programa
bash scripts/build.sh build -DBUILD_TESTING=OFF -DORBELIA_BENCH=OFF
exec build/bin/orbelia "$@"
