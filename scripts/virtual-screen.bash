#!/usr/bin/env bash
# Sourced by the scripts that need an X server of their own (./run without a display,
# scripts/screenshot, scripts/bench-startup). start_virtual_screen starts Xvfb on a free
# display, with the openbox window manager and a D-Bus session bus when asked, and exports
# DISPLAY, DBUS_SESSION_BUS_ADDRESS and a private XDG_RUNTIME_DIR. When the script exits, however it exits, every process handed to
# end_on_exit and everything started here is ended, and the temporary folder is removed.

virtual_screen_work=""
virtual_screen_pids=()

# Ends the processes newest first (a program and the window manager before their X server).
stop_virtual_screen() {
  local i pid
  for ((i = ${#virtual_screen_pids[@]} - 1; i >= 0; i--)); do
    pid=${virtual_screen_pids[i]}
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if [ -n "$virtual_screen_work" ]; then rm -rf "$virtual_screen_work"; fi
}

# end_on_exit PID: ends the process PID (a child of the script) when the script exits.
end_on_exit() {
  virtual_screen_pids+=("$1")
}

# start_virtual_screen WIDTHxHEIGHT [--wm] [--bus]
start_virtual_screen() {
  local size=$1 wm="" bus="" option display _
  shift
  for option in "$@"; do
    case "$option" in
      --wm) wm=1 ;;
      --bus) bus=1 ;;
      *) echo "start_virtual_screen: unknown option $option" >&2; return 2 ;;
    esac
  done
  virtual_screen_work=$(mktemp -d /tmp/virtual-screen.XXXXXX)
  trap stop_virtual_screen EXIT
  trap 'exit 130' INT TERM

  export XDG_RUNTIME_DIR="$virtual_screen_work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"

  # Xvfb picks a free display itself and writes its number once it accepts clients.
  # -noreset: a client that connects while the server resets after its last client left
  # is turned away.
  mkfifo "$virtual_screen_work/displayfd"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$virtual_screen_work/displayfd" \
    >"$virtual_screen_work/xvfb.log" 2>&1 &
  end_on_exit $!
  if ! read -r -t 20 display <"$virtual_screen_work/displayfd"; then
    echo "Xvfb did not start:" >&2
    cat "$virtual_screen_work/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$display"

  if [ -n "$bus" ]; then
    # Kept in the foreground so that its process id is the one to end.
    mkfifo "$virtual_screen_work/busaddress"
    dbus-daemon --session --nofork --print-address=3 3>"$virtual_screen_work/busaddress" \
      >"$virtual_screen_work/dbus.log" 2>&1 &
    end_on_exit $!
    read -r -t 20 DBUS_SESSION_BUS_ADDRESS <"$virtual_screen_work/busaddress" \
      || { echo "dbus-daemon did not start" >&2; return 1; }
    export DBUS_SESSION_BUS_ADDRESS
  fi

  if [ -n "$wm" ]; then
    openbox --sm-disable >"$virtual_screen_work/openbox.log" 2>&1 &
    end_on_exit $!
    for _ in $(seq 100); do  # up to 10 s
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
      sleep 0.1
    done
    echo "openbox did not start on $DISPLAY:" >&2
    cat "$virtual_screen_work/openbox.log" >&2
    return 1
  fi
}
