#!/usr/bin/env bash
# Installs everything the build, the application, the tests and the scripts
# (screenshots, figures, resources/make-pictures.sh) need on a fresh Debian 12
# machine. Only what is missing is installed.
set -euo pipefail

PACKAGES=(
  build-essential
  cmake
  clang
  libclang-rt-14-dev
  qt6-base-dev
  qt6-serialport-dev
  libgl-dev
  pkg-config
  libbenchmark-dev
  xvfb
  xauth
  x11-utils
  xdotool
  locales
)

# The number tests run under a locale with a decimal comma, to show that no
# G-code or caption depends on the user's locale.
TEST_LOCALE=de_DE.UTF-8

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# `locale -a` lists de_DE.UTF-8 as de_DE.utf8.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating the $TEST_LOCALE locale"
  $SUDO localedef -i de_DE -c -f UTF-8 "$TEST_LOCALE"
fi
