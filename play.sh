#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Arguments go to the game (see ./play.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh
cmake --preset default >/dev/null
cmake --build build -j"$(nproc)" --target polvar
exec build/polvar "$@"
