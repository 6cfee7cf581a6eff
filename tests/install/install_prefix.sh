#!/usr/bin/env bash
# Installs the build into a scratch prefix and plays the installed program from an unrelated folder:
# the files land where a desktop finds them, the menu entry and the metainfo pass their validators, the
# icons have the sizes their folders name, and the program finds its content, prints its version (the one
# the launcher shows) and runs the headless demo to its screenshot.
#   install_prefix.sh BUILD_DIR VERSION
set -euo pipefail
. "$(dirname "$0")/installed_game.sh" "$@"
PREFIX=$SCRATCH/prefix
cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null

APP_ID=org.brannok.Brannok
for file in bin/brannok share/brannok/data/GameData.json share/brannok/data/Localization/German.json \
    share/applications/$APP_ID.desktop share/metainfo/$APP_ID.metainfo.xml share/man/man6/brannok.6; do
    [ -e "$PREFIX/$file" ] || fail "$file was not installed"
done
[ ! -e "$PREFIX/share/brannok/data/README.md" ] || fail "the content's README was installed with the content"
for size in 16 24 32 48 64 128 256 512; do
    icon=$PREFIX/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    [ "$(png_size "$icon")" = "$size $size" ] || fail "the ${size}x${size} icon is $(png_size "$icon")"
done

desktop-file-validate "$PREFIX/share/applications/$APP_ID.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net --pedantic "$PREFIX/share/metainfo/$APP_ID.metainfo.xml" >"$SCRATCH/appstream.txt" ||
    { cat "$SCRATCH/appstream.txt"; fail "the metainfo is not valid"; }
grep -q "release version=\"$VERSION\"" "$PREFIX/share/metainfo/$APP_ID.metainfo.xml" ||
    fail "the metainfo does not name version $VERSION"

# Every option the program knows is in its manual page (roff writes each - of an option as \-).
for option in $("$PREFIX/bin/brannok" --help | grep -o -- '^  --[a-z-]*'); do
    grep -qF -- "${option//-/\\-}" "$PREFIX/share/man/man6/brannok.6" || fail "the manual page does not tell $option"
done

play_installed "$PREFIX/bin/brannok" "$SCRATCH" "$VERSION"

# A program that finds no content says where it looked and how to name the folder, in one line.
mkdir -p "$SCRATCH/lonely"
cp "$PREFIX/bin/brannok" "$SCRATCH/lonely/"
set +e
(cd "$SCRATCH" && env -u BRANNOK_CONTENT "$SCRATCH/lonely/brannok" --check-content >"$SCRATCH/out.txt" 2>"$SCRATCH/err.txt")
status=$?
set -e
[ "$status" = 1 ] || fail "a program without content exited with $status"
[ "$(wc -l <"$SCRATCH/err.txt")" = 1 ] || { cat "$SCRATCH/err.txt"; fail "no content: not one line"; }
for expected in "$SCRATCH/lonely/data" "$SCRATCH/share/brannok/data" "--content DIR" "BRANNOK_CONTENT"; do
    grep -qF -- "$expected" "$SCRATCH/err.txt" || { cat "$SCRATCH/err.txt"; fail "no content: \"$expected\" not named"; }
done
echo "installed to a scratch prefix and played from $SCRATCH/elsewhere"
