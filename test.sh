#!/bin/sh
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest.
set -eu
cd "$(dirname "$0")"

packaging/install-packages.sh play test
cmake --preset test --log-level=WARNING
cmake --build --preset test
ctest --preset test --parallel "$(nproc)" "$@"
