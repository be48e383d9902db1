# Shared set-up of ./scripts/test and ./scripts/play: installs the Debian packages the build
# needs when they are missing. Sourced, not run.

carnvel_packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
                  g++-mingw-w64-x86-64-posix wine wine64 clang libclang-rt-14-dev clang-format
                  xvfb xauth xdotool imagemagick fontforge-nox)

carnvel_install_missing() {
    local missing=()
    for pkg in "${carnvel_packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

carnvel_jobs() {
    # CARNVEL_JOBS caps the parallelism on a machine shared with other builds.
    if [ -n "${CARNVEL_JOBS:-}" ]; then echo "$CARNVEL_JOBS"; else nproc 2>/dev/null || echo 4; fi
}

# Configures and builds one build directory: carnvel_build DIR [cmake args...]
carnvel_build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$(carnvel_jobs)"
}

# Starts a virtual display of its own on a free display number and exports DISPLAY;
# carnvel_xvfb_stop ends it.
carnvel_xvfb_start() {
    local display_file="$PWD/build-win/xvfb.display"
    mkdir -p build-win
    rm -f "$display_file"
    # Xvfb picks a free display number itself and writes it once it is ready.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    CARNVEL_XVFB_PID=$!
    local tries=0
    until [ -s "$display_file" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ] || ! kill -0 "$CARNVEL_XVFB_PID" 2>/dev/null; then
            echo "Xvfb did not start" >&2
            return 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$(cat "$display_file")"
}

carnvel_xvfb_stop() {
    if [ -n "${CARNVEL_XVFB_PID:-}" ]; then
        kill "$CARNVEL_XVFB_PID" 2>/dev/null || true
        wait "$CARNVEL_XVFB_PID" 2>/dev/null || true
        CARNVEL_XVFB_PID=
    fi
}

# Starts one quiet Wine server in the prefix given (made on first use). With "unmanaged",
# Wine draws the window frames itself: without a window manager, managed windows wait for
# one to acknowledge every hide.
carnvel_wine_prefix() {
    export WINEPREFIX="$1"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winealsa.drv=d"
    mkdir -p "$WINEPREFIX"
    wineserver -p
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        wineboot -i >/dev/null 2>&1 </dev/null
        if [ "${2:-}" = unmanaged ]; then
            wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 </dev/null
        fi
    fi
    # Wine's session processes must not inherit ctest's output pipe, or ctest never ends.
    wine cmd /c exit </dev/null >/dev/null 2>&1
}

# The Windows tests: a virtual display and a Wine server of their own, in a prefix inside
# the build tree. carnvel_wine_stop ends both.
carnvel_wine_start() {
    carnvel_xvfb_start
    carnvel_wine_prefix "$PWD/build-win/wineprefix" unmanaged
}

carnvel_wine_stop() {
    wineserver -k 2>/dev/null || true
    carnvel_xvfb_stop
}
