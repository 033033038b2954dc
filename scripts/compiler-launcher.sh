# Sourced by the build scripts: sets `launcher` to the CMake options that put
# ccache in front of the compilers when it is installed, so that rebuilding a
# configuration reuses every object already compiled.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
