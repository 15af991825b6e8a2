#!/usr/bin/env bash
# Prints the program's figures, measured on the real program under a virtual
# X display against the simulated printer:
#   - the time from start to a visible main window,
#   - the resident memory two seconds after the window shows,
#   - the CPU use over 20 seconds while connected and polling.
# The program is driven as a user drives it: the Get Started flow's "Yes",
# Next, Next and "Automatic Connection", clicked and typed with xdotool.
#
# Beside it, on the same display and as many times, the floor window (a bare
# Qt window of the main window's size with three tabs, a label and a button,
# bench/floor_window.cpp) is measured the same way: start to a visible window
# and memory two seconds after. The two are started alternately, so that
# whatever else loads the machine meanwhile weighs on both alike, and the
# figures give the program's start-up as a multiple of the floor's and its
# memory above the floor's.
#
# Needs root, or write access to /dev: the simulated printer is linked as
# /dev/ttyUSB-sim so that the program's port scan finds it by its name.
# Packages: xvfb, xauth, x11-utils, xdotool (scripts/deps.sh installs them).
#
# Usage: scripts/figures.sh [build-dir] [runs]
#   runs (default 1): every run starts the program afresh; with more than one
#   the figures end with their minimum, median and maximum.
set -euo pipefail

build=${1:-build}
runs=${2:-1}
app="$build/app/tarvo"
sim="$build/tools/printer-sim/printer-sim"
floor="$build/bench/floor_window"
device=/dev/ttyUSB-sim
title="Tarvo Ondrello v1.2.1-Beta2"
floor_title="Tarvo floor window"
cpu_seconds=20

start_target=0.1
memory_target_mb=40
cpu_target_percent=0.1
start_ratio_target=1.15
memory_above_floor_target_mb=4

# --- Under a virtual X display ---------------------------------------------
if [ -z "${FIGURES_UNDER_XVFB:-}" ]; then
  for tool in xvfb-run xauth xev xwininfo xdotool stdbuf awk; do
    command -v "$tool" >/dev/null || {
      echo "figures: $tool is missing (run scripts/deps.sh)" >&2
      exit 2
    }
  done
  [ -x "$app" ] && [ -x "$sim" ] || {
    echo "figures: build the program first ($app, $sim)" >&2
    exit 2
  }
  [ -x "$floor" ] || {
    echo "figures: build the floor window first ($floor: the benchmarks, -DTARVO_BENCHMARKS=ON)" >&2
    exit 2
  }
  [[ "$runs" =~ ^[1-9][0-9]*$ ]] || {
    echo "figures: runs must be a positive number" >&2
    exit 2
  }
  if [ ! -w /dev ]; then
    echo "figures: needs root or write access to /dev (it links the simulated printer as $device)" >&2
    exit 2
  fi
  if [ -e "$device" ] && [ ! -L "$device" ]; then
    echo "figures: $device exists and is not a link; remove it first" >&2
    exit 2
  fi
  # 24 bits deep, as a desktop; the window is centred on the screen.
  export FIGURES_UNDER_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi

# --- Clean-up ----------------------------------------------------------------
work=$(mktemp -d)
app_pid=""
sim_pid=""
xev_pid=""
reader_pid=""
sim_device=""
window=""

stop() {
  # Ends one process we started, by its id; waits a little, then insists.
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 20); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.05
  done
  kill -9 "$pid" 2>/dev/null || true
}

stop_run() {
  stop "$app_pid"
  app_pid=""
  # The simulator removes its link when it ends; one it had to be killed
  # for is removed here while it still points at its device.
  stop "$sim_pid"
  sim_pid=""
  if [ -n "$sim_device" ] && [ -L "$device" ] && [ "$(readlink "$device")" = "$sim_device" ]; then
    rm -f "$device"
  fi
  sim_device=""
  stop "$xev_pid"
  xev_pid=""
  stop "$reader_pid"
  reader_pid=""
}

cleanup() {
  stop_run
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
  echo "figures: $*" >&2
  if [ -s "$work/sim.log" ]; then
    echo "--- the simulator's last lines:" >&2
    tail -n 8 "$work/sim.log" >&2
  fi
  exit 1
}

# Waits until the command succeeds, polling every 20 ms, at most `seconds`.
wait_for() {
  local seconds=$1
  shift
  local deadline
  deadline=$(awk -v now="$EPOCHREALTIME" -v s="$seconds" 'BEGIN { printf "%.6f", now + s }')
  until "$@"; do
    if awk -v now="$EPOCHREALTIME" -v d="$deadline" 'BEGIN { exit !(now > d) }'; then
      return 1
    fi
    sleep 0.02
  done
}

