#!/bin/sh
# Starts the installed program from its folder (<prefix>/share/kestrova), where it finds its packages, language
# modules and sample case.
exec "$(dirname "$(readlink -f "$0")")/../share/kestrova/kestrova" "$@"
