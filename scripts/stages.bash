#!/usr/bin/env bash
# Sourced by ./test and scripts/ci-checks: runs their steps as named stages and prints how
# long each took, with the processor time its processes used (user and system, all cores
# together) and the machine's load when it ended (the 1, 5 and 15 minute averages of
# /proc/loadavg): a busy machine stretches the times, much less the processor time.
#
#   run_stage NAME COMMAND [ARGUMENTS...]   runs one stage; returns the command's status, or
#                                           0 when stages_keep_going=yes
#   print_stages                            prints the table of the stages run so far
#   stages_failed                           prints how many stages failed
#
# Call run_stage as a command of its own, never under if, || or &&: there bash switches
# set -e off for everything the call runs, and a stage would go on past a failing step.
# A script that runs every stage whatever the outcome sets stages_keep_going=yes and reads
# stages_failed at the end.

stage_names=()
stage_times=()
stage_loads=()
stage_cpus=()
stage_results=()
stages_keep_going=no

stage_load() {
  cut -d ' ' -f 1-3 /proc/loadavg
}

# The processor seconds used so far by the script's finished children: the cutime and
# cstime fields of the shell's /proc entry, in clock ticks. (bash's times would run in a
# subshell here, which has no children.)
stage_cpu_seconds() {
  awk -v tick="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); print int(($14 + $15) / tick) }' "/proc/$$/stat"
}

# "3 min 07 s" for 187 seconds.
stage_duration() {
  printf '%d min %02d s' $(($1 / 60)) $(($1 % 60))
}

run_stage() {
  local name=$1 started status=0 seconds cpu
  shift
  echo "== $name: started at $(date -u +%H:%M:%S) UTC, load $(stage_load)"
  started=$SECONDS
  cpu=$(stage_cpu_seconds)
  # In the background and waited for, so that the command's own set -e holds (a command
  # tested by || would run with it switched off) and a signal reaches the script at once.
  "$@" &
  wait $! || status=$?
  seconds=$((SECONDS - started))
  stage_names+=("$name")
  stage_times+=("$seconds")
  stage_loads+=("$(stage_load)")
  stage_cpus+=("$(($(stage_cpu_seconds) - cpu))")
  if [ "$status" -eq 0 ]; then stage_results+=(passed); else stage_results+=("FAILED ($status)"); fi
  echo "== $name: ${stage_results[-1]} after $(stage_duration "$seconds")" \
    "(processor time $(stage_duration "${stage_cpus[-1]}")), load $(stage_load)"
  if [ "$stages_keep_going" = yes ]; then return 0; fi
  return "$status"
}

stages_failed() {
  local result failed=0
  for result in "${stage_results[@]}"; do
    [ "$result" = passed ] || failed=$((failed + 1))
  done
  echo "$failed"
}

print_stages() {
  local i total=0 total_cpu=0
  echo "== stages: time, processor time, load (1, 5 and 15 minute averages) at the end"
  for i in "${!stage_names[@]}"; do
    printf '%-13s %s   %s   load %-16s %s\n' "${stage_names[i]}" \
      "$(stage_duration "${stage_times[i]}")" "$(stage_duration "${stage_cpus[i]}")" \
      "${stage_loads[i]}" "${stage_results[i]}"
    total=$((total + stage_times[i])) total_cpu=$((total_cpu + stage_cpus[i]))
  done
  printf '%-13s %s   %s\n' total "$(stage_duration "$total")" "$(stage_duration "$total_cpu")"
}
