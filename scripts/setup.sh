# Sourced by run.sh and test.sh, from the top of the checkout.

# What the libraries we call keep for the life of the process is not ours to free: this holds for the tests and for
# the content build that a sanitizer's build runs.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0

install_missing_packages() {
    local package missing=() as_root=()
    local installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
    while read -r package; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done < <(grep -vE '^(#|$)' scripts/packages.txt)
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [options of cmake --build]. Warnings are errors where CI is set.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" -DVANTOREL_WARNINGS_AS_ERRORS="${CI:-OFF}"
    cmake --build --preset "$preset" "$@"
}

# run_tests PRESET [options of ctest]: as many tests at once as there are processors.
run_tests() { ctest --preset "$1" --parallel "$(nproc)" "${@:2}"; }

install_game() {
    build release --target vantorel contentbuild
    cmake --install build/release --prefix "$PWD/dist" >/dev/null
}
