#!/usr/bin/env bash
# Runs a link command of the web build, leaving out of its messages the reports of library
# functions named in the Asyncify remove-list that the program does not use (there are hundreds,
# and they are of no harm). Every other message is kept; the command's exit code is returned.
{
  "$@" 2>&1 1>&3 3>&- |
    grep -v -e '^warning: Asyncify removelist contained a non-existing function name: ' >&2
} 3>&1
exit "${PIPESTATUS[0]}"
