#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
# --build-only stops before starting; any other arguments go to the game.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
  cd "$root"
  source scripts/common.sh
  install_missing_packages
  build release zorvik zorvik-drive
)

[[ ${1:-} == --build-only ]] || exec "$root/build/release/bin/zorvik" "$@"
