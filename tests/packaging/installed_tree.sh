#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: every part in its place, a C program
# builds against the library through pkg-config and runs, plexoctl and the program
# run from there.
# usage: installed_tree.sh BUILD_DIR BRAND APP_ID
set -uo pipefail
build=$1 brand=$2 app_id=$3
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" > "$prefix.log" 2>&1 || { cat "$prefix.log"; fail "cmake --install"; }
rm -f "$prefix.log"

for file in bin/$brand bin/plexoctl libexec/kestrix/kestrix-msdc-helper include/plexo.h \
            lib/libPlexoDLL.so lib/libkestrix-platform.so lib/libplexo_dialogs.so lib/libkestrix_videoframe.so \
            lib/libACamDll.so lib/libDaroziroV2_SDK.so lib/pkgconfig/plexo.pc \
            share/$brand/BMP/$brand.ico share/$brand/Capture.wav share/$brand/lang/de.qm \
            share/$brand/lang/ar.qm share/applications/$app_id.desktop \
            share/metainfo/$app_id.metainfo.xml share/icons/hicolor/48x48/apps/$app_id.png \
            lib/udev/rules.d/70-kestrix-cameras.rules share/man/man1/plexoctl.1; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
[ "$(find "$prefix/share/$brand/lang" -name '*.qm' | wc -l)" -eq 18 ] || fail "not 18 translations"

desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "AppStream data"
man -l "$prefix/share/man/man1/plexoctl.1" 2>&1 >/dev/null | grep . && fail "man page warnings"

# The man page describes every command plexoctl lists.
for command in $("$prefix/bin/plexoctl" --help | sed -n 's/^  \([a-z]*\) .*/\1/p'); do
    grep -qE "^\.BI? \"?$command\b" "$prefix/share/man/man1/plexoctl.1" \
        || fail "the man page does not describe plexoctl $command"
done

# Nothing the loader or the programs read may reach back into the build tree (debug
# information may name it).
build_dir=$(cd "$build" && pwd)
for binary in "$prefix"/bin/* "$prefix"/lib/*.so; do
    if readelf -d "$binary" | grep -E 'RPATH|RUNPATH' | grep -qF "$build_dir" \
        || strings -d "$binary" | grep -qF "$build_dir"; then
        fail "$binary names the build folder $build_dir"
    fi
done

export PLEXO_PLATFORM=sim PLEXO_SIM=heron
work=$prefix/work
mkdir -p "$work"
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
# shellcheck disable=SC2046
cc -Wall -Werror -o "$work/model_client" "$here/model_client.c" $(pkg-config --cflags --libs plexo) \
    -Wl,-rpath,"$prefix/lib" || fail "a C program does not build with pkg-config plexo"
[ "$("$work/model_client")" = "model 6" ] || fail "the C program did not see the simulated Heron"

"$prefix/bin/plexoctl" snapshot "$work/page.jpg" || fail "plexoctl snapshot"
[ "$(head -c 3 "$work/page.jpg" | od -An -tx1 | tr -d ' ')" = "ffd8ff" ] || fail "snapshot is no JPEG"

"$here/../../scripts/start-program.sh" "$prefix/bin/$brand" "$brand" 3 de || fail "the installed program"
echo "PASS"
