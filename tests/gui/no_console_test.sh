#!/bin/sh
# Windows, under Wine: the editor started without a console, as Explorer or
# a shortcut starts it, shows what --version prints and a command-line
# mistake in a message box titled "Polyvane", and ends with status 0 and 2
# once the box is closed.
# Usage: no_console_test.sh EMULATOR EDITOR
set -u
emulator=$1
editor=$2

fail() {
    echo "$1"
    exit 1
}

# start gives the program no console of the caller's.
shows_box() {
    "$emulator" start /wait /unix "$editor" "$1" </dev/null >/dev/null 2>&1 &
    pid=$!
    i=0
    until box=$(xdotool search --onlyvisible --name '^Polyvane$' 2>/dev/null | head -n 1) && [ -n "$box" ]; do
        [ $i -lt 100 ] || { kill "$pid" 2>/dev/null; fail "no message box for $1"; }
        sleep 0.1
        i=$((i + 1))
    done
    xdotool windowfocus --sync "$box" key Return
    wait "$pid"
    status=$?
    [ "$status" -eq "$2" ] || fail "$1 ended with status $status, not $2"
    echo "$1: a message box, then status $status"
}

shows_box --version 0
shows_box --frobnicate 2
