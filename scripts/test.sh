#!/usr/bin/env bash
# Sets up the machine, checks the formatting, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/, starts the test servers on 127.0.0.1, runs every
# test and stops the servers. Exits non-zero on any failure, a sanitizer report included.
# ORBELIA_SIN_FORMATO=1 skips the formatting check (local runs only).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh programa pruebas

if [ "${ORBELIA_SIN_FORMATO:-0}" != 1 ]; then
  mapfile -t fuentes < <(find src tests bench tools -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
  if ! clang-format --dry-run -Werror "${fuentes[@]}"; then
    echo "test.sh: los archivos nombrados arriba no siguen .clang-format (clang-format -i los corrige)" >&2
    exit 1
  fi
fi

# A finding stops the program that made it, and so fails its test (or the build step that ran it).
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
bash scripts/build.sh build-asan -DORBELIA_SANITIZERS=ON -DORBELIA_BENCH=OFF

source scripts/test-servers.sh
source scripts/escritorio.sh
# Scratch files in memory where there is a RAM folder: the tests' databases sync to disk on
# every commit, which is most of their time on a disk.
trabajo="$(mktemp -d /dev/shm/orbelia-pruebas.XXXXXX 2>/dev/null || mktemp -d)"
trap 'escritorio_detener; servidores_detener; rm -rf "$trabajo"' EXIT
servidores_iniciar
# The desktop tests' own X display; their test program switches to it, the rest stay offscreen.
escritorio_iniciar

mkdir -m 700 "$trabajo/xdg"
# Like /tmp: some tests run the program as another account, which must reach its own folders.
chmod 755 "$trabajo"
mkdir -m 1777 "$trabajo/tmp"
export TMPDIR="$trabajo/tmp" XDG_RUNTIME_DIR="$trabajo/xdg"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 600
