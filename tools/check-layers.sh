#!/usr/bin/env bash
# Includes point one way: app -> content -> game -> engine. The game and the content see the engine's
# headers and the standard library only (GLM and fmt aside), never another library's own.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0

# forbid FOLDER PATTERN ALLOWED WHY: fails on include lines of FOLDER that match PATTERN but not ALLOWED.
forbid() {
  local hits
  hits=$(grep -rnE --include='*.h' --include='*.cpp' "$2" "$1" 2>/dev/null | grep -vE "$3")
  if [[ -n "$hits" ]]; then
    echo "$4:"
    echo "$hits"
    status=1
  fi
}

include='^[^:]*:[0-9]+:\s*#\s*include\s+'
forbid src/engine '^\s*#\s*include\s+"(game|content|app)/' '^$' "the engine includes the game"
forbid src/game '^\s*#\s*include\s+"(content|app)/' '^$' "the game includes the content"
for layer in src/game src/content; do
  # Standard headers have neither a folder nor an extension.
  forbid "$layer" '^\s*#\s*include\s+<[^>]*[/.][^>]*>' "${include}<(glm|fmt)/" \
    "$layer includes a library's own header (only the engine may)"
done
exit $status
