#!/usr/bin/env bash
# The whole terminal as a kiosk on a virtual display of its own, under a real window manager:
# the manager's close shortcut works on an ordinary window but neither it, the task switcher nor
# a close request ends or hides the terminal; a minimise or leave-full-screen request is undone;
# keys still reach the login fields; the display's screen saver stays off while the terminal runs
# and comes back after; the exit button quits.
#   kiosk_under_window_manager.sh TERMINAL STANDIN
set -euo pipefail
terminal=$1
standin=$2

for tool in Xvfb openbox xdotool wmctrl xmessage xset xssstate; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/setup" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kiosk-wm.XXXXXX")
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for f in terminal.log standin.log openbox.log; do
    [ -s "$work/$f" ] && { echo "--- $f" >&2; tail -n 30 "$work/$f" >&2; }
  done
  exit 1
}
# waits up to $1 tenths of a second for the command after it to succeed
wait_for() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"  # no desktop services answer
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# A display of our own on a free number.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
wait_for 100 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"

# The manager's close shortcut closes an ordinary window here.
xmessage -name ordinary "an ordinary window" 2>/dev/null &
ordinary=$!
pids+=("$ordinary")
wid=$(xdotool search --sync --classname ordinary | head -n 1)
# A manager just started may not have taken the window yet, and the shortcut reaches only the
# window it has made active.
wait_for 100 sh -c "xdotool windowactivate $wid && [ \"\$(xdotool getactivewindow)\" = $wid ]" ||
  fail "the manager did not make an ordinary window active"
xdotool key alt+F4
wait_for 50 sh -c "! kill -0 $ordinary" || fail "Alt+F4 did not close an ordinary window"

"$standin" --host 127.0.0.1 --game-port 0 --print-port 0 --scanner-port 0 --control-port 0 --classic-port 0 --classic-init-port 0 \
  --state-dir "$work/state" >"$work/standin.log" 2>&1 &
pids+=($!)
wait_for 100 grep -q '"game"' "$work/standin.log" || fail "the stand-in did not start"
ports=$(head -n 1 "$work/standin.log")
port() { echo "$ports" | sed -E "s/.*\"$1\":([0-9]+).*/\1/"; }

xset s 2 0  # the screen saver would start after 2 s without input
"$terminal" --server="http://127.0.0.1:$(port game)" --print-port="$(port print)" \
  --scanner-port="$(port scanner)" --trace >"$work/terminal.log" 2>&1 &
term=$!
pids+=("$term")

shown() { xdotool search --onlyvisible --name '^Zentavo$' >/dev/null && kill -0 "$term" 2>/dev/null; }
wait_for 150 shown || fail "the terminal's window did not show"
wait_for 100 grep -q 'keyboard grabbed' "$work/terminal.log" || fail "the keyboard was not grabbed"
grep -q 'display kept awake on X11: X11 screen saver suspended' "$work/terminal.log" ||
  fail "the display was not kept awake on X11"

sleep 4  # no input: the screen saver would have started by now
[ "$(xssstate -s)" = off ] || fail "the screen saver started while the terminal ran: $(xssstate -s)"

window=$(xdotool search --onlyvisible --name '^Zentavo$' | head -n 1)
wmctrl -c Zentavo  # a close request through the window manager
sleep 1
shown || fail "a close request ended the terminal"
grep -q 'close request refused' "$work/terminal.log" || fail "the close request was not refused"
xdotool windowactivate "$window" 2>/dev/null || true
xdotool key alt+F4
sleep 1
shown || fail "the manager's close shortcut ended the terminal"
xdotool key alt+Tab ctrl+alt+Left super
sleep 0.5
shown || fail "the manager's shortcuts hid the terminal"

# The manager's leave-full-screen and minimise requests: the terminal takes full screen back.
full_screen() {
  xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN &&
    xprop -id "$window" WM_STATE | grep -q 'window state: Normal'
}
taken_back() { [ "$(grep -c 'full screen taken back' "$work/terminal.log")" -gt "$1" ]; }
full_screen || fail "the terminal was not full screen"
xdotool windowactivate --sync "$window" 2>/dev/null || true
before=$(grep -c 'full screen taken back' "$work/terminal.log" || true)
wmctrl -r :ACTIVE: -b remove,fullscreen
wait_for 50 taken_back "$before" || fail "leaving full screen was not undone"
wait_for 50 full_screen || fail "the terminal stayed out of full screen"
before=$(grep -c 'full screen taken back' "$work/terminal.log" || true)
xdotool windowminimize "$window"
wait_for 50 taken_back "$before" || fail "the minimise was not undone"
wait_for 50 full_screen || fail "the terminal stayed minimised"
xdotool windowactivate --sync "$window" 2>/dev/null || true

# Keys still reach the login fields: sign in by mouse and keyboard (design coordinates).
xdotool mousemove 683 277 click 1 type demo
xdotool mousemove 683 375 click 1 type demo123
xdotool mousemove 683 506 click 1
wait_for 100 grep -q 'show lobby' "$work/terminal.log" || fail "signing in with the keyboard failed"

xdotool mousemove 1323 45 click 1  # the lobby's exit button
wait_for 100 sh -c "! kill -0 $term" || fail "the exit button did not end the terminal"
wait "$term" || fail "the terminal ended with status $?"

sleep 3  # the screen saver is the display's own again
[ "$(xssstate -s)" = on ] || fail "the screen saver stayed off after the terminal ended: $(xssstate -s)"
echo "kiosk under a window manager: ok"
