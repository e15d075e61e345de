#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Orbelia needs.
# Idempotent and quiet: does nothing when everything is already there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-translations-l10n libgl-dev
  libsqlite3-dev sqlite3 libpq-dev postgresql postgresql-contrib
  libcurl4-openssl-dev libssl-dev libmariadb-dev mariadb-server
  libxlsxwriter-dev libespeak-ng-dev espeak-ng-data
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  poppler-utils unrtf python3 python3-aiosmtpd python3-pyftpdlib
  locales fonts-dejavu-core xdotool clang-format
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The tests fix the locale to es_AR.
if ! locale -a 2>/dev/null | grep -qi '^es_AR\.utf8$'; then
  $SUDO sed -i 's/^# *es_AR.UTF-8 UTF-8/es_AR.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^es_AR.UTF-8 UTF-8' /etc/locale.gen || echo 'es_AR.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
