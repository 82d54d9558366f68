#!/bin/sh
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -eu
root=$(dirname "$0")

"$root/packaging/install-packages.sh" play
cmake -S "$root" --preset play --log-level=WARNING
cmake --build "$root/build"
exec "$root/build/pellmire" "$@"
