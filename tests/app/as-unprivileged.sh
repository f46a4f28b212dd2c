#!/usr/bin/env bash
# Runs a test program as an unprivileged user when run as root. Some cases need a file
# that their user cannot write, and root can write every file, so as root they would
# only skip. The program is copied to a folder of its own first, since the build tree
# may lie where that user cannot reach it. Usage: as-unprivileged.sh PROGRAM [ARGS...]
set -euo pipefail
program=$1
shift
if [ "$(id -u)" -ne 0 ]; then
  exec "$program" "$@"
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cp "$program" "$home/"
chmod 755 "$home" "$home/$(basename "$program")"
chown nobody "$home"
# Not exec: the trap removes the folder afterwards.
HOME=$home TMPDIR=$home setpriv --reuid=nobody --regid=nogroup --clear-groups \
  "$home/$(basename "$program")" "$@"
