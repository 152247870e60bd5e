// A race that stands in the page, in headless Chromium: it takes a burst of keys in the order
// they came, and it asks for no display refresh until a key comes.
// Usage: node --test tests/web/stand_page_test.mjs  with BRACHISTOCHRONE_SITE (the built site
// folder) and BRACHISTOCHRONE_BINARY (the native program) in the environment.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { CanvasMismatch, LaunchChromium, OpenPage, Serve } from "./harness.mjs";

const Site = process.env.BRACHISTOCHRONE_SITE;
const Binary = process.env.BRACHISTOCHRONE_BINARY;

let Server, Browser, Scratch;
before(async () => {
  assert.ok(Site && Binary, "BRACHISTOCHRONE_SITE and BRACHISTOCHRONE_BINARY must be set");
  Server = await Serve(Site);
  Browser = await LaunchChromium();
  Scratch = mkdtempSync(join(tmpdir(), "stand-test-"));
});
after(async () => {
  await Browser?.close();
  Server?.Close();
  if (Scratch) rmSync(Scratch, { recursive: true, force: true });
});

// Counts the frames the page asks the browser for.
const CountFrames = () => {
  window.FramesAsked = 0;
  const Ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (Callback) => {
    ++window.FramesAsked;
    return Ask(Callback);
  };
};

async function Settled(Page, Png) {
  let Mismatch = "";
  for (const Start = Date.now(); Date.now() - Start < 15000;) {
    Mismatch = await CanvasMismatch(Page, Png);
    if (Mismatch === "") break;
    await new Promise((Resolve) => setTimeout(Resolve, 100));
  }
  return Mismatch;
}

test("a race that stands takes J x 120 then L x 37 in their order and draws nothing meanwhile",
  async () => {
    const Native = (Keys) => {
      const Path = join(Scratch, `native-${Math.random().toString(36).slice(2)}.png`);
      execFileSync(Binary, ["--screenshot", Path, "--keys", Keys, "--speed-factor", "500"]);
      return Path;
    };
    const Opened = await OpenPage(Browser, Server.Base, { keys: "Enter k", "speed-factor": 500 },
      CountFrames);
    const { Page } = Opened;
    assert.equal(await Settled(Page, Native("Enter k")), "", "the race stands at its release");
    const Before = await Page.evaluate(() => window.FramesAsked);
    await new Promise((Resolve) => setTimeout(Resolve, 1000));
    const Asked = await Page.evaluate(() => window.FramesAsked) - Before;
    assert.ok(Asked <= 1, `the standing race asked for ${Asked} frames in a second`);
    await Page.evaluate(() => {
      const Press = (Code) => window.dispatchEvent(
        new KeyboardEvent("keydown", { key: Code.slice(3).toLowerCase(), code: Code }));
      for (let I = 0; I < 120; ++I) Press("KeyJ");
      for (let I = 0; I < 37; ++I) Press("KeyL");
    });
    assert.equal(await Settled(Page, Native("Enter k l*37")), "");
    assert.deepEqual(Opened.Errors, [], "the page logged errors");
    await Page.close();
  });
