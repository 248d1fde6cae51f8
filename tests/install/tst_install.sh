#!/usr/bin/env bash
# Installs the build into an empty prefix and checks what a desktop reads from it: the menu entry
# starts the installed executable and shows the installed icon, the speech module lies where the
# program loads it from, desktop-file-validate and appstreamcli accept the menu entry and the
# AppStream description, and man renders the manual page without a warning or a control character.
# Usage: tst_install.sh BUILD_DIR PREFIX
set -euo pipefail
build=$1
prefix=$2

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }

desktop=$prefix/share/applications/lumex.desktop
metainfo=$prefix/share/metainfo/org.example.lumex.metainfo.xml
[ -x "$prefix/bin/lumex" ] || fail "no executable bin/lumex"
# The program looks for its speech module in ../lib/lumex/speech/ beside itself.
[ -f "$prefix/lib/lumex/speech/liblumex_speech.so" ] \
  || fail "no speech module lib/lumex/speech/liblumex_speech.so"
[ -f "$desktop" ] || fail "no menu entry share/applications/lumex.desktop"
[ -f "$metainfo" ] || fail "no AppStream file share/metainfo/org.example.lumex.metainfo.xml"
manual=$prefix/share/man/man1/lumex.1.gz
[ -f "$manual" ] || fail "no manual page share/man/man1/lumex.1.gz"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects lumex.desktop"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli rejects the metainfo"

# The manual page as lintian reads it: every groff warning counts; it names the program's version.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns about lumex.1: $warnings"
# The page as a reader sees it, and its source: no control character stands in either (a stray
# form feed in the source leaves its font letters as text), and it points on to related pages.
controls=$'[\x01-\x08\x0b-\x1f\x7f]'
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manual" 2>&1)
! grep -naP "$controls" <<<"$rendered" || fail "the rendered manual page holds control characters"
! zcat "$manual" | grep -naP "$controls" || fail "lumex.1 holds control characters"
grep -q '^SEE ALSO$' <<<"$rendered" || fail "the manual page has no SEE ALSO section"
version=$("$prefix/bin/lumex" --version)
zcat "$manual" | grep -qF "\"$version\"" || fail "the manual page does not name \"$version\""

# The menu entry names the installed program and icon by their installed names.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not an installed program"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg" ] || fail "Icon=$icon_name is not installed"
# The AppStream description launches that very menu entry and provides that program.
grep -q '<launchable type="desktop-id">lumex.desktop</launchable>' "$metainfo" \
  || fail "the metainfo does not launch lumex.desktop"
grep -q "<binary>${exec_line%% *}</binary>" "$metainfo" || fail "the metainfo does not provide $exec_line"
echo "installed and valid: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
