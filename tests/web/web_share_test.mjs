// What the page shares: the problem in the address after each Draw, and the picture it downloads.
// Usage: node --test tests/web/web_share_test.mjs  with BRACHISTOCHRONE_SITE and
// BRACHISTOCHRONE_BINARY in the environment (see harness.mjs).
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { AssertSavedPicture, CanvasMismatch, Close, Downloads, NativePicture, Scratch, ServeAndLaunch,
  SpeedFactor, WaitForState } from "./harness.mjs";

const Web = ServeAndLaunch();

test("x1, y1, v0 draw their problem, and the address shows the problem after each Draw",
  async () => {
    const Opened = await Web.Open({ x1: "9", y1: "1", lang: "en", "speed-factor": SpeedFactor });
    const { Page } = Opened;
    await WaitForState(Page, "waiting");
    assert.equal(await CanvasMismatch(Page,
      NativePicture("", 480, ["--x1", "9", "--y1", "1", "--lang", "en"])), "");
    const Address = () => Page.evaluate(() => [location.search, history.length]);
    const [Shown, Entries] = await Address();
    assert.equal(Shown, `?x1=9.000&y1=1.000&lang=en&speed-factor=${SpeedFactor}&v0=0.000`);
    for (const Key of ["ArrowUp", "Enter", "ArrowUp"]) await Page.keyboard.press(Key);
    await WaitForState(Page, "waiting");
    assert.deepEqual(await Address(),
      [`?x1=9.000&y1=0.950&lang=en&speed-factor=${SpeedFactor}&v0=0.000`, Entries], "after a Draw");
    await Close(Opened);

    // The keys go once replayed; a restart after Esc begins with what the page was opened with.
    const Keyed = await Web.Open(
      { keys: "Tab 0 1 2 5 Enter", v0: "2.5", "speed-factor": SpeedFactor });
    await WaitForState(Keyed.Page, "waiting");
    assert.equal(await Keyed.Page.evaluate(() => location.search),
      `?v0=2.500&speed-factor=${SpeedFactor}&x1=12.500&y1=3.000`);
    await Keyed.Page.keyboard.press("Escape");
    await WaitForState(Keyed.Page, "ended");
    await Keyed.Page.keyboard.press("KeyA");
    await WaitForState(Keyed.Page, "waiting");
    assert.equal(await CanvasMismatch(Keyed.Page, NativePicture("", 480, ["--v0", "2.5"])), "");
    assert.equal(await Keyed.Page.evaluate(() => location.search),
      `?v0=2.500&speed-factor=${SpeedFactor}&x1=3.000&y1=3.000`);
    await Close(Keyed);
  });

test("a link's keys download nothing, on a screen or in a standing race; a P typed then does",
  async () => {
    // The keys, and the state they leave: a race that stands waits racing.
    for (const [Keys, State] of [["p", "waiting"], ["p*5", "waiting"], ["6 Enter p", "waiting"],
      ["Enter k p", "racing"]]) {
      const Folder = mkdtempSync(join(Scratch, "downloads-"));
      const Opened = await Web.Open({ keys: Keys, "speed-factor": SpeedFactor });
      const { Page } = Opened;
      const Session = await Page.createCDPSession();
      await Session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: Folder });
      await new Promise((Resolve) => setTimeout(Resolve, 3000));
      await WaitForState(Page, State);
      assert.deepEqual(readdirSync(Folder), [], Keys);
      await Page.keyboard.press("KeyP");
      assert.equal((await Downloads(Folder, 1)).length, 1, `${Keys}: a P typed`);
      await Close(Opened);
    }
  });

test("P downloads the screen as it stands, by the key's place, not from inside a field",
  async () => {
    const Folder = mkdtempSync(join(Scratch, "downloads-"));
    const Opened = await Web.Open(
      { keys: "6*6 Enter", "screen-height": 350, "speed-factor": SpeedFactor });
    const { Page } = Opened;
    const Session = await Page.createCDPSession();
    await Session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: Folder });
    await WaitForState(Page, "waiting");
    await Page.keyboard.press("KeyP");
    const [First] = await Downloads(Folder, 1);
    assert.match(First, /^brachistochrone-x6\.000-y3\.000-v0\.000-\d{4}-\d\d-\d\d-\d{6}\.png$/);
    const Native = NativePicture("6*6 Enter", 350);
    assert.equal(await CanvasMismatch(Page, Native, join(Folder, First)), "", "the picture");
    AssertSavedPicture(join(Folder, First), Native);
    const Picture = readFileSync(join(Folder, First));
    const NativeSize = readFileSync(Native).length;
    assert.ok(Picture.length <= 1.5 * NativeSize, `${Picture.length} bytes, native ${NativeSize}`);
    assert.equal(await CanvasMismatch(Page, Native), "", "the screen after the key");
    // In a field the key is nothing; then, in a Russian layout, the key at P's place saves.
    await Page.keyboard.press("Tab");
    await Page.keyboard.press("KeyP");
    await Page.keyboard.press("Enter");
    await WaitForState(Page, "waiting");
    await Page.evaluate(() => document.getElementById("screen").dispatchEvent(
      new KeyboardEvent("keydown", { key: "з", code: "KeyP", bubbles: true })));
    await WaitForState(Page, "waiting");
    await new Promise((Resolve) => setTimeout(Resolve, 500));
    const Saved = await Downloads(Folder, 2);
    assert.equal(Saved.length, 2, Saved.join(" "));
    const Second = Saved.find((Name) => Name !== First);
    assert.match(Second, /^brachistochrone-x6\.000-y3\.000-v0\.000-.*\.png$/);
    const Again = NativePicture("6*6 Enter Tab Enter", 350);
    assert.equal(await CanvasMismatch(Page, Again, join(Folder, Second)), "");
    AssertSavedPicture(join(Folder, Second), Again);
    await Close(Opened);
  });
