// The built site's weight against the budget the web keeper's guide states.
// Usage: node --test tests/web/site_test.mjs  with BRACHISTOCHRONE_SITE in the environment.
import { test } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import { GuideBudget, Gzipped, OneFile, PageFiles, Site } from "./harness.mjs";

test("the files a visit loads and the one file are each within the guide's budget, " +
  "gzip-compressed", () => {
  assert.ok(Site, "BRACHISTOCHRONE_SITE must be set");
  const Budget = GuideBudget();
  assert.ok(Budget, "the guide states the budget");
  const Limit = Budget * 1000;
  const Files = PageFiles(Site);
  assert.ok(Files.includes("brachistochrone.wasm") && Files.includes("index.html"), Files.join());
  const Page = Files.reduce((Sum, Name) => Sum + Gzipped(join(Site, Name)), 0);
  assert.ok(Page <= Limit, `the page's files: ${Page} bytes, the budget ${Limit}`);
  const One = Gzipped(join(Site, OneFile));
  assert.ok(One <= Limit, `the one file: ${One} bytes, the budget ${Limit}`);
});
