// The lint of the page's JavaScript and its tests, run by scripts/tidy.sh from the top folder.
import { readdirSync, readFileSync } from "node:fs";
import js from "@eslint/js";
import globals from "globals";

const Libraries = new URL("../../platform/web/lib/", import.meta.url);
// Emscripten's runtime as the page's libraries use it, and the objects they define for one another.
const Emscripten = {
  mergeInto: "readonly", LibraryManager: "readonly", Module: "writable", Asyncify: "readonly",
  HEAP32: "readonly", HEAPU8: "readonly", HEAPU32: "readonly", UTF8ToString: "readonly",
  lengthBytesUTF8: "readonly", stringToUTF8: "readonly",
};
for (const File of readdirSync(Libraries).filter((Name) => Name.endsWith(".js")))
  for (const [, Name] of readFileSync(new URL(File, Libraries), "utf8")
    .matchAll(/\$([A-Za-z]\w*?)(?:__\w+)?:/g))
    Emscripten[Name] = "readonly";

export default [
  { ignores: ["**/node_modules/"] },
  js.configs.recommended,
  { rules: { eqeqeq: ["error", "always"], "no-var": "error", "prefer-const": "error" } },
  {
    files: ["platform/web/lib/*.js"],
    languageOptions: {
      sourceType: "script",
      globals: { ...globals.browser, ...Emscripten, module: "writable" },
    },
    // queue.js defines the object it hands the others.
    rules: { "no-redeclare": ["error", { builtinGlobals: false }] },
  },
  {
    files: ["platform/web/page.js"],
    languageOptions: {
      sourceType: "script",
      globals: { ...globals.browser, Brachistochrone: "readonly" },
    },
  },
  {
    files: ["platform/web/sw.js"],
    languageOptions: { sourceType: "script", globals: globals.serviceworker },
  },
  {
    // Node, and the functions its tests hand the page to run there.
    files: ["tests/web/**/*.mjs"],
    languageOptions: { sourceType: "module", globals: { ...globals.node, ...globals.browser } },
  },
];
