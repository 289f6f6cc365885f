#!/bin/sh
# Cross-builds the libraries Polyvane links on Windows (expat, libpng,
# wxWidgets for MSW, all static) from Debian's source packages, and
# googletest from the system's sources; copies the header-only CLI11 and
# nlohmann-json beside them, and prints the prefix they are installed in.
#
# The prefix is a cache outside the repository, keyed on the source versions,
# the compiler, the Debian packages used as they are and this script (which
# holds the flags).
# wx-config has its prefix written in, so a restored cache must sit at the same
# path; a missing or half-built one is built again from scratch.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
triplet=x86_64-w64-mingw32
cache=${POLYVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/polyvane}
apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/parts"

# A deb-src list of our own, taken from the machine's Debian sources (same
# addresses, suites and keys), so the system's apt configuration is untouched.
. /etc/os-release
: > "$apt_dir/sources.list"
rm -f "$apt_dir"/parts/*
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk -v release="$VERSION_CODENAME" '
        $1 == "deb" {
            line = $0; sub(/^deb[ \t]+/, "deb-src ", line)
            gsub(/\[[^]]*\]/, "")
            if ($3 ~ "^" release "($|-)") print line
        }' "$f" >> "$apt_dir/sources.list"
done
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v release="$VERSION_CODENAME" '
        BEGIN { RS = ""; FS = "\n" }
        {
            keep = 0; deb = 0; out = ""
            for (i = 1; i <= NF; i++) {
                line = $i
                if (line ~ /^#/) continue
                if (line ~ /^Types:/) { if (line ~ /[ \t]deb([ \t]|$)/) deb = 1; line = "Types: deb-src" }
                if (line ~ /^Suites:/ && line ~ "[ \t]" release "($|[- \t])") keep = 1
                if (line ~ /^Enabled:[ \t]*no/) deb = 0
                out = out line "\n"
            }
            if (keep && deb) print out
        }' "$f" > "$apt_dir/parts/$(basename "$f")"
done
apt_opts="-o Dir::Etc::SourceList=$apt_dir/sources.list -o Dir::Etc::SourceParts=$apt_dir/parts
 -o Dir::State::Lists=$apt_dir/lists -o Dir::Cache::Archives=$apt_dir/archives
 -o Debug::NoLocking=true -o APT::Sandbox::User=root"
# shellcheck disable=SC2086
if ! apt-get $apt_opts -q update >"$apt_dir/update.log" 2>&1; then
    echo "build-deps: could not refresh the source lists (see $apt_dir/update.log); using the last ones" >&2
fi

# The newest version the archive still serves: a mirror may list a version
# whose files it does not have yet. Downloads are kept for the next run.
packages="expat libpng1.6 wxwidgets3.2"
mkdir -p "$apt_dir/src"
versions=""
for p in $packages; do
    # shellcheck disable=SC2086
    candidates=$(apt-cache $apt_opts showsrc "$p" | sed -n 's/^Version: //p' | sort -ruV)
    picked=""
    for v in $candidates; do
        # shellcheck disable=SC2086
        if [ -f "$apt_dir/src/${p}_$v.dsc" ] ||
            (cd "$apt_dir/src" && apt-get $apt_opts -q source --download-only "$p=$v" >>"$apt_dir/download.log" 2>&1); then
            picked=$v
            break
        fi
    done
    [ -n "$picked" ] || { echo "build-deps: cannot download the source package $p (see $apt_dir/download.log)" >&2; exit 1; }
    versions="$versions ${p}_$picked"
done
compiler=$($triplet-g++-posix -dumpfullversion)
as_they_are="libz-mingw-w64-dev libz-mingw-w64 mingw-w64-x86-64-dev googletest libcli11-dev nlohmann-json3-dev"
# shellcheck disable=SC2086
installed=$(dpkg-query -W -f='${Package}=${Version} ' $as_they_are)
key=$(printf '%s\n' "$versions" "$compiler" "$installed" | cat - "$0" | sha256sum | cut -c1-16)
prefix=$cache/windows-$key

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

echo "build-deps: building$versions for Windows into $prefix (log: $prefix.log)" >&2
rm -rf "$prefix" "$prefix.src"
mkdir -p "$prefix.src"
exec 3>&1 >"$prefix.log" 2>&1
cd "$prefix.src"
for pv in $versions; do
    dpkg-source --no-check -x "$apt_dir/src/$pv.dsc" "${pv%%_*}"
done

# Debian patches expat to test `#if XML_DTD == 1`; the CMake template must give the 1.
sed -i 's/#cmakedefine XML_DTD$/#cmakedefine XML_DTD 1/; s/#cmakedefine XML_NS$/#cmakedefine XML_NS 1/' \
    expat/expat/expat_config.h.cmake
cmake_cross="-DCMAKE_TOOLCHAIN_FILE=$here/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release
 -DCMAKE_INSTALL_PREFIX=$prefix -DPOLYVANE_WINDOWS_DEPS=$prefix"
# shellcheck disable=SC2086
cmake -S expat/expat -B expat-build $cmake_cross -DEXPAT_SHARED_LIBS=OFF \
    -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF
cmake --build expat-build -j "$jobs" --target install

# shellcheck disable=SC2086
cmake -S libpng1.6 -B png-build $cmake_cross -DPNG_SHARED=OFF -DPNG_STATIC=ON \
    -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF
cmake --build png-build -j "$jobs" --target install

mkdir wx-build
cd wx-build
../wxwidgets3.2/configure --host=$triplet --prefix="$prefix" \
    CC=$triplet-gcc-posix CXX=$triplet-g++-posix \
    CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" \
    --with-msw --disable-shared --with-opengl --enable-xrc --enable-html \
    --with-libpng=sys --with-zlib=sys --with-expat=sys --without-libjpeg --without-libtiff \
    --with-regex=builtin --without-liblzma --disable-webview --disable-mediactrl \
    --disable-stc --disable-ribbon --disable-propgrid --disable-richtext
make -j "$jobs"
make install
cd ..

# shellcheck disable=SC2086
cmake -S /usr/src/googletest -B gtest-build $cmake_cross
cmake --build gtest-build -j "$jobs" --target install

mkdir -p "$prefix/share/cmake"
cp -r /usr/include/CLI /usr/include/nlohmann "$prefix/include/"
cp -r /usr/share/cmake/CLI11 /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

# The licences of what the Windows programs link in, for the package.
licenses=$prefix/share/licenses
mkdir -p "$licenses"
cat wxwidgets3.2/docs/licence.txt wxwidgets3.2/docs/lgpl.txt > "$licenses/wxWidgets.txt"
cp expat/expat/COPYING "$licenses/expat.txt"
cp libpng1.6/LICENSE "$licenses/libpng.txt"
cp /usr/share/doc/libz-mingw-w64/copyright "$licenses/zlib.txt"
cat /usr/share/doc/mingw-w64-x86-64-dev/copyright /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright \
    > "$licenses/mingw-w64-runtime.txt"
cd "$cache"
rm -rf "$prefix.src"
touch "$prefix/.complete"
exec 1>&3
echo "$prefix"
