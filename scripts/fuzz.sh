#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan, in build/fuzz, and runs
# each for a bounded time (the rows target draws with Qt Widgets on the offscreen platform).
# Fails on any crash, sanitizer report, leak, timeout or broken promise of a target; the input
# that caused it is kept in build/fuzz/findings/<target>/.
#   scripts/fuzz.sh [seconds] [target...]    default 60 s each, every target
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/fuzz"
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(domainhit proteinrecord genomerecord idlist genomefolder rows)

bash "$root/scripts/install-dependencies.sh"
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGENORAMA_FUZZ=ON
cmake --build "$build" --parallel "$(nproc)"

config=$(mktemp -d "${TMPDIR:-/tmp}/genorama-fuzz.XXXXXX")
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME="$config"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp:print_suppressions=0"

# A line of a file is short; a whole genome folder is a few files of a few kilobytes; the
# rows' genome is a few dozen headers and hits.
max_length() {
  case "$1" in
    genomefolder) echo 65536 ;;
    idlist | rows) echo 8192 ;;
    *) echo 4096 ;;
  esac
}

for target in "${targets[@]}"; do
  # New inputs go to a corpus of the build, so the seeds in the repository stay as they are.
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  echo "Fuzzing $target for $seconds s"
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -max_len="$(max_length "$target")" -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus" "$root/fuzz/corpus/$target"
done
