# shellcheck shell=bash disable=SC2034  # program, probe and W are read by the scenario
# The opening of each window scenario, sourced with the scenario's arguments PROGRAM WINDOW_PROBE:
# strict mode, the helpers of xsession.sh and their private work folder W.
set -euo pipefail
program=$1
probe=$2
# shellcheck source=tests/e2e/xsession.sh
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
xs_begin
W=$XS_WORK
