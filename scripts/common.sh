# What run.sh and test.sh share. Source it from the project's root.

readonly MEGABYTES_PER_JOB=900

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: make sure that you have what scripts/packages.txt lists." >&2
    return
  fi

  local package missing=()
  for package in $(sed 's/#.*//' scripts/packages.txt); do
    [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *?i\ * ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing: ${missing[*]}"
  local as_root=()
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "There is no sudo: install these as root, then try again." >&2; return 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update || echo "Going on with the package lists at hand." >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# One job for each processor, as far as the memory goes. JOBS overrides it.
job_count() {
  local megabytes limit
  megabytes=$(awk '/^MemTotal/ { print int($2 / 1024) }' /proc/meminfo)
  limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
  if [[ $limit =~ ^[0-9]+$ ]] && ((limit >> 20 < megabytes)); then megabytes=$((limit >> 20)); fi
  local jobs=$((megabytes / MEGABYTES_PER_JOB))
  echo "${JOBS:-$((jobs < 1 ? 1 : jobs < $(nproc) ? jobs : $(nproc)))}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" --parallel "$(job_count)" --target "${@:-all}"
}

# drive_tool [PATH]: the drive tool to use, PATH or the release build's, as an absolute path; fails when it is missing.
drive_tool() {
  local drive
  drive=$(realpath -m "${1:-$(dirname "${BASH_SOURCE[0]}")/../build/release/bin/zorvik-drive}")
  [[ -x $drive ]] || { echo "missing $drive: build the release preset first" >&2; return 2; }
  echo "$drive"
}

# drive_fault STATUS ANSWERS: what went wrong with a drive run that ended with STATUS and answered into ANSWERS, or
# nothing when it played through with no caught exception and no missing name.
drive_fault() {
  local status=$1 answers=$2
  if ((status == 124 || status == 137)); then
    echo "stalled (no end after 900 s)"
  elif ((status > 128)); then
    echo "crashed with signal $((status - 128))"
  elif ((status != 0)); then
    grep -m1 '"ok":false' "$answers" || echo "failed with status $status"
  elif ! tail -1 "$answers" | grep -q '"exceptions":0,"missing":\[\]'; then
    echo "an exception was caught or a name was missing: $(tail -1 "$answers" | cut -c1-300)"
  fi
}
