#!/usr/bin/env bash
# Fails when a file in src/ includes what its layer may not. docs/architecture.md explains the layers.
set -uo pipefail
cd "$(dirname "$0")/../src"

layers=(util platform input resources animation sim sound rendering fx presentation ui profile session screens app)
breaches=$(
    includes() { grep -rnP "^#include $1" "${@:2}"; }

    allowed=
    for layer in "${layers[@]}"; do
        allowed+="${allowed:+|}$layer"
        [[ -d $layer ]] && includes "\"(?!($allowed)/)" "$layer"
    done

    # What the simulation stands on knows nothing of devices, but for the controller record.
    includes '"(platform/|input/(?!ControllerState\.h))' resources animation sim

    system='<(SDL|epoxy/|GL/|AL/|sndfile|libav|libsw|X11/|sys/|linux/|unistd\.h|fcntl\.h|pthread\.h|execinfo\.h|dlfcn\.h)'
    includes "$system" . --exclude-dir=platform --exclude=SaveFile.cpp --exclude=Thread.cpp
)

[[ -z $breaches ]] || {
    printf 'These includes cross the layers:\n%s\n' "$breaches"
    exit 1
}
