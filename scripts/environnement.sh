# The build settings the scripts share; sourced by demarrer.sh and tester.sh from the checkout.
# The compiler cache lives outside the checkout (the user's cache folder unless CCACHE_DIR says
# otherwise) and takes paths relative to the checkout, so that another clone on the same
# machine reuses what this one compiled.
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvale/ccache}"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# Room for both trees the test command builds (the sanitized one and the optimised one, about
# 4.5 GB together, compressed): with ccache's default 5 GB, its cleanups (each of its 16 parts
# trimmed on its own) dropped units of the first tree while the second was built, and a second
# run missed them.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-12G}"
# The compiler of every build: clang where it is installed (the install step adds it), else GCC;
# QV_COMPILATEUR=gcc builds with GCC, QV_COMPILATEUR=clang insists on clang. Clang compiles this
# tree in about half GCC's CPU time and a little over half its memory; both build it and pass
# every test.
case "${QV_COMPILATEUR:=auto}" in
  auto) if command -v clang >/dev/null && command -v clang++ >/dev/null; then QV_COMPILATEUR=clang; else QV_COMPILATEUR=gcc; fi ;;
  clang | gcc) ;;
  *) echo "QV_COMPILATEUR: gcc or clang, not '$QV_COMPILATEUR'" >&2; exit 2 ;;
esac
if [ "$QV_COMPILATEUR" = clang ]; then COMPILATEUR_C=clang COMPILATEUR_CXX=clang++; else COMPILATEUR_C=gcc COMPILATEUR_CXX=g++; fi
QV_OPTIONS_COMPILATEUR=(-DCMAKE_C_COMPILER="$COMPILATEUR_C" -DCMAKE_CXX_COMPILER="$COMPILATEUR_CXX")
# A build folder configured with another compiler is configured anew from nothing: cmake, told of
# another compiler, empties its cache and forgets the options given with it.
oublier_autre_compilateur() {
  local CACHE="$1/CMakeCache.txt"
  if [ -f "$CACHE" ] && [ "$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$CACHE")" != "$(command -v "$COMPILATEUR_CXX")" ]; then
    rm -rf "$CACHE" "$1/CMakeFiles"
  fi
}
# The run command's build (scripts/demarrer.sh): the programs as a user runs them, optimised,
# without debug information or tests. The test command builds them in the same configuration,
# with the benchmarks (scripts/tester-programmes.sh).
QV_OPTIONS_PROGRAMMES=(-DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF "${QV_OPTIONS_COMPILATEUR[@]}")
