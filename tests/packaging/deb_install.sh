#!/usr/bin/env bash
# The .deb: built by cpack, installed by dpkg into an empty folder tree, its program
# started from there; every package it depends on exists (here: is installed).
# usage: deb_install.sh BUILD_DIR BRAND APP_ID
set -uo pipefail
build=$1 brand=$2 app_id=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") > "$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "cpack made no .deb"

package=$(dpkg-deb -f "$deb" Package)
for dependency in $(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/(.*)//; s/|.*//' | tr -d ' '); do
    dpkg-query -W -f='${Status}' "$dependency" 2>/dev/null | grep -q 'install ok installed' \
        || fail "depends on $dependency, which is not a package of this system"
done

root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The empty tree has none of the dependencies nor a shell to chroot into: dpkg
# records them as missing and runs the maintainer scripts from outside.
dpkg --root="$root" --force-depends --force-script-chrootless -i "$deb" > "$work/dpkg.log" 2>&1 \
    || { cat "$work/dpkg.log"; fail "dpkg -i"; }
dpkg --root="$root" -s "$package" | grep -q '^Status: install ok installed' \
    || fail "dpkg does not record $package as installed"

for file in usr/bin/$brand usr/bin/plexoctl usr/lib/libPlexoDLL.so usr/lib/libplexo_dialogs.so usr/lib/libkestrix_videoframe.so \
            usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
            usr/lib/udev/rules.d/70-kestrix-cameras.rules usr/share/$brand/lang/el.qm; do
    [ -s "$root/$file" ] || fail "the package did not install /$file"
done

# The postinst gives the disk-command helper its capability where it can.
helper=$root/usr/libexec/kestrix/kestrix-msdc-helper
[ -x "$helper" ] || fail "the package did not install the disk-command helper"
if [ "$(id -u)" -eq 0 ] && command -v getcap >/dev/null; then
    getcap "$helper" | grep -q cap_sys_rawio || fail "the helper did not get CAP_SYS_RAWIO: $(cat "$work/dpkg.log")"
fi

"$here/../../scripts/start-program.sh" "$root/usr/bin/$brand" "$brand" 18 el || fail "the program from the package"

dpkg --root="$root" --force-script-chrootless -r "$package" > "$work/dpkg.log" 2>&1 \
    || { cat "$work/dpkg.log"; fail "dpkg -r"; }
[ -e "$root/usr/bin/$brand" ] && fail "dpkg -r left the program behind"
echo "PASS"
