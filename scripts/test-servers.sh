#!/usr/bin/env bash
# Starts and stops the servers the tests talk to, all on 127.0.0.1, in a scratch folder.
# Sourced by scripts/test.sh: servidores_iniciar exports where each one listens.

SERVIDORES_DIR="${SERVIDORES_DIR:-/tmp/orbelia-servidores}"

servidores_iniciar() {
  rm -rf "$SERVIDORES_DIR"
  mkdir -p "$SERVIDORES_DIR"
}

servidores_detener() {
  :
}
