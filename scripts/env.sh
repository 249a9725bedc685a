# Common settings of the build scripts (sourced).
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_BASEDIR="$top"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/kestrova-ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
jobs="${KES_JOBS:-$(nproc)}" # KES_JOBS: fewer parallel jobs on a shared machine
