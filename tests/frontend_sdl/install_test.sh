#!/usr/bin/env bash
# install_test.sh CMAKE BUILD_DIR: installs the build into a fresh prefix and checks that the
# prefix holds the program, the whole content root, the menu entry and the icons, and that the
# installed program plays the content installed beside it.
set -euo pipefail
cmake=$1
build=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/velmora-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; rm -f "$prefix.log"; fail "cmake --install failed"; }
rm -f "$prefix.log"

[ -x "$prefix/bin/velmora" ] || fail "no bin/velmora"
content="$prefix/share/velmora/content"
diff -r "$build/content" "$content" >/dev/null || fail "share/velmora/content differs from the built content root"
entry="$prefix/share/applications/velmora.desktop"
[ -f "$entry" ] || fail "no menu entry"
grep -qx "Exec=$prefix/bin/velmora" "$entry" || fail "the menu entry does not start the installed program: $(grep ^Exec "$entry")"
grep -qx "Icon=velmora" "$entry" || fail "the menu entry names no icon"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry" || fail "the menu entry is not valid"; fi
for icon in 48x48/apps/velmora.png 128x128/apps/velmora.png 256x256/apps/velmora.png scalable/apps/velmora.svg; do
  [ -s "$prefix/share/icons/hicolor/$icon" ] || fail "no icon $icon"
done

# Run from elsewhere, the installed program names the content it reads: the installed one.
said=$(cd / && "$prefix/bin/velmora" --headless --data-dir "$prefix/data" --config-dir "$prefix/config" 2>&1 || true)
case "$said" in
  *"$content"*) ;;
  *) fail "the installed program does not read $content; it said: $said" ;;
esac
echo "install test: passed"