# The program's own visible top-level windows other than the main window
# (a message box), as decimal ids.
other_windows() {
  xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window" || true
}
has_other_window() { [ -n "$(other_windows)" ]; }
has_no_other_window() { [ -z "$(other_windows)" ]; }
sim_has() { grep -q -- "$1" "$work/sim.log"; }
sim_lines_after() { tail -n +"$(($1 + 1))" "$work/sim.log"; }
polls_after() { sim_lines_after "$1" | grep -cE '^> (M105|M114)$' || true; }
polled_after() { [ "$(polls_after "$1")" -gt 0 ]; }

# utime + stime of every thread of the process, dead ones included, in clock
# ticks (/proc/PID/stat, fields 14 and 15 behind the command name).
cpu_ticks() {
  local stat
  stat=$(cat "/proc/$1/stat")
  stat=${stat##*) }
  awk '{ print $12 + $13 }' <<<"$stat"
}

# The run time of each thread now, in nanoseconds (schedstat), one
# "thread nanoseconds" line each: a finer cross-check of the tick count.
thread_times() {
  local task
  for task in /proc/"$1"/task/*; do
    printf '%s %s\n' "${task##*/}" "$(cut -d ' ' -f 1 "$task/schedstat" 2>/dev/null || echo 0)"
  done
}

# The run time between two thread_times snapshots: "nanoseconds ended", where
# ended counts the threads gone meanwhile, whose last stretch is missing.
run_time_between() {
  awk 'FNR == NR { before[$1] = $2; next }
       { sum += $2 - ($1 in before ? before[$1] : 0); seen[$1] = 1 }
       END { for (t in before) if (!(t in seen)) ended++; printf "%.0f %d\n", sum, ended }' "$1" "$2"
}

status_kb() {
  awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"
}

# Starts a program (the arguments) in the background, as app_pid, and waits
# for the X server to map its window of the given title, as window; sets
# start_s to the time from just before the start to that map, and mapped to
# the map's time stamp.
start_until_mapped() {
  local name=$1
  shift
  : >"$work/xev.log"
  # Every window the X server maps on the screen, time-stamped as xev
  # reports it, so that the window's appearance needs no polling.
  rm -f "$work/xev.fifo"
  mkfifo "$work/xev.fifo"
  while IFS= read -r line; do
    printf '%s %s\n' "$EPOCHREALTIME" "$line"
  done <"$work/xev.fifo" >"$work/xev.log" &
  reader_pid=$!
  stdbuf -oL xev -root -event substructure >"$work/xev.fifo" 2>/dev/null &
  xev_pid=$!
  sleep 0.3

  local started
  started=$EPOCHREALTIME
  "$@" >"$work/app.log" 2>&1 &
  app_pid=$!

  window=$(timeout 10 xdotool search --sync --onlyvisible --name "^${name//./\\.}\$" | head -n 1) \
    || fail "no visible window \"$name\" within 10 s"
  [ -n "$window" ] || fail "no visible window \"$name\" within 10 s"
  local hex
  hex=$(printf '0x%x' "$window")
  wait_for 2 grep -q "window $hex, override" "$work/xev.log" || fail "xev saw no map of \"$name\""
  mapped=$(grep -m 1 "window $hex, override" "$work/xev.log" | awk '{ print $1 }')
  start_s=$(awk -v a="$started" -v b="$mapped" 'BEGIN { printf "%.3f", b - a }')
}

# Sleeps until two seconds after the map, then sets rss_mb and memory_parts
# from the process's /proc/PID/status.
memory_two_seconds_after_map() {
  sleep "$(awk -v m="$mapped" -v now="$EPOCHREALTIME" 'BEGIN { s = m + 2 - now; printf "%.3f", (s > 0 ? s : 0) }')"
  local rss anon file shmem
  rss=$(status_kb "$app_pid" VmRSS)
  anon=$(status_kb "$app_pid" RssAnon)
  file=$(status_kb "$app_pid" RssFile)
  shmem=$(status_kb "$app_pid" RssShmem)
  rss_mb=$(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }')
  memory_parts="[anonymous $((anon / 1024)) MB, files $((file / 1024)) MB, shared $((shmem / 1024)) MB]"
}

ticks_per_second=$(getconf CLK_TCK)
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

