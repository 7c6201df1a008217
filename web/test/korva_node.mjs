// The site's WebAssembly module under node, for the build (which writes
// the pages from its descriptions), the tests and the benchmarks: a session
// driven through the C interface, as the page does.
import { createRequire } from "node:module";
import { readFileSync } from "node:fs";
import { join } from "node:path";

export async function loadSessionModule(siteDir) {
  const require = createRequire(import.meta.url);
  const create = require(join(siteDir, "korva_web.js"));
  // Given the bytes, the loader does not fetch the .wasm.
  return create({ wasmBinary: readFileSync(join(siteDir, "korva_web.wasm")) });
}

export class NodeSession {
  constructor(module, separator) {
    this.m = module;
    this.handle = module.ccall("korva_session_create", "number", ["number"], [separator.charCodeAt(0)]);
  }
  pages() {
    return JSON.parse(this.m.ccall("korva_pages", "string", ["number"], [this.handle])).pages;
  }
  setText(name, text) {
    return this.m.ccall("korva_session_set_text", "number", ["number", "string", "string"], [this.handle, name, text]);
  }
  pick(name, item) {
    return this.m.ccall("korva_session_pick", "number", ["number", "string", "string"], [this.handle, name, item]);
  }
  check(name) {
    return this.m.ccall("korva_session_check", "number", ["number", "string"], [this.handle, name]);
  }
  text(name) {
    return this.m.ccall("korva_session_text", "string", ["number", "string"], [this.handle, name]);
  }
  run(name) {
    return JSON.parse(this.m.ccall("korva_session_run", "string", ["number", "string"], [this.handle, name]));
  }
  free() {
    this.m.ccall("korva_session_free", null, ["number"], [this.handle]);
  }
}
