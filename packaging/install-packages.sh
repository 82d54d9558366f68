#!/bin/sh
# Installs those packages of packages.txt that are missing for the purposes named.
# Usage: install-packages.sh [play] [test] [check] [art]
set -eu

list="$(dirname "$0")/packages.txt"
wanted=$(for purpose; do awk -v purpose="$purpose" '$1 == purpose { print $2 }' "$list"; done | xargs)

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian. If the build fails, install what your system has for: $wanted"
  exit 0
fi

set --
for package in $wanted; do
  dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
    grep -qx installed || set -- "$@" "$package"
done
[ $# -gt 0 ] || exit 0

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

echo "Installing the missing Debian packages: $*"
as_root apt-get update
as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "$@"
