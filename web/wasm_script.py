"""Writes a WebAssembly file as a classic script, `var MENSORA_WASM = "<base64>";`,
since a page opened from disk can fetch no file.

    python3 wasm_script.py <in.wasm> <out.js>
"""
import base64
import sys

source, target = sys.argv[1:]
with open(source, "rb") as wasm:
    encoded = base64.b64encode(wasm.read()).decode("ascii")
with open(target, "w", encoding="ascii") as script:
    script.write("// Written by wasm_script.py from mensora_core.wasm.\nvar MENSORA_WASM = \"" + encoded + "\";\n")
