#!/usr/bin/env bash
# Builds the picture generator outside the main build and writes the
# application's picture files into this folder.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

g++ -std=c++17 -O1 -Wall -Wextra -fPIC -I "$here/.." "$here/tools/DrawPictures.cpp" -o "$work/DrawPictures" \
  $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$work/DrawPictures" "$here"
