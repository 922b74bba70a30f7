#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# kalvio reports an answer to --help or --version that it could not write (a full disk) with
# status 1 and a message, instead of losing it silently.
# Usage: help_to_full_disk_test.sh PATH_TO_KALVIO
set -u
failed=0
for option in --help --version; do
    message=$("$1" "$option" 2>&1 >/dev/full)
    status=$?
    if [ "$status" -ne 1 ] || ! echo "$message" | grep -q "cannot write standard output"; then
        echo "FAIL: kalvio $option > /dev/full gave status $status and '$message'" >&2
        failed=1
    fi
done
exit $failed
