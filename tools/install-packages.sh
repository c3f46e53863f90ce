#!/usr/bin/env bash
# Installs the Debian packages of tools/packages.txt that are missing. With "--test", also those that only
# the checks need. Runs apt-get as root, or through sudo otherwise.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
want_test=0
[[ "${1:-}" == "--test" ]] && want_test=1

missing=()
while read -r line; do
  line="${line%%#*}"
  [[ -z "${line// /}" ]] && continue
  if [[ "$line" == test:* ]]; then
    ((want_test)) || continue
    line="${line#test:}"
  fi
  pkg="$(echo "$line" | xargs)"
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done < "$here/packages.txt"

((${#missing[@]} == 0)) && exit 0

echo "installing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "missing packages (${missing[*]}) and no way to install them: run as root or install sudo" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
