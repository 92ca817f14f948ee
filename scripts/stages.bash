#!/usr/bin/env bash
# Sourced by ./test and scripts/ci-checks: runs their steps as named stages and prints how
# long each took, with the processor time its processes used (user and system, all cores
# together) and the machine's load when it ended (the 1, 5 and 15 minute averages of
# /proc/loadavg): a busy machine stretches the times, much less the processor time.
#
#   run_stage NAME COMMAND [ARGUMENTS...]   runs one stage; returns the command's status, or
#                                           0 when stages_keep_going=yes
#   print_stages                            prints the table of the stages run so far
#   start_stage NAME COMMAND [ARGUMENTS...] starts a stage beside the ones that follow, its
#                                           output kept in build/stage-NAME.log
#   finish_stage NAME                       waits for it, prints its output and records it as
#                                           run_stage does (its time: until it ended)
#   stage_result NAME                       prints how the stage NAME ended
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
declare -A stage_started_at=() stage_pids=()
stages_began=""  # when the first stage started (the total is the time since then)

stage_load() {
  cut -d ' ' -f 1-3 /proc/loadavg
}

# "3 min 07 s" for 187 seconds.
stage_duration() {
  printf '%d min %02d s' $(($1 / 60)) $(($1 % 60))
}

# stage_command NAME COMMAND...: runs COMMAND in a subshell that then writes the processor
# seconds that it and its children used into build/stage-NAME.cpu (bash's times, second
# line, "0m1.500s 0m0.250s"; into a file first, as in a pipe it would run in a subshell of
# its own, which has no children). Each stage counts its own, so stages that run side by
# side do not count each other's. The command runs in the background and is waited for, so
# that its own set -e holds (a command tested by || would run with it switched off) and a
# signal reaches the script at once.
stage_command() {
  local name=$1 status=0
  shift
  mkdir -p build
  rm -f "build/stage-$name.cpu" "build/stage-$name.end"
  "$@" &
  wait $! || status=$?
  date +%s >"build/stage-$name.end"  # when it ended, which finish_stage may learn later
  times >"build/stage-$name.times"
  sed -n '2s/[ms]/ /gp' "build/stage-$name.times" |
    awk '{ print int($1 * 60 + $2 + $3 * 60 + $4) }' >"build/stage-$name.cpu"
  rm -f "build/stage-$name.times"
  return "$status"
}

# stage_record NAME STATUS SECONDS: adds the stage's line to the table, and prints it.
stage_record() {
  stage_names+=("$1")
  stage_times+=("$3")
  stage_loads+=("$(stage_load)")
  stage_cpus+=("$(cat "build/stage-$1.cpu" 2>/dev/null || echo 0)")
  if [ "$2" -eq 0 ]; then stage_results+=(passed); else stage_results+=("FAILED ($2)"); fi
  echo "== $1: ${stage_results[-1]} after $(stage_duration "$3")" \
    "(processor time $(stage_duration "${stage_cpus[-1]}")), load $(stage_load)"
}

run_stage() {
  local name=$1 started status=0
  shift
  echo "== $name: started at $(date -u +%H:%M:%S) UTC, load $(stage_load)"
  started=$SECONDS
  stages_began=${stages_began:-$SECONDS}
  stage_command "$name" "$@" &
  wait $! || status=$?
  stage_record "$name" "$status" $((SECONDS - started))
  if [ "$stages_keep_going" = yes ]; then return 0; fi
  return "$status"
}

start_stage() {
  local name=$1
  shift
  mkdir -p build
  echo "== $name: started at $(date -u +%H:%M:%S) UTC beside what follows, load $(stage_load)" \
    "(its output: build/stage-$name.log)"
  stage_started_at[$name]=$(date +%s)
  stages_began=${stages_began:-$SECONDS}
  stage_command "$name" "$@" >"build/stage-$name.log" 2>&1 &
  stage_pids[$name]=$!
}

finish_stage() {
  local name=$1 status=0
  wait "${stage_pids[$name]}" || status=$?
  echo "== $name (run beside the stages before this line):"
  cat "build/stage-$name.log"
  stage_record "$name" "$status" \
    $(($(cat "build/stage-$name.end" 2>/dev/null || date +%s) - stage_started_at[$name]))
  if [ "$stages_keep_going" = yes ]; then return 0; fi
  return "$status"
}

# stage_result NAME: the result of the stage NAME ("passed" or "FAILED (status)"), or nothing.
stage_result() {
  local i
  for i in "${!stage_names[@]}"; do
    [ "${stage_names[i]}" != "$1" ] || echo "${stage_results[i]}"
  done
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
    total_cpu=$((total_cpu + stage_cpus[i]))
  done
  # The time from the first stage's start: stages run beside others overlap.
  total=$((SECONDS - ${stages_began:-$SECONDS}))
  printf '%-13s %s   %s\n' total "$(stage_duration "$total")" "$(stage_duration "$total_cpu")"
}
