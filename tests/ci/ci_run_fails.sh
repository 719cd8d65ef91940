#!/bin/sh
# Runs .ci/run against stub commands that fail at one step each and checks that the script then
# exits non-zero without running any later step; with no failing step it must exit 0 and run all.
set -u
src="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/repo/.ci" "$work/repo/tools" "$work/bin"
cp "$src/.ci/run" "$work/repo/.ci/run"

# Every stub logs its step and fails when that step is the one named in FAIL_STEP.
cat > "$work/bin/stub" <<'STUB'
#!/bin/sh
name=$(basename "$0")
case "$name $*" in
    "install-deps"*)                 step=install ;;
    "cmake -S . -B build "*)         step=configure ;;
    "cmake --build build")           step=build ;;
    "ctest --test-dir build "*)      step=test ;;
    "cmake -S . -B build-asan"*)     step=asan-configure ;;
    "cmake --build build-asan")      step=asan-build ;;
    "ctest --test-dir build-asan"*)  step=asan-test ;;
    *)                               step="unknown:$name $*" ;;
esac
echo "$step" >> "$STEP_LOG"
[ "$step" = "$FAIL_STEP" ] && exit 3
exit 0
STUB
chmod +x "$work/bin/stub"
for c in cmake ctest; do ln -s stub "$work/bin/$c"; done
ln -s "$work/bin/stub" "$work/repo/tools/install-deps"

steps="install configure build test asan-configure asan-build asan-test"
status=0
for fail in $steps none; do
    log="$work/log-$fail"
    : > "$log"
    STEP_LOG="$log" FAIL_STEP="$fail" PATH="$work/bin:$PATH" sh "$work/repo/.ci/run" >/dev/null 2>&1
    rc=$?
    last=$(tail -n 1 "$log")
    if [ "$fail" = none ]; then
        if [ "$rc" -ne 0 ] || [ "$(wc -l < "$log")" -ne 7 ]; then
            echo "FAIL: with every step passing .ci/run exited $rc after: $(tr '\n' ' ' < "$log")"
            status=1
        fi
    elif [ "$rc" -eq 0 ] || [ "$last" != "$fail" ]; then
        echo "FAIL: step $fail failed, .ci/run exited $rc, last step run: $last"
        status=1
    else
        echo "ok: step $fail failing ends .ci/run with $rc"
    fi
    grep -q '^unknown:' "$log" && { echo "FAIL: unexpected command: $(grep '^unknown:' "$log")"; status=1; }
done
exit $status
