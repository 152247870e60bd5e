// The page's keys against the native program's headless pictures: the canvas after the same keys,
// keys typed, Esc and the restart, keys by their place, the address's keys as a script.
// Usage: node --test tests/web/web_keys_test.mjs  with BRACHISTOCHRONE_SITE and
// BRACHISTOCHRONE_BINARY in the environment (see harness.mjs).
import { test } from "node:test";
import assert from "node:assert/strict";
import { CanvasMismatch, Close, NativePicture, Pictures, Races, ServeAndLaunch, SpeedFactor,
  WaitForState } from "./harness.mjs";

const Web = ServeAndLaunch();

test("the canvas is the headless picture of the same keys, pixel for pixel", async () => {
  await Promise.all(Pictures.map(async ({ Keys, Height }) => {
    const Opened = await Web.Open(
      { keys: Keys, "screen-height": Height, "speed-factor": SpeedFactor });
    await WaitForState(Opened.Page, "waiting");
    assert.equal(await CanvasMismatch(Opened.Page, NativePicture(Keys, Height)), "",
      `${Height} lines, keys "${Keys}"`);
    await Close(Opened);
  }));
});

test("keys typed in the page act as in the window, and Tab keeps the focus", async () => {
  const Opened = await Web.Open({ "speed-factor": SpeedFactor });
  const { Page } = Opened;
  await WaitForState(Page, "waiting");
  // Arrows, top-row and keypad digits, a typed field with Right skipping a place, Backspace and
  // a letter ignored, Enter.
  const Typed = ["ArrowUp", "ArrowUp", "ArrowLeft", "Numpad8", "Digit6", "Numpad4", "Backspace",
    "KeyQ", "Tab", "Digit0", "ArrowRight", "Digit5", "Tab", "Numpad1", "Enter", "ArrowDown"];
  for (const Key of Typed) {
    await Page.keyboard.press(Key);
    if (Key === "Tab")
      assert.equal(await Page.evaluate(() => document.activeElement.id), "screen", "focus after Tab");
  }
  // The keypad with NumLock off reports arrows; its keys are still the digits.
  await Page.evaluate(() => document.getElementById("screen").dispatchEvent(
    new KeyboardEvent("keydown", { key: "ArrowRight", code: "Numpad6", bubbles: true })));
  await WaitForState(Page, "waiting");
  const Same = "Up Up Left 8 6 4 Backspace q Tab 0 Right 5 Tab 1 Enter Down 6";
  assert.equal(await CanvasMismatch(Page, NativePicture(Same, 480)), "");
  assert.equal(await Page.evaluate(() => scrollX + scrollY), 0, "the page scrolled");
  await Close(Opened);
});

test("Esc ends the program; the next key or click starts it again from the start-up screen",
  async () => {
    const Opened = await Web.Open({ keys: "Right*5 Enter", "speed-factor": SpeedFactor });
    const { Page } = Opened;
    await WaitForState(Page, "waiting");
    await Page.keyboard.press("Escape");
    await WaitForState(Page, "ended");
    assert.equal(await Page.$eval("#ended", (E) => E.hidden), false, "the page says it ended");
    const StartUp = NativePicture("", 480);
    await Page.click("#screen");
    await WaitForState(Page, "waiting");
    assert.equal(await CanvasMismatch(Page, StartUp), "", "after a click");
    await Page.keyboard.press("Tab");
    await Page.keyboard.press("Escape");
    await WaitForState(Page, "ended");
    await Page.keyboard.press("KeyA");
    await WaitForState(Page, "waiting");
    assert.equal(await CanvasMismatch(Page, StartUp), "", "after a key");
    await Close(Opened);
  });

test("the S key by its place sets the pace once per press, in any layout", async () => {
  const Opened = await Web.Open({ "speed-factor": SpeedFactor });
  const { Page } = Opened;
  await WaitForState(Page, "waiting");
  // Russian, Russian with Shift, Dvorak (whose S key types "o"); then a shortcut, which is no key.
  const Presses = [{ key: "ы" }, { key: "Ы", shiftKey: true }, { key: "o" },
    { key: "ы", ctrlKey: true }];
  await Page.evaluate((All) => All.forEach((Press) => document.getElementById("screen")
    .dispatchEvent(new KeyboardEvent("keydown", { ...Press, code: "KeyS", bubbles: true }))),
  Presses);
  await WaitForState(Page, "waiting");
  assert.equal(await CanvasMismatch(Page, NativePicture("s s s", 480)), "");
  await Close(Opened);
});

