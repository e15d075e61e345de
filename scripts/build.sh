#!/usr/bin/env bash
# Configures and builds everything into a build folder (program folder: <folder>/bin).
#   bash scripts/build.sh [folder [cmake options...]]     folder: build by default
# The options apply when the folder is configured for the first time.
set -euo pipefail
cd "$(dirname "$0")/.."
carpeta="${1:-build}"
shift || true
if [ ! -f "$carpeta/build.ninja" ]; then
  cmake -S . -B "$carpeta" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
fi
cmake --build "$carpeta" --parallel "$(nproc)"
