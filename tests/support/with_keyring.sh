#!/bin/sh
# Runs a command with a session bus and a GNOME Keyring of its own, unlocked, in a fresh home
# that is removed afterwards. The command starts once the keyring's service is on the bus.
set -e
home=$(mktemp -d "${TMPDIR:-/tmp}/keyring.XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
export HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/share"
dbus-run-session -- sh -c '
  echo -n tavrisk | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  for i in $(seq 1 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
      grep -q "boolean true" && exec "$@"
    sleep 0.05
  done
  echo "the keyring did not come up on the session bus" >&2
  exit 1' sh "$@"
