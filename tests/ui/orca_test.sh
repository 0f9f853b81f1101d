#!/usr/bin/env bash
# The board and the workbench's windows with a real screen reader: starts
# Debian's Orca and the program on a private X server and D-Bus session,
# presses keys as a user would, and compares what Orca speaks after each key,
# read from Orca's debug log, with what a blind user should hear.
# Usage: orca_test.sh <sudoku-aid>
set -euo pipefail

program=$(realpath "$1")
for tool in orca Xvfb dbus-run-session xdotool; do
    command -v "$tool" >/dev/null \
        || { echo "orca_test: $tool is missing (scripts/install-deps.sh)"; exit 1; }
done

# Each key and, one a line, what Orca speaks after it: extended regular
# expressions for whole utterances, the key's own echo first where Orca gives one.
keys=() spoken=()
after() { keys+=("$1") spoken+=("$2"); }
after F6 $'F6 \nBoard\\.\ntable with 9 rows 9 columns\nrow 1, column 1: empty\\.'
after Right 'row 1, column 2: empty\.'
after Down 'row 2, column 2: empty\.'
after End 'row 2, column 9: empty\.'
after 5 $'5 \nrow 2, column 9: 5\\.'
after ctrl+z $'left control \nrow 2, column 9: empty\\.'
after shift+4 $'left shift \ndollar \nrow 2, column 9: empty, pencil mark 4\\.'
after ctrl+Home $'left control \nrow 1, column 1: empty\\.'
after ctrl+n $'left control \nnew puzzle, [0-9]+ digits\\.'

# The workbench's windows on a puzzle whose steps are known by hand: the
# newspaper puzzle's solution less r1c1, r1c2, r2c1 and r2c2 (5, 3, 6, 7).
# No group has one empty cell, so no full house; the ladder scans box 1 first,
# digits from 1, and there 3 fits only in r1c2 (row 2 and column 1 hold a 3):
# the path's first step. Row 1 then has r1c1 alone empty: its second, a full
# house. Every step now lists the hidden singles first, each of box 1's four
# digits once (a row or a column finds the same placement again), under their
# technique's line, "Hidden single (4)". Closing a window (Escape; Alt+C, its
# Close button) puts the focus back on the cursor's cell, r1c1 since
# Ctrl+Home above, empty in this puzzle.
puzzle=..4678912..2195348198342567859761423426853791713924856961537284287419635345286179
back_on_board=$'Form1\\.\nBoard\\.\ntable with 9 rows 9 columns\nrow 1, column 1: empty\\.'
after ctrl+v $'left control \npuzzle pasted, 77 digits\\.'
after ctrl+j $'left control \nSolution path\\.\nSteps to the end\\.\nList with 4 items\\.
1\\. Hidden single: r1c2 = 3\\.'
after Down '2\. Full house: r1c1 = 5\.'
after Escape $'escape \n'"$back_on_board"
after ctrl+shift+j $'left control \nleft shift \nEvery step\\.
Every step available now, by technique tree\nHidden single \\(4\\) expanded\\.'
after Down 'in box 1: r1c2=3\.'
after alt+c $'left alt \n'"$back_on_board"

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}

