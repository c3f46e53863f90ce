#!/usr/bin/env bash
# Installs what is missing, builds, and runs every check: the tests (a real window under Xvfb among them),
# a sample of the campaign played by the aiming player, the format check, the check that includes point
# one way, and the tests again under the address and undefined-behaviour sanitizers.
set -uo pipefail
cd "$(dirname "$0")"
jobs="${JOBS:-$(nproc)}"
results=()
failed=0

step() {  # step NAME COMMAND...: runs a check and remembers how it went
  local name="$1"
  shift
  echo
  echo "==== $name"
  if "$@"; then
    results+=("ok      $name")
  else
    results+=("FAILED  $name")
    failed=$((failed + 1))
  fi
}

summary() {
  echo
  echo "==== summary"
  printf '  %s\n' "${results[@]}"
  echo "checks: $(( ${#results[@]} - failed )) passed, $failed failed"
}

start_xvfb() {
  local n
  for n in $(seq 90 120); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
      [[ -e /tmp/.X11-unix/X$n ]] && { export DISPLAY=":$n"; return 0; }
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null
  done
  echo "cannot start Xvfb; the real-window test will be skipped" >&2
  return 1
}

format_check() {
  find src tests tools bench -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run --Werror
}

# Mesa's software driver is unloaded with the last drawing context, before the leak check runs; its own
# lasting allocations would then look like leaks nobody can name. Loaded from the start, it stays.
software_gl_driver() {
  find /usr/lib /usr/lib64 -path '*/dri/swrast_dri.so' 2>/dev/null | head -1
}

# The environment the sanitized programs run in, in `sanitizer_env`.
set_sanitizer_env() {
  local driver asan=detect_leaks=1:abort_on_error=0
  sanitizer_env=()
  driver="$(software_gl_driver)"
  if [[ -n "$driver" ]]; then
    sanitizer_env+=(LD_PRELOAD="$driver")
    asan+=:verify_asan_link_order=0  # the driver, not built with the sanitizer, loads ahead of its runtime
  fi
  sanitizer_env+=(ASAN_OPTIONS="$asan" LSAN_OPTIONS="suppressions=$PWD/tools/lsan_suppressions.txt:print_suppressions=0"
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
}

sanitized_tests() {
  set_sanitizer_env
  cmake --preset sanitize >/dev/null &&
    cmake --build build-sanitize -j"$jobs" &&
    env "${sanitizer_env[@]}" ctest --test-dir build-sanitize -j"$jobs" --output-on-failure --label-exclude "road|soak|sweep"
}

# Short drives of the sanitized driver, a few minutes in all: the monkey and a stage of the sweep (the
# journey's first seconds are a test of the run above). Their long forms, and the whole journey, run with
# `ctest --test-dir build-sanitize -L soak`.
sanitized_drives() {
  set_sanitizer_env
  local drive=(env "${sanitizer_env[@]}" build-sanitize/polvar-playtest)
  "${drive[@]}" monkey --seed 3 --minutes 0.1 >/dev/null &&
    "${drive[@]}" sweep --gun usp --every 85 >/dev/null
}

# A sample of the campaign played by the aiming player through the driver, the middle stage of every
# SWEEP_EVERY by name, several at a time: every stage must play to its end or its time limit with no error
# logged. The stages it did not win are shown, then the summary. SWEEP_EXPECT=win also fails on those;
# the whole campaign is `ctest --test-dir build -L sweep`. Every tenth stage (60) is about 1000 processor
# seconds, some two minutes on eight cores: what fits in the check's twenty minutes beside the tests' journey.
sweep_sample() {
  local lines=build/sweep-sample.jsonl status expect=()
  [[ -n "${SWEEP_EXPECT:-}" ]] && expect=(--expect "$SWEEP_EXPECT")
  build/polvar-playtest sweep --player aim --every "${SWEEP_EVERY:-10}" --jobs "$jobs" "${expect[@]}" >"$lines"
  status=$?
  grep -v '"outcome":"won"' "$lines"
  return $status
}

if ! tools/install-packages.sh --test; then
  echo "cannot install the packages the build needs" >&2
  exit 1
fi

xvfb_pid=""
start_xvfb
trap '[[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null' EXIT

step "configure" cmake --preset default
step "build" cmake --build build -j"$jobs"
step "tests" ctest --test-dir build -j"$jobs" --output-on-failure --label-exclude "long|soak|sweep"
step "sweep sample" sweep_sample
step "format" format_check
step "layers" tools/check-layers.sh
step "sanitizers" sanitized_tests
step "sanitized drives" sanitized_drives

summary
((failed == 0))
