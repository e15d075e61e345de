#!/usr/bin/env bash
# Starts and stops the servers the tests talk to, all on 127.0.0.1, in a scratch folder.
# Sourced by scripts/test.sh: servidores_iniciar exports where each one listens.

SERVIDORES_DIR="${SERVIDORES_DIR:-/tmp/orbelia-servidores}"
PG_BIN="${PG_BIN:-/usr/lib/postgresql/15/bin}"

# Runs a command as the server's owner: the `postgres` system user when we are root, as
# PostgreSQL refuses to run as root.
_pg_como_duenio() {
  if [ "$(id -u)" = 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

_puerto_libre() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()'
}

# A server left running by an earlier run that was killed would hold the folder and its port.
_pg_detener_anterior() {
  local datos="$SERVIDORES_DIR/pg/datos"
  if [ -f "$datos/postmaster.pid" ]; then
    _pg_como_duenio "$PG_BIN/pg_ctl" -D "$datos" -m immediate -w stop >/dev/null 2>&1 || true
  fi
}

_pg_iniciar() {
  local raiz="$SERVIDORES_DIR/pg"
  mkdir -p "$raiz"
  [ "$(id -u)" = 0 ] && chown postgres: "$raiz"
  if ! _pg_como_duenio "$PG_BIN/initdb" -D "$raiz/datos" -U orbelia --auth=trust --encoding=UTF8 \
      --locale=C.UTF-8 --locale-provider=icu --icu-locale=es >"$raiz/initdb.log" 2>&1; then
    echo "servidores: initdb de PostgreSQL falló (ver $raiz/initdb.log)" >&2
    cat "$raiz/initdb.log" >&2
    return 1
  fi
  local puerto
  puerto="$(_puerto_libre)"
  if ! _pg_como_duenio "$PG_BIN/pg_ctl" -D "$raiz/datos" -l "$raiz/servidor.log" -w -t 30 \
      -o "-h 127.0.0.1 -p $puerto -k $raiz -c fsync=off -c full_page_writes=off" start >/dev/null; then
    echo "servidores: PostgreSQL no pudo iniciar (ver $raiz/servidor.log)" >&2
    cat "$raiz/servidor.log" >&2
    return 1
  fi
  export ORBELIA_PG_HOST=127.0.0.1 ORBELIA_PG_PORT="$puerto" ORBELIA_PG_USER=orbelia
}

# The SMTP sink of scripts/smtp_prueba.py: plain, STARTTLS and implicit TLS listeners, with a
# throwaway self-signed certificate that the tests trust through ORBELIA_SMTP_CA.
_smtp_iniciar() {
  local raiz="$SERVIDORES_DIR/smtp"
  mkdir -p "$raiz/buzon"
  if ! openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=127.0.0.1" \
      -addext "subjectAltName=IP:127.0.0.1,DNS:localhost" \
      -keyout "$raiz/clave.pem" -out "$raiz/certificado.pem" >"$raiz/openssl.log" 2>&1; then
    echo "servidores: no se pudo crear el certificado de prueba (ver $raiz/openssl.log)" >&2
    return 1
  fi
  local plano starttls tls
  plano="$(_puerto_libre)"
  starttls="$(_puerto_libre)"
  tls="$(_puerto_libre)"
  # The Debian interpreter, which holds python3-aiosmtpd whatever python3 comes first in PATH.
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/smtp_prueba.py" "$raiz/buzon" "$raiz/certificado.pem" \
    "$raiz/clave.pem" "$plano" "$starttls" "$tls" >"$raiz/servidor.log" 2>&1 &
  echo $! >"$raiz/pid"
  local intento
  for intento in $(seq 1 100); do
    grep -q '^listo' "$raiz/servidor.log" 2>/dev/null && break
    if ! kill -0 "$(cat "$raiz/pid")" 2>/dev/null; then break; fi
    sleep 0.1
  done
  if ! grep -q '^listo' "$raiz/servidor.log" 2>/dev/null; then
    echo "servidores: el servidor SMTP de prueba no pudo iniciar (ver $raiz/servidor.log)" >&2
    cat "$raiz/servidor.log" >&2
    return 1
  fi
  export ORBELIA_SMTP_PUERTO="$plano" ORBELIA_SMTP_PUERTO_STARTTLS="$starttls" ORBELIA_SMTP_PUERTO_TLS="$tls"
  export ORBELIA_SMTP_BUZON="$raiz/buzon" ORBELIA_SMTP_CA="$raiz/certificado.pem"
}

_smtp_detener() {
  local pid="$SERVIDORES_DIR/smtp/pid"
  if [ -f "$pid" ]; then
    kill "$(cat "$pid")" 2>/dev/null || true
    rm -f "$pid"
  fi
}

servidores_iniciar() {
  _smtp_detener
  _pg_detener_anterior
  rm -rf "$SERVIDORES_DIR"
  mkdir -p "$SERVIDORES_DIR"
  chmod 755 "$SERVIDORES_DIR"
  _pg_iniciar || return 1
  _smtp_iniciar || return 1
}

servidores_detener() {
  _smtp_detener
  if [ -f "$SERVIDORES_DIR/pg/datos/postmaster.pid" ]; then
    _pg_como_duenio "$PG_BIN/pg_ctl" -D "$SERVIDORES_DIR/pg/datos" -m fast -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$SERVIDORES_DIR"
  unset ORBELIA_PG_HOST ORBELIA_PG_PORT ORBELIA_PG_USER
  unset ORBELIA_SMTP_PUERTO ORBELIA_SMTP_PUERTO_STARTTLS ORBELIA_SMTP_PUERTO_TLS ORBELIA_SMTP_BUZON ORBELIA_SMTP_CA
}
