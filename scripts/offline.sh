#!/usr/bin/env bash
# Runs a command in a network namespace of its own with only the loopback device up, so that a test that reaches
# for any address but this machine's fails at once ("network unreachable") instead of sending a packet out.
# As root through `unshare --net`; otherwise through a user namespace (mapped to root just long enough to bring the
# loopback device up, then back to the caller's own user and group for the command). Where neither namespace can be
# made (a container without the right, a kernel without user namespaces), it says so and runs the command as it is.
#
#   scripts/offline.sh <command> [arguments...]
set -euo pipefail
if [ "$(id -u)" -eq 0 ]; then
  if unshare --net true 2>/dev/null; then
    exec unshare --net -- sh -c 'ip link set lo up && exec "$@"' offline "$@"
  fi
elif unshare --map-root-user --net true 2>/dev/null; then
  exec unshare --map-root-user --net -- bash -c \
    'ip link set lo up && exec unshare --map-user="$1" --map-group="$2" -- "${@:3}"' offline "$(id -u)" "$(id -g)" "$@"
fi
echo "offline: no network namespace can be made here; running with the machine's network: $*" >&2
exec "$@"
