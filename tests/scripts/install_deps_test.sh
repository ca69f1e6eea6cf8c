#!/usr/bin/env bash
# install_deps_test.sh SCRIPT: runs scripts/install-deps.sh against stub dpkg-query, id, sudo and
# apt-get (nothing is installed) and checks what it says and does in each kind of machine.
set -euo pipefail
script=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-install-deps-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
passed=0

# Only these tools and the stubs are on the PATH, so a real sudo or apt-get is never reached.
mkdir -p "$work/tools" "$work/stubs"
for tool in grep mkdir cat dirname env true; do ln -s "$(type -P "$tool")" "$work/tools/$tool"; done
cat >"$work/stubs/dpkg-query" <<'STUB'
#!/bin/bash
# Every package is installed except those in $STUB_MISSING.
package=${!#}
for missing in $STUB_MISSING; do [ "$missing" = "$package" ] && exit 1; done
printf 'install ok installed'
STUB
cat >"$work/stubs/id" <<'STUB'
#!/bin/bash
echo "$STUB_UID"
STUB
cat >"$work/stubs/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $*" >>"$STUB_CALLS"
for i in 1 2 3; do echo "Unpacking noise-$i"; done
[ "$1" = install ] && exit "${STUB_APT_STATUS:-0}"
exit 0
STUB
cat >"$work/stubs/sudo" <<'STUB'
#!/bin/bash
# $STUB_SUDO: nopasswd, password (granted once asked with -v) or refuse.
granted=$STUB_STATE/granted
if [ "$1" = -v ]; then
  [ "$STUB_SUDO" = refuse ] && { echo "Sorry, user player may not run sudo." >&2; exit 1; }
  : >"$granted"
  exit 0
fi
[ "$1" = -n ] && shift
if [ "$STUB_SUDO" != nopasswd ] && [ ! -e "$granted" ]; then
  echo "sudo: a password is required" >&2
  exit 1
fi
echo "sudo $*" >>"$STUB_CALLS"
exec "$@"
STUB
chmod +x "$work/stubs/"*

# run NAME TERMINAL(yes|no) SUDO(none|nopasswd|password|refuse) UID MISSING ARGS...
run() {
  name=$1
  local terminal=$2 sudo=$3 uid=$4 missing=$5
  shift 5
  case_dir="$work/$name"
  mkdir -p "$case_dir/repo/scripts" "$case_dir/state" "$case_dir/bin"
  cp "$script" "$case_dir/repo/scripts/install-deps.sh"
  ln -s "$work/stubs/dpkg-query" "$work/stubs/id" "$work/stubs/apt-get" "$case_dir/bin/"
  [ "$sudo" != none ] && ln -s "$work/stubs/sudo" "$case_dir/bin/"
  : >"$case_dir/calls"
  local command=(env -i "PATH=$case_dir/bin:$work/tools" "STUB_MISSING=$missing" "STUB_UID=$uid" "STUB_SUDO=$sudo"
    "STUB_STATE=$case_dir/state" "STUB_CALLS=$case_dir/calls" "STUB_APT_STATUS=${APT_STATUS:-0}"
    "$BASH" "$case_dir/repo/scripts/install-deps.sh" "$@")
  set +e
  if [ "$terminal" = yes ]; then
    # script(1) gives the run a terminal of its own.
    script -qec "$(printf '%q ' "${command[@]}") 2>&1" /dev/null >"$case_dir/out" </dev/null
  else
    "${command[@]}" >"$case_dir/out" 2>&1 </dev/null
  fi
  status=$?
  set -e
  out=$(tr -d '\r' <"$case_dir/out")
  calls=$(cat "$case_dir/calls")
}

check() {
  local what=$1
  shift
  if "$@"; then passed=$((passed + 1)); else
    echo "FAILED: $name: $what" >&2
    echo "  exit $status; said: $out" >&2
    echo "  calls: $calls" >&2
    failures=$((failures + 1))
  fi
}
says() { [[ "$out" == *"$1"* ]]; }
lines() { [ "$(printf '%s\n' "$out" | grep -c .)" -eq "$1" ]; }
root_command="apt-get update && apt-get install -y --no-install-recommends python3 librsvg2-bin"
called() { printf '%s\n' "$calls" | grep -qxF -- "$1"; }
# installs [sudo]: updated, then installed just the missing packages (through sudo -n).
installs() {
  local through=${1:+sudo }
  called "${through}apt-get update -q" &&
    called "${through}${through:+env DEBIAN_FRONTEND=noninteractive }apt-get install -y -q --no-install-recommends python3 librsvg2-bin"
}

run all_there no none 0 ""
check "nothing to do, nothing said" [ "$status" -eq 0 -a -z "$out" -a -z "$calls" ]

run root_installs no none 0 "python3 librsvg2-bin"
check "exit 0" [ "$status" -eq 0 ]
check "one line" lines 1
check "says where the output is" says "installing 2 Debian packages (output in build/install-deps.log)... done"
check "installs only what is missing" installs
check "the log keeps apt's output" grep -q "Unpacking noise-1" "$case_dir/repo/build/install-deps.log"

APT_STATUS=100 run root_install_fails no none 0 "python3 librsvg2-bin"
check "apt's failure is the exit status" [ "$status" -eq 100 ]
check "the log is shown" says "Unpacking noise-3"
check "and the failure named" says "installing python3 librsvg2-bin failed (exit 100)"

run no_sudo no none 1000 "python3 librsvg2-bin"
check "exit 1" [ "$status" -eq 1 ]
check "names the missing packages" says "missing Debian packages: python3 librsvg2-bin"
check "says why" says "sudo is not installed"
check "gives the command for root" says "$root_command"
check "installs nothing" [ -z "$calls" ]

run sudo_without_password no nopasswd 1000 "python3 librsvg2-bin"
check "exit 0" [ "$status" -eq 0 ]
check "installs through sudo" installs sudo
check "one line" lines 1

run sudo_password_no_terminal no password 1000 "python3 librsvg2-bin"
check "exit 1" [ "$status" -eq 1 ]
check "says why" says "sudo needs a password and there is no terminal to ask for it"
check "gives the command for root" says "$root_command"
check "no sudo message" eval '! says "a password is required"'
check "installs nothing" [ -z "$calls" ]

if command -v script >/dev/null; then
  run sudo_password_asked yes password 1000 "python3 librsvg2-bin"
  check "exit 0" [ "$status" -eq 0 ]
  check "says why it asks" says "sudo asks for your password to install: python3 librsvg2-bin"
  check "installs through sudo" installs sudo

  run sudo_refuses yes refuse 1000 "python3 librsvg2-bin"
  check "exit 1" [ "$status" -eq 1 ]
  check "says why" says "sudo did not allow it"
  check "gives the command for root" says "$root_command"
  check "no sudo message" eval '! says "may not run sudo"'
  check "installs nothing" [ -z "$calls" ]
fi

run measure_only_when_asked no none 0 "xvfb"
check "the measuring tools are not part of the set-up" [ "$status" -eq 0 -a -z "$calls" ]
run measure_asked no none 0 "xvfb" measure
check "but installed for measuring" says "installing 1 Debian packages"
check "xvfb installed" called "apt-get install -y -q --no-install-recommends xvfb"

run bad_argument no none 0 "" everything
check "a wrong argument is exit 2" [ "$status" -eq 2 ]

echo "install-deps: $passed passed, $failures failed"
[ "$failures" -eq 0 ]
