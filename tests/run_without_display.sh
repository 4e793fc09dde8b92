#!/usr/bin/env bash
# shellcheck disable=SC2016  # fake programs are in single quotes, to expand as they run
# scripts/run without a display: the program runs on a virtual display with a session bus of its
# own, Ctrl+C ends the run, and the run leaves no process and no file; the script's exit status is
# the program's. scripts/run is run from a scratch copy of the source tree whose set-up and build
# steps do nothing and whose build/release/trulinex is the program under test. Also, with a display:
# a session bus of the run's own when there is none, and a display that does not answer.
# Usage: run_without_display.sh SCRIPTS_RUN TRULINEX
set -euo pipefail

script=${1:?usage: run_without_display.sh SCRIPTS_RUN TRULINEX}
program=$(realpath "${2:?usage: run_without_display.sh SCRIPTS_RUN TRULINEX}")
scratch=$(mktemp -d)
run=""

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

mkdir -p "$scratch/root/scripts" "$scratch/root/build/release" "$scratch/bin"
cp "$script" "$scratch/root/scripts/run"
printf '#!/bin/sh\n' >"$scratch/root/scripts/setup"
printf '#!/bin/sh\n' >"$scratch/bin/cmake"
chmod +x "$scratch/root/scripts/setup" "$scratch/bin/cmake"

# Every process of a run inherits the marker, even one that leaves the run's process tree.
marker="TRULINEX_RUN_$$_$RANDOM"
marked() {
  grep -lsaz "^$marker=" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true
}
# What a failed run left must not outlive the test, nor the servers the test starts itself.
servers=""
trap 'kill -TERM $(marked) $servers 2>/dev/null || true; rm -rf "$scratch"' EXIT

# Starts scripts/run with a fresh HOME and TMPDIR, in a process group of its own, as a terminal's
# foreground job; output in $scratch/out. SIGINT is set back to its default, since a shell cannot
# trap it if it comes ignored, as it does to a background job of a script.
start_run() {  # [NAME=VALUE...] for its environment
  rm -rf "${scratch:?}/home" "$scratch/tmp"
  mkdir "$scratch/home" "$scratch/tmp"
  set -m
  env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR \
    HOME="$scratch/home" TMPDIR="$scratch/tmp" PATH="$scratch/bin:$PATH" "$marker=1" "$@" \
    /usr/bin/python3 -c 'import os, signal, sys
signal.signal(signal.SIGINT, signal.SIG_DFL)
os.execv("/bin/bash", ["bash", sys.argv[1]])' "$scratch/root/scripts/run" \
    >"$scratch/out" 2>&1 </dev/null &
  run=$!
  set +m
}

# Waits until a command succeeds; fails after a minute, by which time something is wrong.
wait_for() {  # what, command...
  local what=$1
  shift
  for _ in $(seq 600); do
    "$@" && return 0
    sleep 0.1
  done
  fail "waited for $what"
  return 1
}

script_ended() { ! kill -0 "$run" 2>/dev/null; }

# Waits for the script and sets $status to its exit status.
end_of_run() {
  wait_for "scripts/run to end" script_ended || kill -KILL -- "-$run" 2>/dev/null || true
  status=0
  wait "$run" || status=$?
  run=""
}

