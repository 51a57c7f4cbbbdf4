#!/usr/bin/env bash
# linked_places.sh ZORVIK_DRIVE
# Links planted in the data folder where the game keeps a file or folder of its own: the log, the lock file and the
# folder of copies. A start on such a folder writes nothing outside it, through the link or in its place, and keeps
# what the link stood for within the folder, logged.
set -euo pipefail
drive=$1
work=$(mktemp -d /tmp/zorvik-linked-places.XXXXXX)
trap 'rm -rf "$work"' EXIT
outside="$work/outside"

# Each case that fails is told, and the others still run.
faults=0
fault() {
  echo "linked-places: $*" >&2
  ((++faults))
}

# Each case: the name linked, what links it out of the folder, and what the folder holds after a start.
cases=(
  "log.txt|rm log.txt && ln -s '$outside/notes' log.txt|[[ -f log.txt && ! -L log.txt ]] && grep -q 'log.txt was a link' log.txt"
  "folder.lock|rm folder.lock && ln -s '$outside/lock' folder.lock|grep -q 'folder.lock cannot be opened to lock it' log.txt"
  "backup|rm -r backup && ln -s '$outside' backup|[[ -d backup && ! -L backup && -s backup/item ]]"
)

# Every file and folder outside, with its bytes.
fingerprint() {
  (cd "$outside" && find . -print0 | sort -z | xargs -0 -n1 sh -c '[ -f "$0" ] && sha256sum "$0" || echo "$0"')
}

count=0
for each in "${cases[@]}"; do
  IFS='|' read -r name link holds <<<"$each"
  data="$work/case$((++count))"
  rm -rf "$outside"
  mkdir -p "$outside" "$data"
  echo "the player's own notes" >"$outside/notes"
  # A player with progress, so that the next start copies the files.
  "$drive" --data "$data" <<<hall >"$data.out" 2>&1 || { fault "the first start failed: $(tail -1 "$data.out")" && continue; }
  (cd "$data" && eval "$link")
  before=$(fingerprint)
  if ! "$drive" --data "$data" <<<hall >"$data.out" 2>&1 || grep -q '"ok":false' "$data.out"; then
    fault "with $name linked, the start failed: $(grep -m1 '"ok":false' "$data.out")"
  elif [[ $(fingerprint) != "$before" ]]; then
    fault "with $name linked, the game wrote outside its folder:" \
      "$(diff <(echo "$before") <(fingerprint) | sed -n 's/^> //p' | head -3 | tr '\n' ' ')"
  elif ! (cd "$data" && eval "$holds"); then
    fault "with $name linked, the folder does not hold it as its own: $(ls -l "$data" | tr '\n' ' ')"
  fi
done
((faults == 0)) || exit 1
echo "linked-places: nothing written outside the folder through a link, and the folder kept whole"
