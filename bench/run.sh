#!/usr/bin/env bash
# Runs every benchmark and prints each ratio to its baseline measured in the
# same run. Usage: bench/run.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build=${1:-build}
"$build/bench/numbers_bench" --benchmark_min_time=0.2