starts=()
memories=()
floor_starts=()
floor_memories=()
start_ratios=()
memory_aboves=()
cpus=()
run_times=()
tick_percent=$(awk -v hz="$ticks_per_second" -v s="$cpu_seconds" 'BEGIN { printf "%.3f", 100 / hz / s }')

floor_once() {
  local run=$1
  start_until_mapped "$floor_title" "$floor"
  memory_two_seconds_after_map
  echo "floor run $run of $runs:"
  echo "  start to visible window: $start_s s"
  echo "  resident memory 2 s after: $rss_mb MB $memory_parts"
  floor_starts+=("$start_s")
  floor_memories+=("$rss_mb")
  stop_run
}

run_once() {
  local run=$1
  : >"$work/sim.log"

  # The simulated printer first: the scan reads the port list when the
  # button is pressed.
  "$sim" --link "$device" >"$work/sim.log" 2>&1 &
  sim_pid=$!
  wait_for 5 sim_has "^Linked as $device" || fail "the simulator did not start"
  sim_device=$(awk '/^Open / { print $2; exit }' "$work/sim.log")

  start_until_mapped "$title" "$app"
  memory_two_seconds_after_map

  # The Get Started flow. The controls sit at their design places in the
  # window's content, which lies below the menu bar; the window shows at its
  # design size of 720x540, so the menu bar is what the window has more.
  local height menu
  height=$(xwininfo -id "$window" | awk '/^  Height:/ { print $2 }')
  menu=$((height - 540))
  # The step pages lie at 186,48 in the content: "Yes" at 390,336 on the
  # welcome page, "Automatic Connection" at 340,359 (150x22) on step 3.
  xdotool mousemove --window "$window" $((186 + 390 + 8)) $((menu + 48 + 336 + 10)) click 1
  sleep 0.3
  # Return presses Next: to the driver and power page, then to the USB page.
  xdotool key --window "$window" Return
  sleep 0.3
  xdotool key --window "$window" Return
  sleep 0.3
  xdotool mousemove --window "$window" $((186 + 340 + 75)) $((menu + 48 + 359 + 11)) click 1

  # The printer answers the open with its start-up line; the program says
  # so in a message box and starts polling.
  wait_for 15 sim_has "^# port opened" || fail "the program did not open the simulated printer"
  wait_for 10 has_other_window || fail "no message box after the connection"
  local box
  box=$(other_windows | head -n 1)
  xdotool windowfocus "$box" 2>/dev/null || true
  sleep 0.1
  xdotool key Return
  wait_for 5 has_no_other_window || fail "the message box did not close"

  # Connected and polling: the simulator receives the queries.
  local mark
  mark=$(wc -l <"$work/sim.log")
  wait_for 10 polled_after "$mark" || fail "no polling query reached the simulator after connecting"
  sleep 1

  mark=$(wc -l <"$work/sim.log")
  local t0 w0 t1 w1
  t0=$(cpu_ticks "$app_pid")
  thread_times "$app_pid" >"$work/threads.before"
  w0=$EPOCHREALTIME
  sleep "$cpu_seconds" &
  wait $!
  t1=$(cpu_ticks "$app_pid")
  thread_times "$app_pid" >"$work/threads.after"
  w1=$EPOCHREALTIME
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended while it was measured"
  kill -0 "$sim_pid" 2>/dev/null || fail "the simulator ended while the program was measured"
  # Still connected at the end: the next query arrives.
  local end_mark
  end_mark=$(wc -l <"$work/sim.log")
  wait_for 5 polled_after "$end_mark" || fail "the polling stopped during the measurement"
  local queries others
  queries=$(head -n "$end_mark" "$work/sim.log" | tail -n +"$((mark + 1))" | grep -cE '^> (M105|M114)$' || true)
  others=$(head -n "$end_mark" "$work/sim.log" | tail -n +"$((mark + 1))" | grep -E '^> ' \
    | grep -cvE '^> (M105|M114)$' || true)
  [ "$queries" -gt 0 ] || fail "no polling during the measurement"
  local cpu_pct cpu_ns_pct
  cpu_pct=$(awk -v a="$t0" -v b="$t1" -v hz="$ticks_per_second" -v w0="$w0" -v w1="$w1" \
    'BEGIN { printf "%.3f", 100 * (b - a) / hz / (w1 - w0) }')
  local run_ns ended
  read -r run_ns ended < <(run_time_between "$work/threads.before" "$work/threads.after")
  cpu_ns_pct=$(awk -v ns="$run_ns" -v w0="$w0" -v w1="$w1" 'BEGIN { printf "%.3f", 100 * ns / 1e9 / (w1 - w0) }')
  local ended_note=""
  [ "$ended" -eq 0 ] || ended_note=" ($ended thread(s) ended meanwhile: their last stretch is missing)"

  echo "run $run of $runs:"
  echo "  start to visible window: $start_s s (target $start_target s)"
  echo "  resident memory 2 s after: $rss_mb MB (target $memory_target_mb MB) $memory_parts"
  echo "  CPU connected and polling: $cpu_pct % of one core over ${cpu_seconds} s (target $cpu_target_percent %)" \
    "[$((t1 - t0)) ticks, ±$tick_percent %; run time $cpu_ns_pct %$ended_note;" \
    "$queries polling queries and $others other lines received]"

  starts+=("$start_s")
  memories+=("$rss_mb")
  local floor_start=${floor_starts[-1]} floor_memory=${floor_memories[-1]}
  start_ratios+=("$(awk -v p="$start_s" -v f="$floor_start" 'BEGIN { printf "%.3f", p / f }')")
  memory_aboves+=("$(awk -v p="$rss_mb" -v f="$floor_memory" 'BEGIN { printf "%.1f", p - f }')")
  echo "  beside the floor run before it: start ${start_ratios[-1]} times the floor's," \
    "memory ${memory_aboves[-1]} MB above it"
  cpus+=("$cpu_pct")
  run_times+=("$cpu_ns_pct")
  stop_run
}

