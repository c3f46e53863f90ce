#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over the sources of the build's compile_commands.json.
#   tools/tidy.sh [-b BUILD_DIR] [-j JOBS] [FOLDER...]
# With folders, only sources under them are checked (src/engine/ui, bench, ...). Prints each finding, then a
# count per check; exits 1 when there is any finding, 2 when clang-tidy or the build's command list is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
jobs=2
while getopts "b:j:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    j) jobs=$OPTARG ;;
    *) echo "usage: tools/tidy.sh [-b BUILD_DIR] [-j JOBS] [FOLDER...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

tidy=$(command -v clang-tidy || true)
if [[ -z $tidy ]]; then
  echo "tools/tidy.sh: clang-tidy is not installed (apt-get install clang-tidy)" >&2
  exit 2
fi
if [[ ! -f $build/compile_commands.json ]]; then
  echo "tools/tidy.sh: no $build/compile_commands.json; configure first (cmake --preset default)" >&2
  exit 2
fi

# The project's own sources in the command list, limited to the folders asked for.
root=$(pwd)
mapfile -t files < <(python3 - "$build/compile_commands.json" "$root" "$@" <<'PY'
import json, os, sys
entries = json.load(open(sys.argv[1]))
root, folders = sys.argv[2], [os.path.join(sys.argv[2], f.rstrip('/')) + '/' for f in sys.argv[3:]]
seen = set()
for e in entries:
    f = os.path.normpath(os.path.join(e['directory'], e['file']))
    if not f.startswith(root + '/') or '/build' in f[len(root):] or f in seen:
        continue
    if folders and not any(f.startswith(d) for d in folders):
        continue
    seen.add(f)
    print(f)
PY
)
if [[ ${#files[@]} -eq 0 ]]; then
  echo "tools/tidy.sh: no sources under ${*:-the project} in $build/compile_commands.json" >&2
  exit 2
fi

out=$(mktemp)
trap 'rm -f "$out"' EXIT
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 4 "$tidy" -p "$build" --quiet 2>/dev/null >"$out" || true
# A header seen from several sources reports its finding once.
findings=$(grep -E '^/.*: (warning|error): ' "$out" | sort -u || true)
if [[ -z $findings ]]; then
  echo "clang-tidy: ${#files[@]} sources, no findings"
  exit 0
fi
echo "$findings" | sed "s|^$root/||"
echo
echo "clang-tidy: ${#files[@]} sources, $(echo "$findings" | wc -l) findings:"
echo "$findings" | grep -oE '\[[a-z0-9.,-]+\]$' | sort | uniq -c | sort -rn
exit 1
