#!/usr/bin/env bash
# The one way the project's commands get an X server of their own. Sourced by ./run (without
# a display), scripts/screenshot, scripts/package, scripts/bench-startup, scripts/bench-calendar
# and by scripts/virtual-screen, the command form that scripts/desktop-test runs its checks under.
#
#   start_virtual_screen [--size WIDTHxHEIGHT] [--wm] [--bus] [--a11y]
#     starts Xvfb on a free display (1024x768 unless told), and when asked the openbox
#     window manager (--wm), a D-Bus session bus (--bus) and the accessibility bus (--a11y,
#     which brings the session bus with it). Exports DISPLAY, a private XDG_RUNTIME_DIR and,
#     with a bus, DBUS_SESSION_BUS_ADDRESS.
#   end_on_exit PID
#     ends the process PID (a child of the script) with the screen.
#   wait_for_window PID TITLE [--framed]
#     waits up to 20 s for a visible window titled TITLE of the program PID (with --framed,
#     until the window manager has put its frame round it) and sets $window to its id; fails
#     saying whether the program ended first (and with which status) or time ran out.
#
# When the script exits, however it exits, every process handed to end_on_exit and
# everything started here is ended, newest first, and the temporary folder is removed. The
# library sets the EXIT trap: a script that needs a clean-up of its own starts the screen in
# a subshell, ( start_virtual_screen ...; ... ), whose exit ends the screen.

virtual_screen_work=""
virtual_screen_pids=()
window=""

# shellcheck source=scripts/stop-processes.bash
source "$(dirname "${BASH_SOURCE[0]}")/stop-processes.bash"

# Ends the processes newest first (a program, the window manager and the buses before the X
# server they talk to).
stop_virtual_screen() {
  stop_processes "${virtual_screen_pids[@]}"
  virtual_screen_pids=()
  if [ -n "$virtual_screen_work" ]; then rm -rf "$virtual_screen_work"; fi
  virtual_screen_work=""
}

end_on_exit() {
  virtual_screen_pids+=("$1")
}

# virtual_screen_wait TENTHS COMMAND...: waits up to TENTHS tenths of a second for COMMAND to
# succeed.
virtual_screen_wait() {
  local tenths=$1 _
  shift
  for _ in $(seq "$tenths"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  "$@" >/dev/null 2>&1
}

# virtual_screen_fail WHAT LOG...: says what did not start, with its logs, and fails.
virtual_screen_fail() {
  echo "$1 did not start on the virtual screen ${DISPLAY:-}:" >&2
  shift
  cat "$@" >&2 || true
  return 1
}

virtual_screen_start_xvfb() {
  local size=$1 display
  # Xvfb picks a free display itself and writes its number once it accepts clients.
  # -noreset: by default the server resets when its last client leaves, and a client that
  # connects during the reset is turned away (a check's xprop ending as openbox connected).
  mkfifo "$virtual_screen_work/displayfd"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
    3>"$virtual_screen_work/displayfd" >"$virtual_screen_work/xvfb.log" 2>&1 &
  end_on_exit $!
  read -r -t 20 display <"$virtual_screen_work/displayfd" ||
    virtual_screen_fail Xvfb "$virtual_screen_work/xvfb.log" || return 1
  export DISPLAY=":$display"
}

virtual_screen_start_bus() {
  # Kept in the foreground so that its process id is the one to end.
  mkfifo "$virtual_screen_work/busaddress"
  dbus-daemon --session --nofork --print-address=3 3>"$virtual_screen_work/busaddress" \
    >"$virtual_screen_work/dbus.log" 2>&1 &
  end_on_exit $!
  read -r -t 20 DBUS_SESSION_BUS_ADDRESS <"$virtual_screen_work/busaddress" ||
    virtual_screen_fail dbus-daemon "$virtual_screen_work/dbus.log" || return 1
  export DBUS_SESSION_BUS_ADDRESS
}

virtual_screen_start_a11y() {
  # The launcher starts the accessibility bus's own dbus-daemon and, on demand, the
  # registry; both end with the launcher. Its socket lies in the private XDG_RUNTIME_DIR.
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$virtual_screen_work/at-spi.log" 2>&1 &
  end_on_exit $!
  virtual_screen_wait 100 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress ||
    virtual_screen_fail "The accessibility bus" "$virtual_screen_work/at-spi.log" || return 1
}

virtual_screen_start_wm() {
  openbox --sm-disable >"$virtual_screen_work/openbox.log" 2>&1 &
  end_on_exit $!
  virtual_screen_wait 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    virtual_screen_fail openbox "$virtual_screen_work/openbox.log" "$virtual_screen_work/xvfb.log" ||
    return 1
}

start_virtual_screen() {
  local size=1024x768 wm="" bus="" a11y=""
  while [ $# -gt 0 ]; do
    case "$1" in
      --size) size=${2:?start_virtual_screen: --size needs WIDTHxHEIGHT}; shift ;;
      --wm) wm=1 ;;
      --bus) bus=1 ;;
      --a11y) a11y=1 bus=1 ;;
      *) echo "start_virtual_screen: unknown option $1" >&2; return 2 ;;
    esac
    shift
  done
  virtual_screen_work=$(mktemp -d /tmp/virtual-screen.XXXXXX)
  trap stop_virtual_screen EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM

  # A private runtime folder, so that the buses' sockets are ours alone.
  export XDG_RUNTIME_DIR="$virtual_screen_work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"

  virtual_screen_start_xvfb "$size" || return 1
  if [ -n "$bus" ]; then virtual_screen_start_bus || return 1; fi
  if [ -n "$a11y" ]; then virtual_screen_start_a11y || return 1; fi
  if [ -n "$wm" ]; then virtual_screen_start_wm || return 1; fi
}

wait_for_window() {
  local pid=$1 title=$2 framed=${3:-} status _
  window=""
  for _ in $(seq 200); do
    window=$(xdotool search --limit 1 --onlyvisible --pid "$pid" --name "^$title\$" 2>/dev/null) ||
      window=""
    if [ -n "$window" ]; then
      [ "$framed" != --framed ] && return 0
      xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = && return 0
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
      status=0
      wait "$pid" 2>/dev/null || status=$?
      echo "the program ended with status $status before showing its window $title" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "the window $title did not appear${framed:+ with its frame} within 20 s" >&2
  return 1
}
