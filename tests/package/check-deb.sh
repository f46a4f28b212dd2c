#!/usr/bin/env bash
# Builds the Debian package from a finished build, checks it with lintian, unpacks it
# into a folder of its own (dpkg-deb -x, no installing) and runs the programs from
# there: the version, a download from the simulated camera into a new database, the
# reports the package brings, and the GUI's smoke run. Every file the programs need must
# come from the unpacked package, found relative to the program.
# Usage: check-deb.sh BUILD_DIR (a configured and built tree, e.g. build)
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps --package installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Builds only what the install needs: the programs, their files, icons and man pages.
cmake --build "$build" --target rollkeeper rollkeeper-cli f100sim rk_app_lrelease rk_desktop_files >/dev/null
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log") \
  || { cat "$work/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
dpkg-deb --field "$deb" Package Version Depends Recommends

# Errors fail; warnings are shown.
lintian --fail-on error "$deb"
echo "lintian: no errors"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/rollkeeper usr/bin/rollkeeper-cli usr/bin/f100sim \
            usr/share/rollkeeper/demo/sample-memory.bin usr/share/rollkeeper/help/index.html \
            usr/share/rollkeeper/translations/RKDEU.qm "usr/share/rollkeeper/reports/Roll sheet.frf" \
            usr/share/applications/org.rollkeeper.Rollkeeper.desktop \
            usr/share/metainfo/org.rollkeeper.Rollkeeper.metainfo.xml \
            usr/share/mime/packages/org.rollkeeper.Rollkeeper.xml \
            usr/share/icons/hicolor/scalable/apps/org.rollkeeper.Rollkeeper.svg \
            usr/share/icons/hicolor/48x48/apps/org.rollkeeper.Rollkeeper.png \
            usr/share/icons/hicolor/48x48/mimetypes/application-x-rollkeeper-database.png \
            usr/share/man/man1/rollkeeper.1.gz usr/share/doc/rollkeeper/copyright; do
  [ -f "$root/$file" ] || { echo "FAIL: the package lacks $file" >&2; exit 1; }
done

# A home of this run only: no settings, reports or demo database of the machine's user.
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen
cli="$root/usr/bin/rollkeeper-cli"
"$cli" --version
"$cli" --demo download --db "$work/rolls.rkdb" --create
rolls=$("$cli" db rolls "$work/rolls.rkdb" --json)
[ "$rolls" != "[]" ] && [ -n "$rolls" ] || { echo "FAIL: the demo download stored no rolls" >&2; exit 1; }
reports=$("$cli" report --list)
grep -q "$root/usr/share/rollkeeper/reports/Roll sheet.frf" <<<"$reports" \
  || { echo "FAIL: the reports of the package are not listed:" >&2; echo "$reports" >&2; exit 1; }
"$cli" report --db "$work/rolls.rkdb" --report "$root/usr/share/rollkeeper/reports/Roll sheet.frf" --out "$work/rolls.pdf"
[ -s "$work/rolls.pdf" ] || { echo "FAIL: no report written" >&2; exit 1; }
echo "rollkeeper-cli from the package: demo download, report list and report done"

unset QT_QPA_PLATFORM
"$here/../app/smoke-run.sh" "$root/usr/bin/rollkeeper"
