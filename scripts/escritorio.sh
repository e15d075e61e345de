#!/usr/bin/env bash
# Sourced by the test command: a private X desktop (Xvfb at 1366x768 with the openbox window
# manager) for the desktop tests, which run on real X11 while every other test stays offscreen.
#   escritorio_iniciar   starts both on a free display and exports ORBELIA_ESCRITORIO (":N")
#   escritorio_detener   stops both (safe to call twice, or when nothing was started)
# Display numbers that people use by hand are never taken, even when free at this moment.

ESCRITORIO_RESERVADOS=" 57 61 62 63 64 65 66 67 68 "
ESCRITORIO_XVFB=""
ESCRITORIO_WM=""
ESCRITORIO_DIR=""

escritorio_detener() {
  local pid
  for pid in "$ESCRITORIO_WM" "$ESCRITORIO_XVFB"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  ESCRITORIO_WM=""
  ESCRITORIO_XVFB=""
  [ -z "$ESCRITORIO_DIR" ] || rm -rf "$ESCRITORIO_DIR"
  ESCRITORIO_DIR=""
}

# Starts Xvfb on display :$1 and waits until it accepts clients; fails when the display is taken.
escritorio_xvfb() {
  local numero="$1" listo=""
  rm -f "$ESCRITORIO_DIR/listo"
  mkfifo "$ESCRITORIO_DIR/listo"
  Xvfb ":$numero" -screen 0 1366x768x24 -nolisten tcp -noreset -displayfd 3 \
    3>"$ESCRITORIO_DIR/listo" >"$ESCRITORIO_DIR/xvfb.log" 2>&1 &
  ESCRITORIO_XVFB=$!
  # The server writes its number once it accepts clients; a taken display ends it without a word.
  read -r -t 30 listo <"$ESCRITORIO_DIR/listo" || true
  if [ "$listo" != "$numero" ]; then
    kill "$ESCRITORIO_XVFB" 2>/dev/null || true
    wait "$ESCRITORIO_XVFB" 2>/dev/null || true
    ESCRITORIO_XVFB=""
    return 1
  fi
}

# Starts openbox and waits until it manages the screen (its check window is on the root).
escritorio_wm() {
  local listo=""
  rm -f "$ESCRITORIO_DIR/wm"
  mkfifo "$ESCRITORIO_DIR/wm"
  DISPLAY="$ORBELIA_ESCRITORIO" openbox --sm-disable --startup "sh -c 'echo listo >\"$ESCRITORIO_DIR/wm\"'" \
    >"$ESCRITORIO_DIR/openbox.log" 2>&1 </dev/null &
  ESCRITORIO_WM=$!
  read -r -t 30 listo <"$ESCRITORIO_DIR/wm" || true
  local intentos=0
  until DISPLAY="$ORBELIA_ESCRITORIO" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    intentos=$((intentos + 1))
    if [ "$intentos" -gt 300 ] || ! kill -0 "$ESCRITORIO_WM" 2>/dev/null; then
      cat "$ESCRITORIO_DIR/openbox.log" >&2
      echo "escritorio.sh: openbox no quedó administrando $ORBELIA_ESCRITORIO" >&2
      return 1
    fi
    sleep 0.1
  done
}

escritorio_iniciar() {
  ESCRITORIO_DIR="$(mktemp -d)"
  local numero
  for numero in $(seq 90 199); do
    [[ "$ESCRITORIO_RESERVADOS" == *" $numero "* ]] && continue
    [ -e "/tmp/.X$numero-lock" ] || [ -e "/tmp/.X11-unix/X$numero" ] && continue
    escritorio_xvfb "$numero" || continue
    export ORBELIA_ESCRITORIO=":$numero"
    escritorio_wm || return 1
    return 0
  done
  echo "escritorio.sh: no hay ningún número de pantalla libre para Xvfb" >&2
  return 1
}
