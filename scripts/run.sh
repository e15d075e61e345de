#!/usr/bin/env bash
# Sets up the machine, builds Orbelia and starts the main program on the embedded database.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
exec build/bin/orbelia "$@"
