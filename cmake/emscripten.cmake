# Settings for a WebAssembly build with Emscripten (cmake --preset wasm, or
# emcmake cmake), whose programs run under node.

# emcc's optimiser of the JavaScript beside the module needs acorn, which
# Debian keeps among node's own modules.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# emcmake's node flag --experimental-wasm-threads is gone from node 20, and
# node 20 would fetch the .wasm beside a program as a URL, which fails on a
# file path.
find_program(MENSORA_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${MENSORA_NODE} --no-experimental-fetch)

# For a program run under node (not a web page's module): the files of the
# machine itself, and as much memory as it asks for.
set(MENSORA_NODE_PROGRAM_LINK_OPTIONS -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
