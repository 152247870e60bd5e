#!/usr/bin/env bash
# Draws a fixed set of key and pointer scripts headless into a folder, one PNG each, so that two
# builds can be compared picture by picture: scripts/pictures.sh OUT [PROGRAM], then
# cmp or diff -r between two OUT folders.
# Usage: scripts/pictures.sh OUT [PROGRAM]   (default PROGRAM: build/app/brachistochrone)
set -euo pipefail
out=${1:?usage: scripts/pictures.sh OUT [PROGRAM]}
program=$(realpath "${2:-$(dirname "$0")/../build/app/brachistochrone}")
mkdir -p "$out"
scripts=(
  ""
  "Enter"
  "6*6 Enter"
  "8*2 Enter 2*6"
  "6*12 8*4 Enter"
  "Up*20 Right*7 Enter"
  "Left*80 Enter"
  "Down*300 Right*300 Enter"
  "4*30 Enter"
  "8*30 Enter"
  "2*40 6*40 Enter"
  "Tab"
  "Tab Tab"
  "Tab Tab Tab"
  "Tab Tab Tab Tab"
  "Tab 1"
  "Tab 0 0 1 Enter"
  "Tab 0 1 2 Enter"
  "Tab 0 0 9 Tab 0 0 1 Enter"
  "Tab Tab 0 0 5 Enter"
  "Tab Tab Tab 0 0 5 Enter"
  "Tab Tab Tab 8 8 8 Enter"
  "Tab Tab Tab 8 8 8 Enter Tab Tab Tab 1 1 1 Enter"
  "Tab Tab Tab 8 8 8 Tab"
  "Tab Tab Tab 0 0 1 Right Right 5"
  "Tab Tab Tab 0 0 0 Right 0 0 1 Enter"
  "Tab 0 0 0 Enter"
  "Tab Tab 0 0 0 Enter"
  "Tab 9 9 9 Right 9 9 9 Enter"
  "Tab 1 Space 2 Enter"
  "Tab Space Space 3 Tab"
  "Tab Right Right 7 Enter"
  "Tab Left Left Left 4 Enter"
  "Tab Esc"
  "Esc"
  "Enter Space"
  "6*6 Enter Space"
  "S"
  "S S"
  "S S S"
  "S S S S"
  "S Enter"
  "S S Enter Space"
  "s Enter"
  "ы Enter"
  "Tab S"
  "Up Up Up"
  "Right*50 Down*50"
  "Home End PgUp PgDn Ins Del F1 F5 F12 Backspace"
  "6*6 Enter 4*6 Enter"
  "Enter Enter"
  "Tab Tab Tab 9 9 9 Right 9 9 9 Enter"
  "Tab 0 0 0 Right 0 0 1 Tab 0 0 0 Right 0 0 1 Enter"
  "Press@180,180 Move@300,100 Release@300,100"
  "Click@300,300"
  "Press@100,100 Move@620,20 Move@700,500 Release@700,500"
  "Click@600,169"
  "Click@600,184"
  "Click@600,219"
  "Click@600,219 0 0 4 Enter"
  "Click@520,400"
  "Click@580,420"
  "Click@580,440"
  "Click@600,219 Click@300,300"
  "Enter Click@300,300"
  "Enter Press@200,200 Move@250,250 Release@250,250"
  "Tab Click@300,300"
  "Click@600,184 0 0 7 Tab 0 0 2 Click@100,100"
  "c"
  "m"
  "c m 6*12 8*4 Enter"
  "c S S Enter Space"
  "Tab Tab 0 0 0 Enter c m"
  "c m Tab 0 0 0 Enter"
  "c m c M"
  "r"
  "r c m 6*12 8*4 Enter"
  "к 2*40 6*40 Enter"
  "r R"
  "r Tab Tab 0 0 0 Enter"
  "r S S Enter Space"
  "Tab Tab 0 0 0 Enter r c"
  "t"
  "t m Enter"
  "t 2*9 Enter"
  "е S Enter Space"
  "c r t c r t"
  "Enter k l*37"
  "Enter k l*50 j*13 s"
  "c r Enter k l*62"
  "t Enter k l*50"
  "v"
  "c r m 6*12 8*4 Enter v"
  "Tab Tab 0 0 4 Enter c v"
  "Click@600,169 Click@300,95 Click@240,220 Click@300,35"
)
i=0
for keys in "${scripts[@]}"; do
  for height in 480 350; do
    for lang in ru en; do
      for sf in 500 37; do
        name=$(printf '%03d-%s-%s-%s' "$i" "$height" "$lang" "$sf")
        "$program" --lang "$lang" --screen-height "$height" --speed-factor "$sf" \
          --screenshot "$out/$name.png" --keys "$keys" >/dev/null 2>&1 || echo "exit $?: $keys" >"$out/$name.exit"
      done
    done
  done
  for slow in 2 10; do
    "$program" --slow "$slow" --speed-factor 200 --screenshot "$out/$(printf '%03d-slow%s' "$i" "$slow").png" \
      --keys "$keys" >/dev/null 2>&1 || echo "exit $?" >"$out/$(printf '%03d-slow%s' "$i" "$slow").exit"
  done
  i=$((i + 1))
done
printf '%s\n' "${scripts[@]}" >"$out/scripts.txt"
echo "$i scripts drawn into $out"
