#!/usr/bin/env bash
# The board with a real screen reader: starts Debian's Orca and the program
# on a private X server and D-Bus session, presses keys as a user would, and
# compares what Orca speaks after each key, read from Orca's debug log, with
# what a blind user should hear.
# Usage: orca_test.sh <sudoku-aid>
set -euo pipefail

program=$(realpath "$1")
for tool in orca Xvfb dbus-run-session xdotool; do
    command -v "$tool" >/dev/null \
        || { echo "orca_test: $tool is missing (scripts/install-deps.sh)"; exit 1; }
done

# Each key and, one a line, what Orca speaks after it: extended regular
# expressions for whole utterances, the key's own echo first where Orca gives one.
keys=(F6 Right Down End 5 ctrl+z shift+4 ctrl+Home ctrl+n)
declare -A spoken=(
    [F6]=$'F6 \nBoard\\.\ntable with 9 rows 9 columns\nrow 1, column 1: empty\\.'
    [Right]='row 1, column 2: empty\.'
    [Down]='row 2, column 2: empty\.'
    [End]='row 2, column 9: empty\.'
    [5]=$'5 \nrow 2, column 9: 5\\.'
    [ctrl+z]=$'left control \nrow 2, column 9: empty\\.'
    [shift+4]=$'left shift \ndollar \nrow 2, column 9: empty, pencil mark 4\\.'
    [ctrl+Home]=$'left control \nrow 1, column 1: empty\\.'
    [ctrl+n]=$'left control \nnew puzzle, [0-9]+ digits\\.'
)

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

# Waits until Orca has said nothing new for a second: all of one key's speech.
quiet() {
    local before after
    before=$(speech_lines)
    for _ in $(seq 30); do
        sleep 1
        after=$(speech_lines)
        [ "$after" = "$before" ] && return 0
        before=$after
    done
    return 1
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
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
from orca import orca
manager = orca.getSettingsManager()
manager.activate(sys.argv[2], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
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

    local failed=0 key from said
    for key in "${keys[@]}"; do
        from=$(($(wc -l <"$log") + 1))
        xdotool key "$key"
        has_spoken() {
            [ "$(utterances_from "$from" | wc -l)" -ge "$(wc -l <<<"${spoken[$key]}")" ]
        }
        poll 30 has_spoken || true
        quiet
        said=$(utterances_from "$from")
        if matches "$said" "${spoken[$key]}"; then
            printf '%-9s %s\n' "$key" "$(paste -sd '|' <<<"$said")"
        else
            printf 'orca_test: after %s Orca said:\n%s\nexpected:\n%s\n' \
                "$key" "$said" "${spoken[$key]}"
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
