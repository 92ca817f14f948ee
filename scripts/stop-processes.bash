#!/usr/bin/env bash
# Sourced by scripts/virtual-screen.bash: the one way it ends what it started.
#
#   stop_processes PID...
#     ends the processes from the last named to the first (the newest first: a program
#     before the server it talks to), each with TERM and, when it has not ended 5 s later,
#     KILL, and collects the exit of each that is a child of the script.

stop_processes() {
  local i pid _
  local pids=("$@")
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid=${pids[i]}
    kill "$pid" 2>/dev/null || continue
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
