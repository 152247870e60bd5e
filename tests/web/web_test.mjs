// The web page in headless Chromium against the native program's headless pictures.
// Usage: node --test tests/web/web_test.mjs  with BRACHISTOCHRONE_SITE (the built site folder) and
// BRACHISTOCHRONE_BINARY (the native program) in the environment.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { CanvasMismatch, LaunchChromium, OpenPage, Races, Serve, WaitForState } from "./harness.mjs";

const Site = process.env.BRACHISTOCHRONE_SITE;
const Binary = process.env.BRACHISTOCHRONE_BINARY;
// Race frames per second of every picture compared, so that the last frame is the same.
const SpeedFactor = "500";

let Server, Browser, Scratch;
before(async () => {
  assert.ok(Site && Binary, "BRACHISTOCHRONE_SITE and BRACHISTOCHRONE_BINARY must be set");
  Server = await Serve(Site);
  Browser = await LaunchChromium();
  Scratch = mkdtempSync(join(tmpdir(), "web-test-"));
});
after(async () => {
  await Browser?.close();
  Server?.Close();
  if (Scratch) rmSync(Scratch, { recursive: true, force: true });
});

// The native program's picture after Keys, with the options Extra.
function NativePicture(Keys, Height, Extra = []) {
  const Path = join(Scratch, `native-${Math.random().toString(36).slice(2)}.png`);
  execFileSync(Binary, ["--screenshot", Path, "--keys", Keys, "--screen-height", String(Height),
    "--speed-factor", SpeedFactor, ...Extra]);
  return Path;
}

async function Close(Opened) {
  assert.deepEqual(Opened.Errors, [], "the page logged errors");
  await Opened.Page.close();
}

const Pictures = [
  { Keys: "", Height: 480 },
  { Keys: "", Height: 350 },
  { Keys: "Up*3 Left 8 Right*2 Enter Down 6", Height: 480 },
  { Keys: "Tab 0 1 2 Tab Tab 0 0 2 Enter Down*4", Height: 350 },
  { Keys: "Down*12 2 Enter Tab 7 Right 5 Tab 0 4 Enter", Height: 480 },
];

test("the canvas is the headless picture of the same keys, pixel for pixel", async () => {
  await Promise.all(Pictures.map(async ({ Keys, Height }) => {
    const Opened = await OpenPage(Browser, Server.Base,
      { keys: Keys, "screen-height": Height, "speed-factor": SpeedFactor });
    await WaitForState(Opened.Page, "waiting");
    assert.equal(await CanvasMismatch(Opened.Page, NativePicture(Keys, Height)), "",
      `${Height} lines, keys "${Keys}"`);
    await Close(Opened);
  }));
});

