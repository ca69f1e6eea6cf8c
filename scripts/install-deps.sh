#!/usr/bin/env bash
# scripts/install-deps.sh [measure]
# Installs the Debian 12 packages Velmora needs to build, run and test, and only those missing;
# with "measure", also what scripts/measure-idle.sh needs (a virtual display, software OpenGL).
# apt's output goes to build/install-deps.log and is shown only when the install fails. Where
# nothing may install as root (no sudo, sudo without a terminal to ask for a password, sudo
# refusing), it names the missing packages and the command for root, and exits 1.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  # Music is streamed from its Ogg Vorbis files while it plays.
  libvorbis-dev
  # The font locator takes IPAPGothic first; this package has it (and IPAGothic).
  libfontconfig-dev fontconfig fonts-ipafont-gothic
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  # Pictures drawn as SVG are rendered to PNG at build time.
  librsvg2-bin
)
case "${1:-}" in
  "") ;;
  measure) packages+=(xvfb libgl1-mesa-dri xdotool) ;;
  *)
    echo "usage: scripts/install-deps.sh [measure]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

root_command="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
cannot_install() {
  echo "install-deps: missing Debian packages: ${missing[*]}" >&2
  echo "install-deps: $1, so they cannot be installed from here. As root, run:" >&2
  echo "    $root_command" >&2
  echo "and then this again." >&2
  exit 1
}

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || cannot_install "sudo is not installed"
  if ! sudo -n true >/dev/null 2>&1; then
    # sudo wants a password (or refuses): ask only where someone can answer.
    [ -t 0 ] || cannot_install "sudo needs a password and there is no terminal to ask for it"
    echo "install-deps: sudo asks for your password to install: ${missing[*]}"
    sudo -v 2>/dev/null || cannot_install "sudo did not allow it"
  fi
  # Never a prompt from here on: its question would land in the log.
  as_root=(sudo -n)
fi

mkdir -p build
log=build/install-deps.log
printf 'install-deps: installing %d Debian packages (output in %s)... ' "${#missing[@]}" "$log"
# sudo drops the caller's environment, so the frontend setting goes through env.
if { "${as_root[@]}" apt-get update -q &&
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  echo "done"
else
  status=$?
  echo "failed"
  cat "$log" >&2
  echo "install-deps: installing ${missing[*]} failed (exit $status); the output above is in $log" >&2
  exit "$status"
fi
