#!/bin/sh
# Starts the application on a virtual X display and saves pictures of the
# main window.
#   scripts/screenshot.sh [build-dir] [output-dir]
#       one picture for each tab, at design size and enlarged
#       (default output: <build-dir>/screenshots)
#   scripts/screenshot.sh --first-run [build-dir] [output-dir]
#       the main steps of a first run against a simulated printer, at the
#       window's design size (default output: docs/screenshots)
set -e
mode=
if [ "$1" = "--first-run" ]; then
    mode=--first-run
    shift
fi
build=${1:-build}
if [ -n "$mode" ]; then
    out=${2:-docs/screenshots}
else
    out=${2:-$build/screenshots}
fi
cmake --build "$build" --target tarvo-screenshot -j8 >/dev/null
xvfb-run -a -s "-screen 0 1600x1200x24" "$build/tools/screenshot/tarvo-screenshot" $mode "$out"