# Polls every tenth of a second, for at most $1 seconds, until "$2..." succeeds.
poll() {
    local tries=$(($1 * 10))
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# The utterances in Orca's log from line $1 on, one a line.
utterances_from() {
    tail -n "+$1" "$log" | sed -n "s/.* - SPEECH OUTPUT: '\([^']*\)'.*/\1/p"
}
speech_lines() { grep -c ' - SPEECH OUTPUT: ' "$log" || true; }
logged() { grep -q -- "$1" "$log" 2>/dev/null; }

# Waits until Orca has said nothing new for 0.4 s, by the clock (a busy
# machine stretches sleeps): all of one key's speech, once what is expected
# has come. At most 30 s.
quiet() {
    local before after now since=${EPOCHREALTIME/./} end
    end=$((since + 30000000))
    before=$(speech_lines)
    while sleep 0.05; do
        after=$(speech_lines) now=${EPOCHREALTIME/./}
        if [ "$after" != "$before" ]; then
            before=$after since=$now
        elif [ $((now - since)) -ge 400000 ]; then
            return 0
        fi
        [ "$now" -lt "$end" ] || return 1
    done
}

matches() { # <said> <expected>, each one utterance a line
    local said=$1 expected=$2
    [ "$(wc -l <<<"$said")" = "$(wc -l <<<"$expected")" ] || return 1
    paste -d '\n' <(printf '%s\n' "$said") <(printf '%s\n' "$expected") \
        | while IFS= read -r line && IFS= read -r pattern; do
            [[ $line =~ ^$pattern$ ]] || exit 1
        done
}

# Orca as /usr/bin/orca starts it with --debug-file and --user-prefs, but for
# its refusal to start beside another Orca of the same user: tests run side
# by side, each with its own X server and buses. The log is written line by
# line, to be read as Orca speaks.
launch_orca='
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_INFO # its speech, and little else
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
from orca import orca
manager = orca.getSettingsManager()
manager.activate(sys.argv[2], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
'

# Holds the puzzle on the clipboard for Ctrl+V, with Orca's own GTK, until it is ended.
own_clipboard='
import sys, gi
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk
Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).set_text(sys.argv[1], -1)
print("ready", flush=True)
Gtk.main()
'

in_session() {
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local
    export XDG_RUNTIME_DIR=$work/run GSETTINGS_BACKEND=memory
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/prefs"
    chmod 700 "$XDG_RUNTIME_DIR"
    local python
    python=$(head -n 1 "$(command -v orca)" | sed 's/^#! *//') # Orca's own interpreter
    $python -c "$launch_orca" "$log" "$work/prefs" >"$work/orca.out" 2>&1 &
    pids+=($!)
    NO_AT_BRIDGE=1 $python -c "$own_clipboard" "$puzzle" >"$work/clipboard.out" 2>&1 &
    pids+=($!)
    clipboard_held() { grep -q ready "$work/clipboard.out"; }
    poll 30 clipboard_held \
        || { echo "orca_test: the clipboard was not taken:"; cat "$work/clipboard.out"; return 1; }
    if ! poll 60 logged "ORCA: Startup complete"; then
        echo "orca_test: Orca did not start:"
        tail -n 5 "$work/orca.out" "$log"
        return 1
    fi

    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" >"$work/program.out" 2>&1 &
    local program_pid=$!
    pids+=("$program_pid")
    local window=
    find_window() {
        window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -1)
        [ -n "$window" ]
    }
    poll 60 find_window || { echo "orca_test: the window did not open"; return 1; }
    xdotool windowfocus --sync "$window"
    poll 60 logged "SPEECH OUTPUT: 'Form1.'" \
        || { echo "orca_test: Orca did not find the window"; return 1; }
    quiet

    local failed=0 i from said
    for i in "${!keys[@]}"; do
        from=$(($(wc -l <"$log") + 1))
        xdotool key "${keys[i]}"
        has_spoken() {
            [ "$(utterances_from "$from" | wc -l)" -ge "$(wc -l <<<"${spoken[i]}")" ]
        }
        poll 10 has_spoken || true
        quiet
        said=$(utterances_from "$from")
        if matches "$said" "${spoken[i]}"; then
            printf '%-12s %s\n' "${keys[i]}" "$(paste -sd '|' <<<"$said")"
        else
            printf 'orca_test: after %s Orca said:\n%s\nexpected:\n%s\n' \
                "${keys[i]}" "$said" "${spoken[i]}"
            failed=1
        fi
    done
    return "$failed"
}

if [ "${2:-}" = --in-session ]; then
    work=$3
    log=$work/orca.log
    trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT
    in_session
    exit
fi

work=$(mktemp -d)
trap cleanup EXIT
# A display number of the server's own choosing: tests may run side by side.
exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.out" 2>&1 &
pids+=($!)
exec {display_fd}>&-
display_known() { [ -s "$work/display" ]; }
poll 30 display_known || { echo "orca_test: Xvfb did not start"; exit 1; }
DISPLAY=:$(head -1 "$work/display") dbus-run-session -- "$0" "$program" --in-session "$work"
