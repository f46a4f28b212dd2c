#!/usr/bin/env bash
# The real program on a real X server: start `rollkeeper --demo` under xvfb-run, wait for
# its main window, leave through File > Exit with the keyboard, and check that it ended
# well and wrote its settings. Usage: smoke-run.sh ROLLKEEPER
set -euo pipefail
program=$1

for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing (scripts/install-deps installs it)" >&2
    exit 1
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
settings="$work/Rollkeeper.ini"
# The demo database goes to the data directory of this run only.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" HOME="$work"
unset QT_QPA_PLATFORM

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
program=$1 settings=$2
"$program" --demo --settings "$settings" &
pid=$!
fail() { echo "FAIL: $*" >&2; kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; exit 1; }
# The main window is the one captioned exactly "Rollkeeper" with the menu bar.
main=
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
# The demo database opens in a window of its own.
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --name '^Demo' >/dev/null 2>&1 && break
  sleep 0.2
done
xdotool search --onlyvisible --name '^Demo' >/dev/null 2>&1 || fail "the demo database did not open"
# File > Exit through the menu's keyboard: Alt+F opens File, x is E&xit.
for _ in 1 2 3 4 5; do
  xdotool windowfocus --sync "$main" 2>/dev/null || true
  xdotool key --window "$main" --delay 100 alt+f
  sleep 0.5
  xdotool key --delay 100 x
  for _ in $(seq 1 20); do
    kill -0 "$pid" 2>/dev/null || break 2
    sleep 0.2
  done
done
kill -0 "$pid" 2>/dev/null && fail "File > Exit did not end the program"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status" >&2; exit 1; }
DRIVE
chmod +x "$work/drive.sh"

# xvfb-run -a picks a free display number but races with servers others start at the
# same moment; a server that failed to start is tried again, anything else fails.
for attempt in 1 2 3; do
  status=0
  xvfb-run -a -s "-screen 0 1280x1024x24" "$work/drive.sh" "$program" "$settings" 2>"$work/xvfb.err" || status=$?
  cat "$work/xvfb.err" >&2
  [ "$status" -eq 0 ] && break
  grep -q "Xvfb failed to start" "$work/xvfb.err" || exit "$status"
  [ "$attempt" -eq 3 ] && { echo "FAIL: Xvfb did not start" >&2; exit 1; }
  sleep 1
done

[ -f "$settings" ] || { echo "FAIL: the settings file was not written" >&2; exit 1; }
grep -q '^\[Main\]' "$settings" || { echo "FAIL: no main window position in the settings" >&2; cat "$settings" >&2; exit 1; }
grep -q 'Demo.rkdb' "$settings" || { echo "FAIL: the demo database is not among the recent files" >&2; cat "$settings" >&2; exit 1; }
if grep -qi '^Port=.*pts' "$settings"; then
  echo "FAIL: the simulated camera's port was written to the settings" >&2; exit 1
fi
echo "PASS: rollkeeper --demo started, ended through File > Exit and wrote its settings"
