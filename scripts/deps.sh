#!/usr/bin/env bash
# Installs the Debian packages Orbelia needs, by purpose:
#   bash scripts/deps.sh programa           building and running the programs (scripts/run.sh)
#   bash scripts/deps.sh programa pruebas   also the test servers, frameworks and tools (scripts/test.sh)
# With no argument, both. Idempotent, and quiet unless something fails.
set -euo pipefail

PROGRAMA=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-translations-l10n libgl-dev
  libsqlite3-dev libpq-dev postgresql-client-15
  libcurl4-openssl-dev libssl-dev libmariadb-dev
  libxlsxwriter-dev libespeak-ng-dev espeak-ng-data
  fonts-dejavu-core
)
PRUEBAS=(
  postgresql postgresql-contrib mariadb-server sqlite3
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  poppler-utils unrtf python3 python3-aiosmtpd python3-pyftpdlib python3-openpyxl openssl
  locales xdotool clang-format xvfb openbox x11-utils
)

propositos=("$@")
[ ${#propositos[@]} -gt 0 ] || propositos=(programa pruebas)
paquetes=()
for proposito in "${propositos[@]}"; do
  case "$proposito" in
    programa) paquetes+=("${PROGRAMA[@]}") ;;
    pruebas) paquetes+=("${PRUEBAS[@]}") ;;
    *) echo "deps.sh: propósito desconocido: $proposito (programa, pruebas)" >&2; exit 2 ;;
  esac
done

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

# Runs a step with its output kept aside, shown only when the step fails.
callado() {
  local registro
  registro="$(mktemp)"
  if ! "$@" >"$registro" 2>&1; then
    cat "$registro" >&2
    rm -f "$registro"
    echo "deps.sh: falló: $*" >&2
    return 1
  fi
  rm -f "$registro"
}

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done

if [ ${#faltan[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  callado $SUDO apt-get update
  callado $SUDO apt-get install -y --no-install-recommends "${faltan[@]}"
fi

# The tests fix the locale to es_AR.
if [[ " ${propositos[*]} " == *" pruebas "* ]] && ! locale -a 2>/dev/null | grep -qi '^es_AR\.utf8$'; then
  $SUDO sed -i 's/^# *es_AR.UTF-8 UTF-8/es_AR.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^es_AR.UTF-8 UTF-8' /etc/locale.gen || echo 'es_AR.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  callado $SUDO locale-gen
fi
