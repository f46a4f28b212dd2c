#!/usr/bin/env bash
# The main window's place under a real window manager: start `rollkeeper --demo` under
# xvfb-run with openbox, on a fresh settings file and then on the one it wrote, and check
# that every start puts the window at the same pixel with its frame and title bar on the
# screen, and stores that place. A window manager frames the window only after it is
# shown, so this is where a placement that mixes up the frame and the inner area shows.
# Usage: placement-run.sh ROLLKEEPER. Skips (77) when openbox is missing.
set -euo pipefail
program=$1
starts=3

if ! command -v openbox >/dev/null; then
  echo "SKIP: openbox is missing (scripts/install-deps installs it)"
  exit 77
fi
for tool in xvfb-run xdotool xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing (scripts/install-deps installs it)" >&2
    exit 1
  fi
done

helpers=$(cd "$(dirname "$0")" && pwd)/x11-drive.sh
source "$helpers"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" HOME="$work"
unset QT_QPA_PLATFORM

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
helpers=$1 program=$2 work=$3 starts=$4
source "$helpers"
settings="$work/Rollkeeper.ini"
fail() { echo "FAIL: $*" >&2; exit 1; }

openbox >"$work/openbox.log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true' EXIT
# openbox manages the screen once its window named "Openbox" is there.
for _ in $(seq 1 50); do
  xdotool search --name '^Openbox$' >/dev/null 2>&1 && break
  kill -0 "$wm" 2>/dev/null || { cat "$work/openbox.log" >&2; fail "openbox did not start"; }
  sleep 0.1
done

# One start: prints the inner area's place on the screen and within the window manager's
# frame, and the [Main] section the program wrote.
start() {
  "$program" --demo --settings "$settings" >>"$work/rollkeeper.log" 2>&1 &
  local pid=$! main place
  fail() { echo "FAIL: $*" >&2; kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; exit 1; }
  main=$(wait_for_main_window "$pid")
  # The demo database's view opens last; by then the main window has been framed.
  wait_for_demo_view || fail "the demo database did not open"
  sleep 0.5
  place=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {ax = $4} /Absolute upper-left Y/ {ay = $4}
    /Relative upper-left X/ {rx = $4} /Relative upper-left Y/ {ry = $4} END {print ax "," ay "," rx "," ry}')
  exit_through_file_menu "$main" "$pid"
  echo "$place $(sed -n '/^\[Main\]/,/^\[/p' "$settings" | grep -v '^\[' | tr -d '\r' | tr '\n' ' ')"
}

first=
for mode in fresh stored; do
  for n in $(seq 1 "$starts"); do
    [ "$mode" = fresh ] && rm -f "$settings"
    result=$(start)
    read -r place main <<<"$result"
    IFS=, read -r x y frameLeft frameTop <<<"$place"
    echo "$mode start $n: inner area at $x,$y in a frame from $((x - frameLeft)),$((y - frameTop)); stored $main"
    # Framed, the inner area sits inside the frame; a title bar above the screen leaves the
    # frame at a negative place.
    [ "$frameTop" -gt 0 ] || fail "$mode start $n: the window was not framed"
    [ "$((x - frameLeft))" -eq 0 ] && [ "$((y - frameTop))" -eq 0 ] \
      || fail "$mode start $n: the frame is not at the screen's corner"
    grep -q '^Top=0 Height=[1-9][0-9]* Left=0 Width=[1-9]' <<<"$main" \
      || fail "$mode start $n: stored place is not the screen's corner: $main"
    if [ -z "$first" ]; then first=$result; fi
    [ "$result" = "$first" ] || fail "$mode start $n: placed or stored differently ($result, first $first)"
  done
done
DRIVE
chmod +x "$work/drive.sh"

run_under_xvfb "$work/drive.sh" "$helpers" "$program" "$work" "$starts"
echo "PASS: $((starts * 2)) starts under openbox, each at the same place with its frame on the screen"
