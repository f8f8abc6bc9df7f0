# Sourced by run.sh and test.sh: a compiler cache, where one is installed,
# shares objects between builds and between clones of the tree (paths are
# taken relative to the tree, and debug objects do not record the build
# folder).  A machine without it builds as usual.
if command -v ccache > /dev/null 2>&1; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
fi
