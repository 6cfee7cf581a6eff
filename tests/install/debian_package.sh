#!/usr/bin/env bash
# Builds the Debian package of the build with CPack, installs it with dpkg into a scratch root (its own
# dpkg database, so the machine's packages are never touched and runs on one machine do not meet), plays
# the installed program from an unrelated folder and removes the package again, which must leave no file
# behind.
#   debian_package.sh BUILD_DIR VERSION
set -euo pipefail
. "$(dirname "$0")/installed_game.sh" "$@"
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$SCRATCH/package" >"$SCRATCH/cpack.txt" 2>&1 ||
    { cat "$SCRATCH/cpack.txt"; fail "cpack failed"; }
DEB=$(ls "$SCRATCH"/package/brannok_"$VERSION"_*.deb)

# Its dependencies come from the libraries the program links, plus the font it reads.
depends=$(dpkg-deb --field "$DEB" Depends)
for package in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 libcurl4 libsodium23 \
    fonts-dejavu-core; do
    grep -q "\b$package\b" <<<"$depends" || fail "the package does not depend on $package: $depends"
done
[ "$(dpkg-deb --field "$DEB" Section)" = games ] || fail "the package is not in the games section"
# This machine has every dependency in a version it asks for: a real install here would take it as it is.
IFS=',' read -r -a wanted <<<"$depends"
for dependency in "${wanted[@]}"; do
    read -r name op version <<<"$(tr -d '()' <<<"$dependency")"
    installed=$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null) || fail "the dependency $name is not installed here"
    if [ -n "${op:-}" ]; then
        dpkg --compare-versions "$installed" "$op" "$version" || fail "$name $installed is not $op $version"
    fi
done

ROOT=$SCRATCH/root
mkdir -p "$ROOT/var/lib/dpkg/info" "$ROOT/var/lib/dpkg/updates"
touch "$ROOT/var/lib/dpkg/status"
# The scratch root has no other package, so only this machine's own libraries satisfy the dependencies.
in_root() {
    dpkg --root="$ROOT" --log=/dev/null --force-not-root --force-depends "$@"
}
in_root --install "$DEB" >"$SCRATCH/dpkg.txt" 2>&1 || { cat "$SCRATCH/dpkg.txt"; fail "dpkg could not install the package"; }
[ "$(dpkg-query --admindir="$ROOT/var/lib/dpkg" -W -f='${Status}' brannok)" = "install ok installed" ] ||
    fail "dpkg does not list the package as installed"
[ -f "$ROOT/usr/share/applications/org.brannok.Brannok.desktop" ] || fail "the menu entry is not in /usr/share/applications"

play_installed "$ROOT/usr/bin/brannok" "$SCRATCH" "$VERSION"

in_root --remove brannok >>"$SCRATCH/dpkg.txt" 2>&1 || { cat "$SCRATCH/dpkg.txt"; fail "dpkg could not remove the package"; }
left=$(find "$ROOT" -path "$ROOT/var/lib/dpkg" -prune -o -type f -print)
[ -z "$left" ] || fail "removing the package left files behind: $left"
echo "the package $(basename "$DEB") installed, played and removed cleanly"
