# shellcheck shell=sh
# Builds Qt from Debian's own source of the Qt the Linux build uses, once,
# into a cache folder named by Qt's version, the platform and a hash of the
# configuration, and marks it finished with a stamp. Sourced by the scripts
# that build for another platform (build-windows, build-web).
#
#   qt_source_version                 sets qt_version (6.4.2+dfsg-10) and
#                                     qt_upstream (6.4.2)
#   qt_cache_folder                   makes the cache folder ($cache),
#                                     writable by this user
#   qt_prefix_of TAG HASH             prints the folder that Qt is kept in
#   qt_from_source TAG HASH PATCHES [cmake argument ...]
#                                     sets qt_prefix to the finished Qt;
#                                     PATCHES is a folder of patch files
#                                     applied to the source in name order,
#                                     or "" for none
#
# VIELNIS_CACHE moves the cache (/var/cache/vielnis). A caller may define
# qt_before_configure, run with the empty prefix folder as its argument.

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
cache=${VIELNIS_CACHE:-/var/cache/vielnis}

qt_source_version() {
    qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    qt_upstream=${qt_version%%+*}
    qt_upstream=${qt_upstream%%-*}
}

qt_cache_folder() {
    $sudo mkdir -p "$cache"
    [ -w "$cache" ] || $sudo chown "$(id -u):$(id -g)" "$cache"
}

qt_prefix_of() {
    echo "$cache/qt-$qt_upstream-$1-$2"
}

# A deb-src entry for the mirror apt already uses, in a file of its own.
qt_enable_deb_src() {
    apt-get indextargets --no-release-info 'Created-By: Sources' 2>/dev/null | grep -q '^MetaKey' && return 0
    mirror=$(grep -hoE '^(URIs:|deb) *https?://[^ ]+' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list 2>/dev/null \
             | grep -v security | head -n 1 | sed -E 's/^(URIs:|deb) *//')
    # shellcheck disable=SC1091 # the machine's own release file
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$mirror" "$suite" "$suite" | $sudo tee /etc/apt/sources.list.d/vielnis-deb-src.sources >/dev/null
    $sudo apt-get update -qq
}

qt_from_source() {
    tag=$1
    hash=$2
    patches=$3
    shift 3
    qt_prefix=$(qt_prefix_of "$tag" "$hash")
    # A finished Qt is marked by a stamp, so a build that was cut off is redone.
    [ -f "$qt_prefix/.vielnis-complete" ] && return 0
    qt_cache_folder
    work="$cache/work-$tag-$hash"
    rm -rf "$work" "$qt_prefix"
    mkdir -p "$work/source" "$work/build" "$qt_prefix"
    qt_enable_deb_src
    # apt-get's note that it downloads as root is left out (grep finding no
    # other line is no fault); whether the source came is checked below.
    (
        cd "$work/source" || exit 1
        apt-get source -qq "qt6-base=$qt_version" 2>&1 | { grep -v 'unsandboxed' || true; }
    )
    source_dir=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    [ -d "$source_dir" ] || { echo "apt-get source qt6-base found no source" >&2; return 1; }
    if [ -n "$patches" ]; then
        for patch in "$patches"/*.patch; do
            patch -d "$source_dir" -p1 --quiet <"$patch" || { echo "$patch does not apply" >&2; return 1; }
        done
    fi
    if command -v qt_before_configure >/dev/null 2>&1; then
        qt_before_configure "$qt_prefix"
    fi
    cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_INSTALL_PREFIX="$qt_prefix" "$@" \
        >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; return 1; }
    cmake --build "$work/build"
    cmake --install "$work/build" >/dev/null
    rm -rf "$work"
    touch "$qt_prefix/.vielnis-complete"
    # Qt for this platform of an earlier configuration is of no further use.
    for old in "$cache"/qt-*-"$tag"-*; do
        [ "$old" = "$qt_prefix" ] || rm -rf "$old"
    done
}
