#!/usr/bin/env bash
# The manual page is dated, renders without a warning from groff and names every option and key that
# --help names.
# Usage: manual_test.sh PROGRAM MANUAL.1.gz
set -euo pipefail
program=$1
manual=$2
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
command -v groff >/dev/null || fail "groff is missing: run scripts/setup.sh test (groff-base)"
title=$(zcat "$manual" | sed -n 1p)
[[ $title =~ ^\.TH\ BRACHISTOCHRONE\ 1\ [0-9]{4}-[0-9]{2}-[0-9]{2}\  ]] ||
    fail "the manual page's title line has no date"
warnings=$(zcat "$manual" | groff -man -Tutf8 -ww -z 2>&1) || fail "groff failed: $warnings"
[ -z "$warnings" ] || fail "groff warns: $warnings"
text=$(zcat "$manual" | groff -man -Tutf8 -P-cbou -rLL=1000n 2>/dev/null)
help=$("$program" --help)
while read -r name; do
    grep -qF -- "$name" <<<"$text" || fail "the manual page lacks $name"
done < <(grep -oE -- '--[a-z0-9-]+' <<<"$help" | sort -u)
# The keys' column of --help: each line's first words up to two blanks.
while read -r press; do
    grep -qF -- "$press" <<<"$text" || fail "the manual page lacks the key '$press'"
done < <(sed -n '/^Without options/,/^$/p' <<<"$help" | sed -n 's/^  \([^ ].*\)$/\1/p' |
         sed 's/   .*//')
echo "manual_test: the manual page names every option and key of --help"
