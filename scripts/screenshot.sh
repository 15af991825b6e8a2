#!/bin/sh
# Starts the application on a virtual X display and saves a picture of the
# main window for each tab, at design size and enlarged.
# Usage: scripts/screenshot.sh [build-dir] [output-dir]
set -e
build=${1:-build}
out=${2:-$build/screenshots}
cmake --build "$build" --target tarvo-screenshot -j8 >/dev/null
xvfb-run -a -s "-screen 0 1600x1200x24" "$build/tools/screenshot/tarvo-screenshot" "$out"