echo "Tarvo figures: $app against $sim, on a virtual X display ($(nproc) cores, $(uname -r))"
echo "  start: from just before the program is started to the X server's MapNotify of the window"
echo "    titled \"$title\" (xev on the root window, each event time-stamped as it arrives;"
echo "    clock resolution 1 us; the pipe from xev adds at most about 1 ms)"
echo "  memory: VmRSS of /proc/PID/status, 2 s after that map"
echo "  CPU: utime + stime of /proc/PID/stat over $cpu_seconds s, once the program polls the simulator"
echo "    (M105/M114 arriving), as a share of one core; resolution one clock tick (1/$ticks_per_second s),"
echo "    $tick_percent % over $cpu_seconds s; cross-checked with each thread's run time (schedstat, 1 ns)"

echo "  floor: $floor, started before each run of the program, measured the same way"

for run in $(seq "$runs"); do
  floor_once "$run"
  run_once "$run"
done

# "met" or "MISSED"; "too close to tell" when the value lies within the
# measurement's resolution of the target.
verdict() {
  awk -v v="$1" -v t="$2" -v r="${3:-0}" \
    'BEGIN { d = v - t; if (d < 0) d = -d; print (r > 0 && d <= r ? "too close to tell" : (v < t ? "met" : "MISSED")) }'
}

# Prints "median M, min A, max B" of the values.
spread() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%s %s %s\n", m, v[1], v[NR] }'
}

summary() {
  local name=$1 unit=$2 target=$3 resolution=$4
  shift 4
  local median min max
  read -r median min max < <(spread "$@")
  echo "$name: median $median$unit, min $min$unit, max $max$unit" \
    "(target $target$unit: $(verdict "$median" "$target" "$resolution"))"
}

echo "figures over $runs run(s), the program beside the floor window:"
printf '%-28s %-42s %s\n' "" "floor window" "program"
read -r fm fa fb < <(spread "${floor_starts[@]}")
read -r pm pa pb < <(spread "${starts[@]}")
printf '%-28s %-42s %s\n' "start to visible window" "median $fm s, min $fa s, max $fb s" \
  "median $pm s, min $pa s, max $pb s"
read -r fm fa fb < <(spread "${floor_memories[@]}")
read -r pm pa pb < <(spread "${memories[@]}")
printf '%-28s %-42s %s\n' "resident memory 2 s after" "median $fm MB, min $fa MB, max $fb MB" \
  "median $pm MB, min $pa MB, max $pb MB"
summary "start, times the floor's" "" "$start_ratio_target" 0 "${start_ratios[@]}"
summary "memory above the floor's" " MB" "$memory_above_floor_target_mb" 0 "${memory_aboves[@]}"
summary "start to visible window" " s" "$start_target" 0 "${starts[@]}"
summary "resident memory 2 s after" " MB" "$memory_target_mb" 0 "${memories[@]}"
summary "CPU connected and polling, utime + stime" " %" "$cpu_target_percent" "$tick_percent" "${cpus[@]}"
summary "CPU connected and polling, run time" " %" "$cpu_target_percent" 0 "${run_times[@]}"
