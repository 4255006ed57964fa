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
