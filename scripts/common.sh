# Sourced by the other scripts.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    printf '%s\n' "$@" >&2
    exit 1
}

# step TITLE ADVICE COMMAND...: runs the command, and shows its output and the advice only when it fails.
step() {
    local title=$1 advice=$2 output
    shift 2
    echo "$title"
    output=$("$@" 2>&1) || fail "$(tail -n 40 <<<"$output")" "" "Failed: $title." "$advice"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cd "$root"

    [[ -f build/$preset/build.ninja ]] \
        || step "Configuring the $preset build" "Mend what CMake reports above, then run this again." cmake --preset "$preset"

    cmake --build --preset "$preset" ${1:+--target "$@"} || fail "Failed: the $preset build. The compiler's message is above."
}

# with_display COMMAND...: runs the command, under Xvfb when there is no display. JUCE cannot open a
# window there until a window manager is up.
with_display() {
    if [[ -n ${DISPLAY:-} ]]; then
        "$@"
    else
        xvfb-run --auto-servernum --server-args='-screen 0 2560x1600x24 -noreset' bash -c '
            openbox --sm-disable &>/dev/null &
            timeout 30 bash -c "until xdotool get_num_desktops &>/dev/null; do sleep 0.1; done"
            "$@"' bash "$@"
    fi
}

# Builds the tests that need no JUCE as a static 64-bit Windows program, with GoogleTest from Debian's sources.
build_windows_tests() {
    cd "$root"

    [[ -f build/windows/build.ninja ]] \
        || step "Configuring the Windows build" "Mend what CMake reports above, then run this again." \
            cmake -S tests/native -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MinGW.cmake"

    cmake --build build/windows || fail "Failed: the Windows build. The compiler's message is above."
}

# run_under_wine PROGRAM ARGUMENTS...: runs a Windows program without a display, in a Wine prefix of its own that goes
# when it is done. Debian keeps Wine's loader off the PATH.
run_under_wine() {
    local wine=/usr/lib/wine/wine64 prefix status=0
    [[ -x $wine ]] || wine=$(command -v wine64) || fail "No wine64: run scripts/setup --windows."

    prefix=$(mktemp -d)
    WINEPREFIX=$prefix WINEDEBUG=-all env -u DISPLAY -u WAYLAND_DISPLAY "$wine" "$@" || status=$?
    WINEPREFIX=$prefix "$(dirname "$wine")/wineserver" -k 2>/dev/null || true
    rm -rf "$prefix"
    return "$status"
}
