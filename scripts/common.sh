# shellcheck shell=bash
# Shared by the scripts beside this one: sets the repository's root as the current directory.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; assuming that these are installed: $*"
        return
    fi
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build DIRECTORY [CMAKE OPTION...]
build() {
    need g++ make cmake
    echo "Building in $1/ ..."
    cmake -S . -B "$@" -DCMAKE_RULE_MESSAGES=OFF -DCMAKE_TARGET_MESSAGES=OFF >/dev/null
    cmake --build "$1" --parallel "$(nproc)"
}

# The same with the tests, the fuzzer and the benchmark.
build_with_tests() {
    need libgtest-dev libgmock-dev
    build "$@" -DBUILD_TESTING=ON
}
