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

helpers=$(cd "$(dirname "$0")" && pwd)/x11-drive.sh
source "$helpers"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
settings="$work/Rollkeeper.ini"
# The demo database goes to the data directory of this run only.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" HOME="$work"
unset QT_QPA_PLATFORM

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
helpers=$1 program=$2 settings=$3
source "$helpers"
"$program" --demo --settings "$settings" &
pid=$!
fail() { echo "FAIL: $*" >&2; kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; exit 1; }
main=$(wait_for_main_window "$pid")
wait_for_demo_view || fail "the demo database did not open"
exit_through_file_menu "$main" "$pid"
DRIVE
chmod +x "$work/drive.sh"

run_under_xvfb "$work/drive.sh" "$helpers" "$program" "$settings"

[ -f "$settings" ] || { echo "FAIL: the settings file was not written" >&2; exit 1; }
grep -q '^\[Main\]' "$settings" || { echo "FAIL: no main window position in the settings" >&2; cat "$settings" >&2; exit 1; }
grep -q 'Demo.rkdb' "$settings" || { echo "FAIL: the demo database is not among the recent files" >&2; cat "$settings" >&2; exit 1; }
if grep -qi '^Port=.*pts' "$settings"; then
  echo "FAIL: the simulated camera's port was written to the settings" >&2; exit 1
fi
echo "PASS: rollkeeper --demo started, ended through File > Exit and wrote its settings"
