#!/usr/bin/env bash
# Starts the real program on a private X server, closes the about box it
# opens with Enter, switches pages with Alt+N and quits with Ctrl+Q, as a
# user at the keyboard would.
# Usage: smoke.sh PATH_TO_KORVA OUTPUT_DIR
set -euo pipefail
korva=$1
out=${2:-.}
mkdir -p "$out"

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

# A bounded wait: polls a command until it succeeds or the time runs out.
wait_for() {
  local seconds=$1; shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "timed out waiting for: $*" >&2; return 1; }
    sleep 0.1
  done
}

display_number=$((90 + RANDOM % 400))
while [ -e "/tmp/.X${display_number}-lock" ]; do display_number=$((display_number + 1)); done
export DISPLAY=":${display_number}"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
pids+=($!)
wait_for 10 xdpyinfo >/dev/null 2>&1

QT_QPA_PLATFORM=xcb LC_ALL=fr_FR.UTF-8 "$korva" >"$out/korva.log" 2>&1 &
korva_pid=$!
pids+=("$korva_pid")

window=""
find_window() { window=$(xdotool search --onlyvisible --name '^Calculs KORVA Rapides$' 2>/dev/null | head -n1); [ -n "$window" ]; }
wait_for 20 find_window

# The about box comes up over the main window at every start; Enter closes it.
about=""
find_about() { about=$(xdotool search --onlyvisible --name '^A propos$' 2>/dev/null | head -n1); [ -n "$about" ]; }
wait_for 20 find_about || { echo "no about box at start" >&2; exit 1; }
xdotool windowfocus --sync "$about"
xdotool key Return  # to the focused box, which is gone before the key is released
about_gone() { ! xdotool search --onlyvisible --name '^A propos$' >/dev/null 2>&1; }
wait_for 10 about_gone || { echo "Enter did not close the about box" >&2; exit 1; }
# No window manager runs here: give the window the keyboard focus as one would.
xdotool windowfocus --sync "$window"

snapshot() { xwd -silent -id "$window" | md5sum | cut -d' ' -f1; }
# Waits until the window's picture differs from (or equals) a given one.
shows_other_than() { [ "$(snapshot)" != "$1" ]; }
shows() { [ "$(snapshot)" = "$1" ]; }
# The window has repainted where the about box was once two pictures agree.
settled() { local first; first=$(snapshot); sleep 0.2; [ "$(snapshot)" = "$first" ]; }
wait_for 5 settled

gaz=$(snapshot)
xdotool key alt+4
wait_for 5 shows_other_than "$gaz"
bleve=$(snapshot)
xdotool key alt+4
sleep 0.3
[ "$(snapshot)" = "$bleve" ] || { echo "a second Alt+4 changed the window" >&2; exit 1; }
for n in 2 3 5 6 7; do
  before=$(snapshot)
  xdotool key "alt+$n"
  wait_for 5 shows_other_than "$before"
done
xdotool key alt+1
wait_for 5 shows "$gaz"

xdotool key ctrl+q
# The program is this script's child: once it ends it stays a zombie until waited.
exited() { case "$(ps -o stat= -p "$korva_pid" 2>/dev/null)" in ""|Z*) return 0 ;; *) return 1 ;; esac; }
wait_for 10 exited || { echo "Ctrl+Q did not end the program" >&2; exit 1; }
wait "$korva_pid" || { echo "the program ended with exit code $?" >&2; exit 1; }
echo "smoke: about box closed by Enter, pages switched by Alt+N, Ctrl+Q ended the program with exit code 0"
