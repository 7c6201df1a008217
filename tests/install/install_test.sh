#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks that a
# desktop finds it there: the executable, a valid desktop entry, valid
# AppStream metainfo naming the version, and the icons in the hicolor
# theme. Then builds the Debian package and checks that it holds the same.
# Usage: install_test.sh BUILD_DIR WORK_DIR APP_ID VERSION "ICON_SIZES"
set -euo pipefail
build=$1
work=$2
app_id=$3
version=$4
read -r -a sizes <<<"${5//;/ }"

rm -rf "$work"
mkdir -p "$work"
prefix="$work/prefix"
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log"

desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
expected=(
  bin/korva
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png"); done
for file in "${expected[@]}"; do [ -f "$prefix/$file" ] || fail "not installed: $file"; done
[ -x "$prefix/bin/korva" ] || fail "bin/korva is not executable"

desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "the metainfo does not validate"

grep -qx 'Exec=korva' "$desktop" || fail "the desktop entry does not start korva"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon"
grep -qx 'Comment=Calculs rapides de valeurs KORVA' "$desktop" || fail "wrong comment"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo does not name version $version"

# Each PNG icon has the size of the folder it is in.
for size in "${sizes[@]}"; do
  header=$(od -An -tx1 -j16 -N8 "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png" | tr -d ' \n')
  [ "$header" = "$(printf '%08x%08x' "$size" "$size")" ] || fail "icon ${size}x${size} has size $header"
done

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/package/korva_"$version"_*.deb) || fail "no .deb made"
dpkg-deb --field "$deb" Package Version Depends >"$work/fields"
grep -qx 'Package: korva' "$work/fields" || fail "package name"
grep -qx "Version: $version" "$work/fields" || fail "package version"
grep -q 'libqt6widgets6' "$work/fields" || fail "the package does not depend on Qt Widgets"
# The faces the windows are drawn with are found only at run time.
for face in fonts-liberation fonts-dejavu-core; do
  grep -Eq "^Depends:(.*[ ,|])?$face( |,|\$)" "$work/fields" || fail "the package does not depend on $face"
done
dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./||' >"$work/contents"
for file in "${expected[@]}"; do
  grep -qx "usr/$file" "$work/contents" || fail "not in the package: usr/$file"
done
echo "install test: installed, validated and packaged $app_id $version"
