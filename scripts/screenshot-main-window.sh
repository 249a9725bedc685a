#!/usr/bin/env bash
# Takes a picture of the program's real main window with the sample case: starts an X server of its own (Xvfb, on a
# display number it picks itself), starts the program on it with the sample case, closes the welcome message of the
# first start, waits until the window has drawn itself, takes the screen (xwd) and cuts the window out into a PNG
# (scripts/xwd_to_png.py; at half size when wider than 1280 pixels), then ends the program and the server.
#
#   scripts/screenshot-main-window.sh [program folder] [picture]
#   defaults: build/release/app and docs/main_window.png
set -euo pipefail
source "$(dirname "$0")/env.sh"
bin="${1:-$top/build/release/app/kestrova}"
picture="${2:-$top/docs/main_window.png}"
work="$(mktemp -d)"
cleanup() {
  [ -n "${program:-}" ] && kill "$program" 2>/dev/null || true
  [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/config" "$work/runtime" "$work/temp"
chmod 700 "$work/runtime"

Xvfb -displayfd 5 -screen 0 1920x1080x24 -nolisten tcp -noreset 5>"$work/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(head -n1 "$work/display")"

DISPLAY="$display" WAYLAND_DISPLAY="" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" \
    XDG_RUNTIME_DIR="$work/runtime" \
    TMPDIR="$work/temp" ASAN_OPTIONS=detect_leaks=0 "$bin/kestrova" "$bin/sample/Kreuzung.kes" 2>"$work/errors" &
program=$!
# The main window's place: its title starts with the program's name (xwininfo lists the windows with their size and
# their place on the screen).
place=""
for _ in $(seq 600); do
  place="$(DISPLAY="$display" xwininfo -root -tree 2>/dev/null | grep '"Kestrova' | head -n1 || true)"
  [ -n "$place" ] && break
  kill -0 "$program" 2>/dev/null || { cat "$work/errors" >&2; exit 1; }
  sleep 0.1
done
[ -n "$place" ] || { echo "screenshot: the main window did not come" >&2; exit 1; }
read -r WIDTH HEIGHT X Y < <(echo "$place" | sed -E 's/.* ([0-9]+)x([0-9]+)[+-][0-9-]+[+-][0-9-]+ +\+(-?[0-9]+)\+(-?[0-9]+).*/\1 \2 \3 \4/')
# On its first start the program greets the person with a message in front of the main window: Escape closes it (the
# message has the keyboard), as a person would.
for _ in $(seq 300); do
  DISPLAY="$display" xwininfo -root -tree 2>/dev/null | grep -q '"Information"' && break
  sleep 0.1
done
DISPLAY="$display" xdotool key Escape
for _ in $(seq 300); do
  DISPLAY="$display" xwininfo -root -tree 2>/dev/null | grep -q '"Information"' || break
  sleep 0.1
done
# The views draw once the case is open; give them a moment.
sleep 3
DISPLAY="$display" xwd -root -silent > "$work/screen.xwd"
half=""
[ "$WIDTH" -gt 1280 ] && half="--half"
python3 "$top/scripts/xwd_to_png.py" "$work/screen.xwd" "$picture" "$X" "$Y" "$WIDTH" "$HEIGHT" $half
echo "Main window: $picture (${WIDTH}x${HEIGHT} on the screen)"
