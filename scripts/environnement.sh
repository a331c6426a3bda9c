# The build settings the scripts share; sourced by demarrer.sh and tester.sh from the checkout.
# The compiler cache lives outside the checkout (the user's cache folder unless CCACHE_DIR says
# otherwise) and takes paths relative to the checkout, so that another clone on the same
# machine reuses what this one compiled.
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvale/ccache}"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# The run command's build (scripts/demarrer.sh): the programs as a user runs them. The test
# command builds them in the same configuration, with the benchmarks (scripts/tester-programmes.sh).
QV_OPTIONS_PROGRAMMES=(-DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF)
