# Driving the real program on an X server, for the scripts that run it under xvfb-run
# (smoke-run.sh, placement-run.sh). Sourced; each function fails through the caller's
# fail(), which must be defined.

# Waits for the main window of the program running as $1: the one captioned exactly
# "Rollkeeper" with the menu bar (the splash window has the same caption), and prints its id.
wait_for_main_window() {
  local pid=$1 main= id WIDTH HEIGHT
  for _ in $(seq 1 150); do
    for id in $(xdotool search --onlyvisible --name '^Rollkeeper$' 2>/dev/null || true); do
      eval "$(xdotool getwindowgeometry --shell "$id")"
      if [ "$WIDTH" -ne 500 ] || [ "$HEIGHT" -ne 300 ]; then main=$id; fi
    done
    [ -n "$main" ] && break
    kill -0 "$pid" 2>/dev/null || fail "rollkeeper ended before showing its main window"
    sleep 0.2
  done
  [ -n "$main" ] || fail "no main window within 30 s"
  echo "$main"
}

# Waits for the demo database's window; true when it opened.
wait_for_demo_view() {
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name '^Demo' >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  xdotool search --onlyvisible --name '^Demo' >/dev/null 2>&1
}

# File > Exit through the menu's keyboard (Alt+F opens File, x is E&xit) on main window $1
# of the program running as $2, and its exit status once it has ended.
exit_through_file_menu() {
  local main=$1 pid=$2 status=0
  for _ in 1 2 3 4 5; do
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    xdotool key --window "$main" --delay 100 alt+f 2>/dev/null || true
    sleep 0.5
    xdotool key --delay 100 x
    for _ in $(seq 1 20); do
      kill -0 "$pid" 2>/dev/null || break 2
      sleep 0.2
    done
  done
  kill -0 "$pid" 2>/dev/null && fail "File > Exit did not end the program"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "exit status $status"
}

# Runs a drive script and its arguments under xvfb-run. xvfb-run -a picks a free display
# number but races with servers others start at the same moment; a server that failed to
# start is tried again, anything else fails with the script's status.
run_under_xvfb() {
  local errors status
  errors=$(mktemp)
  for attempt in 1 2 3; do
    status=0
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@" 2>"$errors" || status=$?
    cat "$errors" >&2
    [ "$status" -eq 0 ] && break
    grep -q "Xvfb failed to start" "$errors" || break
    [ "$attempt" -eq 3 ] && { echo "FAIL: Xvfb did not start" >&2; status=1; }
    sleep 1
  done
  rm -f "$errors"
  return "$status"
}
