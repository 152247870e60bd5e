#!/usr/bin/env bash
# Checks the house rules the tools can check: the naming style (.clang-tidy), the layout of the
# sources (.clang-format), and === in JavaScript. Prints what breaks them; exit 1 if anything does.
# Usage: scripts/tidy.sh [BUILD]   (a configured build folder; default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
status=0
mapfile -t sources < <(git ls-files '*.cpp')
if ! command -v run-clang-tidy >/dev/null; then
  echo "tidy: run-clang-tidy not found (Debian's clang-tidy)" >&2
  exit 1
fi
names=$(run-clang-tidy -p "$build" -quiet "${sources[@]}" 2>/dev/null | grep -a 'warning:' | sort -u || true)
if [ -n "$names" ]; then
  echo "$names"
  status=1
fi
if ! clang-format --dry-run -Werror $(git ls-files '*.cpp' '*.h') 2>/dev/null; then
  echo "tidy: files not in the .clang-format layout (clang-format -i fixes them)"
  status=1
fi
# Loose equality in the page's and the tests' JavaScript, and in the browser backend's, which stands
# between its clang-format off and on marks.
if grep -nE '[^=!<>]==[^=]|!=[^=]' $(git ls-files '*.mjs' '*.js' '*.html') ||
   awk '/clang-format off/ { on = 1 } /clang-format on/ { on = 0 }
        on && /[^=!<>]==[^=]|!=[^=]/ { print FILENAME ":" FNR ": " $0; found = 1 }
        END { exit !found }' platform/browser.cpp; then
  echo "tidy: JavaScript compares with === and !=="
  status=1
fi
exit $status
