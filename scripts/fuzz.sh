#!/usr/bin/env bash
# Runs one fuzz target for a while:
#
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
#
# TARGET is one of fuzz/fuzz_*.cpp, with or without "fuzz_" (reply_parser,
# reply_handling, write_path, sd_file_name, numbers). The fuzzers are built
# with clang in build-fuzz/ first. The seeds in fuzz/corpus/TARGET are read
# and left as they are; what the run finds goes to a scratch folder, which
# is removed afterwards unless FUZZ_WORK names a folder to keep it in. A
# crash or a sanitizer report ends the run with a non-zero status and leaves
# the input that caused it in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ]; then
  echo "usage: $0 TARGET SECONDS [libFuzzer options...]" >&2
  exit 2
fi
target="${1#fuzz_}"
seconds="$2"
shift 2
if [ ! -f "fuzz/fuzz_${target}.cpp" ]; then
  echo "no fuzz target fuzz/fuzz_${target}.cpp" >&2
  exit 2
fi

# Qt keeps a few objects for the whole run on purpose; leaks are not what
# the fuzzers look for.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTARVO_FUZZ=ON -DTARVO_BENCHMARKS=OFF > /dev/null
cmake --build build-fuzz -j "$(nproc)" --target "fuzz_${target}" > /dev/null

if [ -n "${FUZZ_WORK:-}" ]; then
  work="$FUZZ_WORK"
  mkdir -p "$work"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p build-fuzz/artifacts
"./build-fuzz/fuzz/fuzz_${target}" -max_total_time="$seconds" -max_len=8192 -timeout=30 \
  -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/${target}-" "$@" \
  "$work" "fuzz/corpus/${target}"
