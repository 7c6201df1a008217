// Same digits: the digit probe (traces of random scripts of typing, picks
// and clicks on every page, with every text and the bits of every working
// value; ln, exp and the number texts on their own) built natively and for
// WebAssembly gives the same output, byte for byte.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { join } from "node:path";

const build = process.env.KORVA_WEB_BUILD;
const SCRIPTS = "300";
const NUMBERS = "3000";

function firstDifference(a, b) {
  const left = a.split("\n");
  const right = b.split("\n");
  for (let i = 0; i < Math.max(left.length, right.length); ++i) {
    if (left[i] !== right[i]) return `line ${i + 1}:\n native: ${left[i]}\n   wasm: ${right[i]}`;
  }
  return "";
}

test("the WebAssembly build gives the native build's texts and working values", () => {
  const options = { maxBuffer: 1 << 28, encoding: "latin1" };
  const native = execFileSync(join(build, "native/web/wasm/korva_digits"), [SCRIPTS, NUMBERS], options);
  const wasm = execFileSync(
    process.execPath,
    ["--no-experimental-fetch", join(build, "wasm/web/wasm/korva_digits_node.js"), SCRIPTS, NUMBERS],
    options,
  );
  assert.ok(native.length > 1_000_000, "the probe printed its traces");
  assert.ok(native.includes("SolveGasLaw") && native.includes(" ln="), "traces and numbers are both there");
  assert.equal(firstDifference(native, wasm), "");
});