test("chord and marks in the address start with them, and the C and M keys act by their place",
  async () => {
    const Keys = "6*12 8*4 Enter";
    const Started = await Web.Open(
      { keys: Keys, chord: 1, marks: "", "screen-height": 350, "speed-factor": SpeedFactor });
    await WaitForState(Started.Page, "waiting");
    assert.equal(await CanvasMismatch(Started.Page,
      NativePicture(Keys, 350, ["--chord", "--marks"])), "");
    await Close(Started);

    const Opened = await Web.Open({ "speed-factor": SpeedFactor });
    const { Page } = Opened;
    await WaitForState(Page, "waiting");
    // Russian, Russian with Shift, Dvorak (whose C key types "j"); then a shortcut, which is no key.
    const Presses = [{ key: "с", code: "KeyC" }, { key: "Ь", code: "KeyM", shiftKey: true },
      { key: "j", code: "KeyC" }, { key: "m", code: "KeyM", ctrlKey: true }];
    await Page.evaluate((All) => All.forEach((Press) => document.getElementById("screen")
      .dispatchEvent(new KeyboardEvent("keydown", { ...Press, bubbles: true }))), Presses);
    await WaitForState(Page, "waiting");
    assert.equal(await CanvasMismatch(Page, NativePicture("c m c", 480)), "");
    await Close(Opened);
  });

// A switch or a value in the address starts as its option does, and its key acts by its place:
// in a Russian layout, with Shift, in Dvorak, but not as a shortcut.
const StartedAndPlaced = [
  {
    Title: "rolling=1 starts with the rolling ball, and the B key",
    Address: { rolling: 1 }, Height: 480, Option: ["--rolling"], Script: "b b b",
    // Russian, then Russian with Shift, which gives back the sliding body; then a shortcut.
    Presses: [{ key: "и", code: "KeyB" }, { key: "И", code: "KeyB", shiftKey: true },
      { key: "и", code: "KeyB" }, { key: "b", code: "KeyB", ctrlKey: true }],
  },
  {
    Title: "huygens=1 starts on the tautochrone with Huygens' circle, and R there",
    Address: { huygens: 1 }, Height: 350, Option: ["--huygens"], Script: "t r r r",
    // T and R in a Russian layout, R with Shift, then Dvorak's R key, which types "p".
    Presses: [{ key: "е", code: "KeyT" }, { key: "к", code: "KeyR" },
      { key: "К", code: "KeyR", shiftKey: true }, { key: "p", code: "KeyR" }],
  },
  {
    Title: "layers=16 starts with 16 layers, and the O key",
    Address: { layers: 16 }, Height: 350, Option: ["--layers=16"], Script: "o o o",
    // Russian, Russian with Shift, Dvorak (whose O key types "r"); then a shortcut.
    Presses: [{ key: "щ", code: "KeyO" }, { key: "Щ", code: "KeyO", shiftKey: true },
      { key: "r", code: "KeyO" }, { key: "o", code: "KeyO", ctrlKey: true }],
  },
  {
    Title: "wheel=1 starts with the rolling wheel, and the W key",
    Address: { wheel: 1 }, Height: 350, Option: ["--wheel"], Script: "w w w",
    // Russian, Russian with Shift, which hides it again, Dvorak (whose W key types ","); then a
    // shortcut.
    Presses: [{ key: "ц", code: "KeyW" }, { key: "Ц", code: "KeyW", shiftKey: true },
      { key: ",", code: "KeyW" }, { key: "w", code: "KeyW", ctrlKey: true }],
  },
  {
    Title: "friction=0,1 races under friction, and the F key",
    Address: { friction: "0,1" }, Height: 480, Option: ["--friction=0.1"], Script: "f f f",
    // Russian, Russian with Shift and Dvorak (whose F key types "u"): friction 0.05, 0.1, 0.2;
    // then a shortcut.
    Presses: [{ key: "а", code: "KeyF" }, { key: "А", code: "KeyF", shiftKey: true },
      { key: "u", code: "KeyF" }, { key: "f", code: "KeyF", ctrlKey: true }],
  },
];

for (const Row of StartedAndPlaced)
  test(`${Row.Title} acts by its place`, async () => {
    const Started = await Web.Open({ ...Row.Address, "screen-height": Row.Height,
      "speed-factor": SpeedFactor });
    await WaitForState(Started.Page, "waiting");
    assert.equal(await CanvasMismatch(Started.Page, NativePicture("", Row.Height, Row.Option)), "");
    await Close(Started);

    const Opened = await Web.Open({ "speed-factor": SpeedFactor });
    const { Page } = Opened;
    await WaitForState(Page, "waiting");
    await Page.evaluate((All) => All.forEach((Press) => document.getElementById("screen")
      .dispatchEvent(new KeyboardEvent("keydown", { ...Press, bubbles: true }))), Row.Presses);
    await WaitForState(Page, "waiting");
    assert.equal(await CanvasMismatch(Page, NativePicture(Row.Script, 480)), "");
    await Close(Opened);
  });

test("the address's keys are a script: an Esc in them ends the program where it stands",
  async () => {
    const Keys = "6*6 Enter Esc";
    const Opened = await Web.Open({ keys: Keys, "speed-factor": SpeedFactor });
    await WaitForState(Opened.Page, "ended");
    assert.equal((await Races(Opened.Page)).length, 2);
    assert.equal(await CanvasMismatch(Opened.Page, NativePicture(Keys, 480)), "");
    await Close(Opened);
  });