test("keys typed in the page act as in the window, and Tab keeps the focus", async () => {
  const Opened = await OpenPage(Browser, Server.Base, { "speed-factor": SpeedFactor });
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
    const Opened = await OpenPage(Browser, Server.Base,
      { keys: "Right*5 Enter", "speed-factor": SpeedFactor });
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

test("the pointer is delivered in framebuffer pixels, and a drag is followed off the canvas",
  async () => {
    // The program's input queue, seen through the module object the page hands the program.
    const Capture = () => {
      let Factory;
      Object.defineProperty(window, "Brachistochrone", {
        get: () => Factory,
        set: (Made) => { Factory = (Module) => { window.Program = Module; return Made(Module); }; },
      });
    };
    const Opened = await OpenPage(Browser, Server.Base,
      { "speed-factor": SpeedFactor, "screen-height": 350, utm_source: "mail" }, Capture);
    const { Page } = Opened;
    await WaitForState(Page, "waiting");
    await Page.evaluate(() => {
      window.Delivered = [];
      const Queue = window.Program.input;
      Queue.push = (Event) => {
        window.Delivered.push(Event);
        return Array.prototype.push.call(Queue, Event);
      };
    });
    const Box = await Page.$eval("#screen", (Canvas) => {
      const R = Canvas.getBoundingClientRect();
      return [R.x, R.y, R.width, R.height];
    });
    const At = (X, Y) => [Box[0] + (X + 0.5) * Box[2] / 640, Box[1] + (Y + 0.5) * Box[3] / 350];
    await Page.mouse.move(...At(100, 200));
    await Page.mouse.down();
    await Page.mouse.move(...At(300, 20));
    await Page.mouse.move(Box[0] + Box[2] + 50, Box[1] - 50);
    await Page.mouse.up();
    await Page.mouse.move(...At(10, 10));
    assert.deepEqual(await Page.evaluate(() => window.Delivered),
      [[1, 0, 100, 200], [2, 0, 300, 20], [2, 0, 639, 0], [3, 0, 639, 0]]);
    await Close(Opened);
  });

test("a bad query value shows the command line's message and starts nothing", async () => {
  const Bad = [
    [{ "screen-height": "300" }, ["--screen-height", "300"]],
    [{ "speed-factor": "-1" }, ["--speed-factor", "-1"]],
    [{ keys: "Up*0" }, ["--keys", "Up*0"]],
    [{ colour: "red" }, ["--colour=red"]],
    [{ lang: "de" }, ["--lang", "de"]],
    [{ slow: "3" }, ["--slow", "3"]],
  ];
  for (const [Query, Arguments] of Bad) {
    const Native = spawnSync(Binary, ["--screenshot", join(Scratch, "bad.png"), ...Arguments]);
    const Message = /^brachistochrone: (.*) \(see --help\)\n$/.exec(Native.stderr.toString());
    assert.ok(Message, `native message for ${Arguments}: ${Native.stderr}`);
    const Opened = await OpenPage(Browser, Server.Base, Query);
    await Opened.Page.waitForFunction(() => document.getElementById("message").textContent !== "");
    assert.equal(await Opened.Page.$eval("#message", (E) => E.textContent), Message[1]);
    assert.equal(await Opened.Page.$eval("#screen", (E) => E.hidden), true);
    assert.deepEqual(await Races(Opened.Page), [], "a race ran");
    await Close(Opened);
  }
});

test("a race of about 3 s lasts its descent time in the page", async () => {
  // B = (27, 27) is the start-up B nine times as far: the descent takes three times as long.
  const Tc = 3.028814;
  const Opened = await OpenPage(Browser, Server.Base, { keys: "Tab 0 2 7 Tab 0 2 7 Enter" });
  await WaitForState(Opened.Page, "waiting");
  const Found = await Races(Opened.Page);
  assert.equal(Found.length, 2, "the start-up race and the typed one");
  const Ratio = (Found[1][1] - Found[1][0]) / 1000 / Tc;
  assert.ok(Ratio > 0.98 && Ratio < 1.02, `race / Tc = ${Ratio}`);
  await Close(Opened);
});

// Pointer scripts in framebuffer pixels, with a few keys; a point off the screen is where the
// browser's pointer goes, and the native script has it held to the screen's edge, as the page does.
// A finger lifts where it last was, so each Release is at the point before it.
const PointerScripts = [
  { Script: "Press@300,100", Height: 480 },
  { Script: "Press@180,180 Move@300,100 Move@520,-40", Height: 480 },
  { Script: "Press@180,180 Move@700,300 Release@700,300", Height: 480 },
  { Script: "Press@300,200 Move@100,300 Release@100,300", Height: 350 },
  { Script: "Click@560,283", Height: 480 }, // [Tab]: the X1 field opens
  { Script: "Up Up Click@560,375", Height: 480 }, // [Enter]: drawn
  { Script: "Click@560,250", Height: 350, State: "ended" }, // [Esc]
  { Script: "Click@600,180", Height: 480 }, // the Y1 line opens its field
  { Script: "Click@510,215 2 Click@200,150", Height: 350 }, // V0 typed, stored by a press
];
const Viewports = [{ width: 1280, height: 1024 }, { width: 480, height: 800 }];

// [step, x, y] for each pointer token, [key] for a key.
function Steps(Script) {
  return Script.split(" ").flatMap((Token) => {
    const Point = /^(\w+)@(-?\d+),(-?\d+)$/.exec(Token);
    if (!Point) return [[Token]];
    const [, Name, X, Y] = Point;
    return (Name === "Click" ? ["Press", "Release"] : [Name]).map((Step) => [Step, +X, +Y]);
  });
}

function HeldToScreen(Script, Height) {
  const Hold = (V, Size) => Math.min(Math.max(V, 0), Size - 1);
  return Steps(Script).map(([Step, X, Y]) =>
    X === undefined ? Step : `${Step}@${Hold(X, 640)},${Hold(Y, Height)}`).join(" ");
}

// Pointer steps through the browser: the mouse, or a finger on a touch screen.
async function PointAt(Page, Touch, Script, Height) {
  const Box = await Page.$eval("#screen", (Canvas) => {
    const R = Canvas.getBoundingClientRect();
    return [R.x, R.y, R.width, R.height];
  });
  for (const [Step, X, Y] of Steps(Script)) {
    if (X === undefined) {
      await Page.keyboard.press(/^\d$/.test(Step) ? "Digit" + Step : "Arrow" + Step);
      continue;
    }
    const At = [Box[0] + (X + 0.5) * Box[2] / 640, Box[1] + (Y + 0.5) * Box[3] / Height];
    if (Touch) {
      if (Step === "Press") await Page.touchscreen.touchStart(...At);
      else if (Step === "Move") await Page.touchscreen.touchMove(...At);
      else await Page.touchscreen.touchEnd();
    } else {
      await Page.mouse.move(...At);
      if (Step === "Press") await Page.mouse.down();
      if (Step === "Release") await Page.mouse.up();
    }
  }
}

test("mouse and finger on the scaled canvas act as the headless pointer scripts", async () => {
  for (const Viewport of Viewports)
    for (const Touch of [false, true]) {
      // Opened one after the other: Chromium fails emulating viewports of pages opened at once.
      const Pages = [];
      for (const { Height } of PointerScripts)
        Pages.push(await OpenPage(Browser, Server.Base,
          { "screen-height": Height, "speed-factor": SpeedFactor }, undefined,
          { ...Viewport, hasTouch: Touch }));
      await Promise.all(PointerScripts.map(async ({ Script, Height, State }, I) => {
        await WaitForState(Pages[I].Page, "waiting");
        await PointAt(Pages[I].Page, Touch, Script, Height);
        await WaitForState(Pages[I].Page, State ?? "waiting");
        const Native = NativePicture(HeldToScreen(Script, Height), Height);
        assert.equal(await CanvasMismatch(Pages[I].Page, Native), "",
          `${Touch ? "finger" : "mouse"} in ${Viewport.width} x ${Viewport.height}: ${Script}`);
        await Close(Pages[I]);
      }));
    }
});

test("lang gives the screen, the title, the document's language and the end notice", async () => {
  const Languages = [
    { Lang: "en", Height: 480, Title: "Brachistochrone", Ended: /^The program has ended/ },
    { Lang: "en", Height: 350, Title: "Brachistochrone", Ended: /^The program has ended/ },
    { Lang: "ru", Height: 480, Title: "Брахистохрона", Ended: /^Программа завершена/ },
  ];
  await Promise.all(Languages.map(async ({ Lang, Height, Title, Ended }) => {
    const Opened = await OpenPage(Browser, Server.Base,
      { lang: Lang, "screen-height": Height, "speed-factor": SpeedFactor });
    const { Page } = Opened;
    await WaitForState(Page, "waiting");
    const Case = `lang=${Lang}, ${Height} lines`;
    assert.equal(await CanvasMismatch(Page, NativePicture("", Height, ["--lang", Lang])), "", Case);
    assert.deepEqual(await Page.evaluate(() => [document.title, document.documentElement.lang]),
      [Title, Lang], Case);
    await Page.keyboard.press("Escape");
    await WaitForState(Page, "ended");
    assert.match(await Page.$eval("#ended", (E) => E.textContent), Ended, Case);
    await Close(Opened);
  }));
});

test("the S key by its place sets the pace once per press, in any layout", async () => {
  const Opened = await OpenPage(Browser, Server.Base, { "speed-factor": SpeedFactor });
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

test("slow=5 labels the screen and slows the race, and Space ends it at its last frame",
  async () => {
    const Opened = await OpenPage(Browser, Server.Base, { slow: 5, "speed-factor": SpeedFactor });
    const { Page } = Opened;
    await WaitForState(Page, "racing");
    await Page.keyboard.press("Space");
    await WaitForState(Page, "waiting");
    assert.equal(await CanvasMismatch(Page, NativePicture("", 480, ["--slow", "5"])), "");
    // The start-up race lasts 1.047 s in true time, five times as long slowed.
    const [[Start, End]] = await Races(Page);
    assert.ok(End - Start < 2500, `the race went on for ${End - Start} ms`);
    await Close(Opened);
  });
