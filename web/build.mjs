// Builds the site into one folder of static files:
//   node build.mjs OUT_DIR MODULE_DIR
// MODULE_DIR holds korva_web.js and korva_web.wasm (the Emscripten build).
// The service worker gets the list of every file and a digest of them all,
// so that a new build is a new version of the cache.
import { build } from "esbuild";
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const [out, moduleDir] = process.argv.slice(2);
if (!out || !moduleDir) throw new Error("usage: node build.mjs OUT_DIR MODULE_DIR");
const images = join(here, "..", "src", "app", "images");

rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
for (const file of readdirSync(join(here, "static"))) copyFileSync(join(here, "static", file), join(out, file));
for (const file of ["korva.svg", "about.svg"]) copyFileSync(join(images, file), join(out, file));
for (const file of ["korva_web.js", "korva_web.wasm"]) copyFileSync(join(moduleDir, file), join(out, file));
// The install icons, drawn from the program's own icon.
for (const size of [192, 512]) {
  execFileSync("rsvg-convert", ["-w", `${size}`, "-h", `${size}`, "-b", "#ffffff", "-o",
    join(out, `korva-${size}.png`), join(images, "korva.svg")]);
}

const common = { bundle: true, minify: true, target: "es2020", legalComments: "none", logLevel: "warning" };
await build({ ...common, entryPoints: [join(here, "src", "main.ts")], outfile: join(out, "main.js"), format: "iife" });

const files = readdirSync(out).sort();
const digest = createHash("sha256");
for (const file of files) digest.update(file).update(readFileSync(join(out, file)));
const version = digest.digest("hex").slice(0, 16);
await build({
  ...common,
  entryPoints: [join(here, "src", "service_worker.ts")],
  outfile: join(out, "sw.js"),
  format: "iife",
  define: { KORVA_FILES: JSON.stringify(["./", ...files]), KORVA_VERSION: JSON.stringify(version) },
});
console.log(`site ${version}: ${out}`);