# Fails for whatever the run left: a process, a file in HOME or TMPDIR, or one of the paths given.
check_nothing_left() {  # paths...
  local left
  left=$(marked)
  [ -z "$left" ] || fail "processes left: $(ps -o pid=,args= -p "${left//$'\n'/,}" || true)"
  [ -z "$(ls -A "$scratch/home")" ] || fail "files left in HOME: $(find "$scratch/home")"
  [ -z "$(ls -A "$scratch/tmp")" ] || fail "files left in TMPDIR: $(find "$scratch/tmp")"
  for path in "$@"; do
    [ ! -e "$path" ] || fail "$path left"
  done
}

fake_program() {  # shell commands
  rm -f "$scratch/root/build/release/trulinex"
  printf '#!/bin/sh\n%s\n' "$1" >"$scratch/root/build/release/trulinex"
  chmod +x "$scratch/root/build/release/trulinex"
}
display_named() {
  display=$(grep -o 'display :[0-9]*' "$scratch/out" | cut -d' ' -f2) || true
  [ -n "$display" ]
}
program_pid() {
  for pid in $(marked); do
    [ "$(readlink "/proc/$pid/exe")" != "$program" ] || echo "$pid"
  done
}
# The program's own window, by its pid: were this run's server gone, another run's could have
# taken the display's number. Nothing comes once the run has ended.
window_up() {
  script_ended && return
  pid=$(program_pid)
  [ -n "$pid" ] && DISPLAY=$display xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1
}
interrupt() { kill -INT -- "-$run"; }  # what Ctrl+C sends to the terminal's foreground job

# 1. The real program, ended with Ctrl+C once its window is up: it ran with a bus of its own, whose
# socket (outside TMPDIR) is gone too. (Not so the X server's: another test's server may take the
# display number as soon as it is free.)
ln -s "$program" "$scratch/root/build/release/trulinex"
start_run
paths=()
if wait_for "the display's number" display_named && wait_for "the program's window" window_up; then
  pid=$(program_pid)
  bus=$(tr '\0' '\n' <"/proc/${pid:-0}/environ" | sed -n 's/^DBUS_SESSION_BUS_ADDRESS=//p') || true
  if script_ended; then
    fail "scripts/run ended before the program's window came: $(cat "$scratch/out")"
  elif [[ $bus == unix:path=* ]]; then
    bus=${bus#unix:path=}
    paths=("${bus%%,*}")
  else
    fail "the program has no session bus of its own: '$bus'"
  fi
fi
script_ended || interrupt
end_of_run
[ "$status" -eq 130 ] || fail "Ctrl+C: exit status $status, not 130 (ended by SIGINT)"
check_nothing_left "${paths[@]}"

# 2. A program that ends by itself with status 3 (and needs a bus): the script ends with it and
# with its status.
fake_program '[ -n "$DBUS_SESSION_BUS_ADDRESS" ] && exit 3'
start_run
end_of_run
[ "$status" -eq 3 ] || fail "exit status $status, not the program's 3: $(cat "$scratch/out")"
check_nothing_left

# 3. A program that takes a second to end: the script ends after it, not before.
fake_program "trap 'sleep 1; exit 0' TERM; echo started; while :; do sleep 0.1; done"
start_run
program_started() { grep -q '^started$' "$scratch/out"; }
wait_for "the program to start" program_started
interrupt
end_of_run
check_nothing_left

# 4. The virtual display keeps what a client left on it when that client, its last, goes: by
# default an X server resets then, as after scripts/run's own check of it, and refuses a client
# that connects meanwhile, such as the program.
fake_program 'xprop -root -f TRULINEX_PROBE 8s -set TRULINEX_PROBE kept &&
  xprop -root TRULINEX_PROBE | grep -q kept'
start_run
end_of_run
[ "$status" -eq 0 ] || fail "the virtual display reset when its last client left: $(cat "$scratch/out")"
check_nothing_left

# 5. A display that answers (the test's own Xvfb). Without a session bus the program gets one of its
# own that ends with it (libdbus would start one for the display that stays, with a file under
# ~/.dbus); with a bus, given or in the runtime folder where libdbus looks, it is started as it is.
# The program uses the bus as the real one does, then ends by itself with status 3.
with_display() {
  mkfifo "$scratch/displayfd"
  Xvfb -displayfd 3 -noreset -nolisten tcp 3>"$scratch/displayfd" >/dev/null 2>&1 &
  servers+=" $!"
  local number="" given="unix:path=$scratch/runtime/bus"
  read -r -t 60 number <"$scratch/displayfd" || true
  mkdir -m 0700 "$scratch/runtime"
  servers+=" $(dbus-daemon --session --fork --print-pid --address="$given")"
  [ -n "$number" ] || { fail "the test's Xvfb did not start"; return; }

  fake_program 'echo "bus=$DBUS_SESSION_BUS_ADDRESS"; echo "display=$DISPLAY"
dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId \
  >/dev/null && exit 3'
  local bus variables expected row
  while read -r expected variables; do
    row=${variables:-no bus}
    # shellcheck disable=SC2086  # the row's variables, one word each
    start_run DISPLAY=":$number" $variables
    end_of_run
    bus=$(sed -n 's/^bus=//p' "$scratch/out")
    case $expected in
      own) [[ $bus == unix:path=* && $bus != "$given" ]] || fail "$row: no bus of its own: '$bus'"
        ;;
      given) [ "$bus" = "$given" ] || fail "$row: the program's bus is '$bus', not '$given'" ;;
      found) [ -z "$bus" ] || fail "$row: the program was given the bus '$bus'" ;;
    esac
    grep -qx "display=:$number" "$scratch/out" || fail "$row: not run on :$number"
    [ "$status" -eq 3 ] || fail "$row: exit status $status, not 3: $(cat "$scratch/out")"
    [ "$expected" = own ] || bus=""  # a bus the run did not start stays
    bus=${bus#unix:path=}
    check_nothing_left ${bus:+"${bus%%,*}"}
  done <<ROWS
own
given DBUS_SESSION_BUS_ADDRESS=$given
found XDG_RUNTIME_DIR=$scratch/runtime
ROWS
}
with_display

# 6. A DISPLAY that nobody serves: the script says so and starts the real program on a virtual
# display, as without a display, rather than letting it abort.
with_dead_display() {
  local dead=":$((50000 + RANDOM % 10000))" said
  if DISPLAY=$dead xdpyinfo >/dev/null 2>&1; then
    fail "$dead was to be a display that nobody serves"
    return
  fi
  ln -sf "$program" "$scratch/root/build/release/trulinex"
  start_run DISPLAY="$dead"
  # The toolkit's own message on a display it cannot open names that display too.
  said="Nothing answers on DISPLAY=$dead: Trulinex runs on the virtual X display :"
  said_or_ended() { grep -q "^$said" "$scratch/out" || script_ended; }
  if wait_for "the script's word" said_or_ended && grep -q "^$said" "$scratch/out"; then
    if display_named; then wait_for "the program's window" window_up || true; fi
  else
    fail "no word of $dead: $(cat "$scratch/out")"
  fi
  interrupt 2>/dev/null || true
  end_of_run
  [ "$status" -eq 130 ] || fail "$dead: exit status $status, not 130 (ended by SIGINT)"
  check_nothing_left
}
with_dead_display

[ "$failures" -eq 0 ] || exit 1
echo "scripts/run without a display ends cleanly"
