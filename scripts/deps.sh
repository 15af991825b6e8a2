#!/usr/bin/env bash
# Installs everything the build, the application and the tests need on a
# fresh Debian 12 machine. Only missing packages are installed.
set -euo pipefail

PACKAGES=(
  build-essential
  cmake
  clang
  libclang-rt-14-dev
  qt6-base-dev
  qt6-serialport-dev
  libgl-dev
  libbenchmark-dev
  xvfb
  xauth
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
