#!/usr/bin/env bash
# Checks the house rules the tools can check: the naming style and the bug, performance and
# analyzer checks of .clang-tidy, the layout of the sources (.clang-format), eslint's rules for the
# JavaScript (tests/web/eslint.config.mjs), and that no include points up a layer. Prints what
# breaks them; exit 1 if anything does.
# Usage: scripts/tidy.sh [BUILD]   (a configured build folder; default build)
# JOBS caps the files clang-tidy checks side by side (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${JOBS:-$(nproc)}
status=0
mapfile -t sources < <(git ls-files '*.cpp')
if ! command -v run-clang-tidy >/dev/null; then
  echo "tidy: run-clang-tidy not found (Debian's clang-tidy)" >&2
  exit 1
fi
# A warning in a header is said once, however many files include it.
warnings=$(run-clang-tidy -j "$jobs" -p "$build" -quiet "${sources[@]}" 2>/dev/null |
           sed 's/\x1b\[[0-9;]*m//g' | grep -a 'warning:' | sort -u || true)
if [ -n "$warnings" ]; then
  echo "$warnings"
  status=1
fi
if ! clang-format --dry-run -Werror $(git ls-files '*.cpp' '*.h') 2>/dev/null; then
  echo "tidy: files not in the .clang-format layout (clang-format -i fixes them)"
  status=1
fi
# The page's JavaScript and its tests, by eslint with === and !== among its rules.
eslint=tests/web/node_modules/.bin/eslint
if [ ! -x "$eslint" ]; then
  echo "tidy: $eslint not found (scripts/setup.sh test installs it)" >&2
  exit 1
fi
if ! "$eslint" -c tests/web/eslint.config.mjs platform/web tests/web; then
  echo "tidy: the JavaScript breaks the rules of tests/web/eslint.config.mjs"
  status=1
fi
# Layering: each subsystem's sources include from their own folder and from the folders below it.
if ! git ls-files '*.cpp' '*.h' | grep -E '^(physics|graph|screen|ui|anim|platform|app)/' |
     xargs awk '
       BEGIN {
         below["screen"] = " graph physics "; below["ui"] = " graph physics screen ";
         below["anim"] = " graph physics screen "; below["platform"] = " graph ";
         below["app"] = " graph physics screen ui anim platform ";
       }
       match($0, /^[ \t]*#[ \t]*include[ \t]*"[A-Za-z_]+\//) {
         used = substr($0, RSTART, RLENGTH); sub(/^[^"]*"/, "", used); sub(/\/$/, "", used);
         layer = FILENAME; sub(/\/.*/, "", layer);
         if (used != layer && index(below[layer], " " used " ") == 0) {
           print FILENAME ":" FNR ": " $0 " points outside what " layer "/ may include"; found = 1
         }
       }
       END { exit found }'; then
  echo "tidy: physics and graph include nothing of ours; screen, ui and anim graph, physics and"
  echo "      screen; platform graph; app all of them"
  status=1
fi
# Inside app/ its files stand on floors, lowest first, and include only the headers of lower floors
# and their own: no circle of files can form. A mode's file has the table's header as its own.
app_floors=(
  "state bindings"
  "paths targets calibrate"
  "texts"
  "options display"
  "screens"
  "modes"
  "clock edit"
  "commands"
  "pointer"
  "program"
  "app"
  "main web_main"
)
app_modes="paths_screen speed_graph tautochrone own_path"
if ! git ls-files 'app/*.cpp' 'app/*.h' | xargs awk -v floors="$(printf '%s\n' "${app_floors[@]}")" \
       -v modes="$app_modes" '
       BEGIN {
         n = split(floors, rows, "\n");
         for (i = 1; i <= n; i++) { m = split(rows[i], names, " "); for (j = 1; j <= m; j++) floor[names[j]] = i }
         m = split(modes, names, " "); for (j = 1; j <= m; j++) { floor[names[j]] = floor["screens"]; home[names[j]] = "screens" }
       }
       FNR == 1 {
         base = FILENAME; sub(/^app\//, "", base); sub(/\.(cpp|h)$/, "", base);
         own = (base in home) ? home[base] : base;
         if (!(base in floor)) { print FILENAME ": on no floor of app/ (scripts/tidy.sh)"; found = 1 }
       }
       match($0, /^[ \t]*#[ \t]*include[ \t]*"app\/[A-Za-z_]+\.h"/) {
         used = substr($0, RSTART, RLENGTH); sub(/^[^"]*"app\//, "", used); sub(/\.h"$/, "", used);
         if (used != own && !(floor[used] < floor[base])) {
           print FILENAME ":" FNR ": " $0 " is not on a floor below " base; found = 1
         }
       }
       END { exit found }'; then
  echo "tidy: an app/ file includes only the headers of the floors below its own (scripts/tidy.sh)"
  status=1
fi
exit $status
