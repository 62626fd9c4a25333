// Where the tests find what they run, from the environment CTest gives them (tests/web/
// CMakeLists.txt): the built site, the in-memory reference program of the dev build, and the
// fixture programs' own modules.
import { existsSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const testsFolder = path.dirname(path.dirname(fileURLToPath(import.meta.url)));

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set (run the web tests through ctest --preset web)`);
  return value;
}

export function siteFolder() {
  const site = required("CORVULINE_WEB_SITE");
  if (!existsSync(path.join(site, "index.html")))
    throw new Error(`${site} has no index.html: cmake --build --preset web`);
  return site;
}

export function referenceProgram() {
  const program = required("CORVULINE_WEB_REFERENCE");
  if (!existsSync(program))
    throw new Error(`${program} is missing: cmake --build --preset dev --target corvuline-web-reference`);
  return program;
}

// The folder with the module (corvuline.js, corvuline.wasm) of fixture program `name`.
export function fixtureFolder(name) {
  return path.join(required("CORVULINE_WEB_FIXTURES"), name);
}
