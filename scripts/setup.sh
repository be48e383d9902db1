# Shared set-up of ./scripts/test and ./scripts/play: installs the Debian packages the build
# needs when they are missing. Sourced, not run.

carnvel_packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
                  g++-mingw-w64-x86-64-posix wine wine64 clang libclang-rt-14-dev clang-format)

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

# Starts one quiet Wine server for the Windows tests, in a prefix inside the build tree.
carnvel_wine_start() {
    export WINEPREFIX="$PWD/build-win/wineprefix"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winealsa.drv=d"
    mkdir -p "$WINEPREFIX"
    wineserver -p
    [ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1 </dev/null
    # Wine's session processes must not inherit ctest's output pipe, or ctest never ends.
    wine cmd /c exit </dev/null >/dev/null 2>&1
}

carnvel_wine_stop() {
    wineserver -k 2>/dev/null || true
}
