# What the install and package tests share: their arguments and scratch folder, failing with a reason,
# reading a PNG's size, and playing an installed program from a folder that has nothing to do with the
# build. Sourced with the test's arguments, BUILD_DIR VERSION: sets BUILD, VERSION and SCRATCH (a fresh
# folder, removed when the test ends).
BUILD=$1
VERSION=$2
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# "WIDTH HEIGHT" of a PNG file, read from its header.
png_size() {
    local bytes
    read -r -a bytes <<<"$(od -An -tu1 -j16 -N8 "$1")"
    echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3])) $(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}

# Plays the program at PROGRAM from SCRATCH/elsewhere, with a home folder of its own and no display:
# its version, its content check, the version its launcher shows and the headless demo's screenshot.
#   play_installed PROGRAM SCRATCH VERSION
play_installed() {
    local program=$1 scratch=$2 version=$3
    local elsewhere=$scratch/elsewhere
    mkdir -p "$elsewhere" "$scratch/home"
    run() {
        (cd "$elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY -u BRANNOK_CONTENT -u XDG_DATA_HOME \
            HOME="$scratch/home" "$program" "$@")
    }
    [ "$(run --version)" = "brannok $version" ] || fail "--version prints \"$(run --version)\""
    run --check-content >"$scratch/check.txt" 2>&1 || { cat "$scratch/check.txt"; fail "the content check failed"; }
    grep -qx "content ok" "$scratch/check.txt" || { cat "$scratch/check.txt"; fail "the content check said no \"content ok\""; }
    printf 'wait 1\ntext Canvas/LauncherScreen/VersionText\n' |
        run --headless --time-source fixed:1700000000 --script - >"$scratch/launcher.txt" 2>&1 ||
        { cat "$scratch/launcher.txt"; fail "the launcher script failed"; }
    grep -qx "ok text Canvas/LauncherScreen/VersionText -> $version" "$scratch/launcher.txt" ||
        { cat "$scratch/launcher.txt"; fail "the launcher does not show version $version"; }
    # A fixed trusted clock keeps the test off the network (the demo itself needs none).
    run --time-source fixed:1700000000 >"$scratch/demo.txt" 2>&1 ||
        { cat "$scratch/demo.txt"; fail "the headless demo failed"; }
    grep -q "no display found" "$scratch/demo.txt" || { cat "$scratch/demo.txt"; fail "the demo did not say why it ran"; }
    [ -f "$elsewhere/brannok-demo.png" ] || { cat "$scratch/demo.txt"; fail "the demo wrote no brannok-demo.png"; }
    [ "$(png_size "$elsewhere/brannok-demo.png")" = "720 1280" ] || fail "the demo's screenshot is $(png_size "$elsewhere/brannok-demo.png")"
    [ -d "$scratch/home/.local/share/brannok" ] || fail "the game kept no data in the home folder"
}
