// The web page in headless Chromium against the native program's headless pictures.
// Usage: node --test tests/web/web_test.mjs  with BRACHISTOCHRONE_SITE (the built site folder) and
// BRACHISTOCHRONE_BINARY (the native program) in the environment.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { Beat, CanvasMismatch, LaunchChromium, OpenPage, Pictures, Races, Serve, WaitForState } from
  "./harness.mjs";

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

// The native program's one-line message for Arguments.
function NativeMessage(Arguments) {
  const Native = spawnSync(Binary, ["--screenshot", join(Scratch, "bad.png"), ...Arguments]);
  const Message = /^brachistochrone: (.*) \(see --help\)\n$/.exec(Native.stderr.toString());
  assert.ok(Message, `native message for ${Arguments}: ${Native.stderr}`);
  return Message[1];
}

// The page's notice once it shows one, with whether the canvas and the loading notice are shown
// and whether the notice fits the viewport's width.
async function Notice(Page, Id = "message") {
  await Page.waitForFunction((I) => !document.getElementById(I).hidden, { polling: 20 }, Id);
  return Page.evaluate((I) => {
    const Box = document.getElementById(I).getBoundingClientRect();
    return {
      Text: document.getElementById(I).textContent,
      Screen: getComputedStyle(document.getElementById("screen")).display !== "none",
      Loading: getComputedStyle(document.getElementById("loading")).display !== "none",
      Fits: Box.left >= 0 && Box.right <= innerWidth && Box.top >= 0 && Box.bottom <= innerHeight &&
        document.documentElement.scrollWidth <= innerWidth,
    };
  }, Id);
}

const Phone = { width: 390, height: 844 };

test("a bad parameter is told in the page's language, named as in the address, with a link to " +
  "the page without it; the command line's message goes to the console", async () => {
  const Long = "x".repeat(100000);
  // [query, the bad parameter, the native arguments or, where a command line cannot carry it, the
  // message]
  const Bad = [
    [{ "screen-height": "300" }, "screen-height", ["--screen-height", "300"]],
    [{ "speed-factor": "-1" }, "speed-factor", ["--speed-factor", "-1"]],
    [{ "speed-factor": "1e-9" }, "speed-factor", ["--speed-factor", "1e-9"]],
    [{ keys: "Up*0" }, "keys", ["--keys", "Up*0"]],
    [{ keys: "Up*100000 ".repeat(5) + "Up" }, "keys", ["--keys", "Up*100000 ".repeat(5) + "Up"]],
    [{ lang: "de" }, "lang", ["--lang", "de"]],
    [{ lang: Long }, "lang", ["--lang", Long]],
    [{ lang: "en\0ru" }, "lang", "bad --lang 'en\\x00ru' (want ru or en)"],
    [{ [Long]: "1", slow: "3" }, "slow", ["--slow", "3"]],
    [{ lang: "en", x1: "1,5,0" }, "x1", ["--lang", "en", "--x1", "1,5,0"]],
  ];
  for (const [Query, Name, Arguments] of Bad) {
    const Message = typeof Arguments === "string" ? Arguments : NativeMessage(Arguments);
    const Opened = await OpenPage(Browser, Server.Base, Query, undefined, Phone);
    const Shown = await Notice(Opened.Page);
    const English = Query.lang === "en";
    const Said = English ? `The page's address has a parameter that will not do, “${Name}=` :
      `В адресе страницы неподходящий параметр «${Name}=`;
    assert.ok(Shown.Text.startsWith(Said), Shown.Text);
    assert.ok(Shown.Text.endsWith(English ? "Open the demonstration without it" :
      "Открыть демонстрацию без него"), Shown.Text);
    assert.ok(Shown.Text.length < 300, Shown.Text);
    assert.deepEqual({ ...Shown, Text: "" }, { Text: "", Screen: false, Loading: false, Fits: true });
    assert.equal(await Opened.Page.evaluate(() => document.documentElement.lang),
      English ? "en" : "ru");
    assert.ok(Opened.Notes.includes("brachistochrone: " + Message), Opened.Notes.join("\n"));
    const Without = new URLSearchParams(Query);
    Without.delete(Name);
    assert.equal(await Opened.Page.$eval("#message a", (A) => new URL(A.href).search.slice(1)),
      Without.toString());
    assert.deepEqual(await Races(Opened.Page), [], "a race ran");
    const Nodes = await ReaderNodes(Opened.Page);
    const Alert = Nodes.findIndex(([Role]) => Role === "alert");
    assert.ok(Alert >= 0 && Nodes.slice(Alert).some(([, Text]) => Text.startsWith(Said)),
      "a screen reader is told the message");
    await Close(Opened);
  }

  // The link opens the page without the parameter; there a decimal comma reads as a point.
  const Opened = await OpenPage(Browser, Server.Base,
    { x1: "1,5", "screen-height": "300", "speed-factor": SpeedFactor });
  const { Page } = Opened;
  await Notice(Page);
  await Promise.all([Page.waitForNavigation(), Page.click("#message a")]);
  await WaitForState(Page, "waiting");
  assert.equal(await CanvasMismatch(Page, NativePicture("", 480, ["--x1", "1.5"])), "");
  assert.match(await Page.evaluate(() => location.search), /x1=1\.500/);
  await Close(Opened);
});

test("parameters that are no options are ignored and noted once in the console", async () => {
  const Opened = await OpenPage(Browser, Server.Base, { ysclid: "lq1abc123456", _ga: "2.1.9",
    v: "2", keys: "6 Enter", lang: "EN", "speed-factor": SpeedFactor });
  const { Page } = Opened;
  await WaitForState(Page, "waiting");
  assert.equal(await CanvasMismatch(Page, NativePicture("6 Enter", 480, ["--lang", "en"])), "");
  await Page.keyboard.press("Escape");
  await WaitForState(Page, "ended");
  await Page.keyboard.press("KeyA");
  await WaitForState(Page, "waiting");
  assert.deepEqual(Opened.Notes, ["brachistochrone: ignored the address's parameters 'ysclid', " +
    "'_ga', 'v', which are no options of the page"]);
  await Close(Opened);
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

// K stands the race still, here at once by the address's keys, and K again lets it go on: the race
// then lasts its descent time from there, by the page's clock, which stood still meanwhile.
test("a race paused by K lasts its descent time plus the pause in the page", async () => {
  const Tc = 1.009605; // B = (3, 3)
  const Opened = await OpenPage(Browser, Server.Base, { keys: "Enter k" });
  await Opened.Page.waitForFunction(
    () => window.States.filter((State) => State[0] === "racing").length >= 2);
  await new Promise((Resolve) => setTimeout(Resolve, 2000));
  const GoesOnAt = await Opened.Page.evaluate(() => performance.now());
  await Opened.Page.keyboard.press("KeyK");
  await WaitForState(Opened.Page, "waiting");
  const Found = await Races(Opened.Page);
  assert.equal(Found.length, 2, "the start-up race and the paused one");
  assert.ok(Found[1][1] - Found[1][0] > 2000, "the race stood still for 2 s");
  const Ratio = (Found[1][1] - GoesOnAt) / 1000 / Tc;
  assert.ok(Ratio > 0.97 && Ratio < 1.05, `race after the pause / Tc = ${Ratio}`);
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
  // The number pad: X1 typed by its 0, 0, 5 and stored with its Enter.
  { Script: "Click@600,165 Click@303,221 Click@303,221 Click@303,97 Click@427,159", Height: 480 },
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

test("a second finger on the canvas calls the drag off: B stays where it was, and no race",
  async () => {
    const Opened = await OpenPage(Browser, Server.Base, { "speed-factor": SpeedFactor }, undefined,
      { width: 1024, height: 768, hasTouch: true });
    const { Page } = Opened;
    await WaitForState(Page, "waiting");
    const Address = await Page.evaluate(() => location.search);
    const Session = await Page.createCDPSession();
    const Touch = (type, ...Points) => Session.send("Input.dispatchTouchEvent",
      { type, touchPoints: Points.map(([x, y], id) => ({ x, y, id })) });
    // A spread about the middle of the plot, the first finger down and moving first.
    await Touch("touchStart", [400, 380]);
    await Touch("touchMove", [390, 370]);
    await Touch("touchStart", [390, 370], [420, 400]);
    for (let Step = 1; Step <= 5; ++Step)
      await Touch("touchMove", [390 - 20 * Step, 370 - 20 * Step],
        [420 + 20 * Step, 400 + 20 * Step]);
    await Touch("touchEnd");
    await new Promise((Resolve) => setTimeout(Resolve, 500));
    assert.equal((await Races(Page)).length, 1, "a race after the spread");
    assert.equal(await Page.evaluate(() => location.search), Address);
    assert.equal(await CanvasMismatch(Page, NativePicture("", 480)), "");
    await Close(Opened);
  });

test("a press beside the canvas does nothing, level with [Esc] or with a value line", async () => {
  // A wide window: the canvas, 1200 x 900, stands between black bars 200 pixels wide.
  const Opened = await OpenPage(Browser, Server.Base, { "speed-factor": SpeedFactor }, undefined,
    { width: 1600, height: 900 });
  const { Page } = Opened;
  await WaitForState(Page, "waiting");
  const Box = await Page.$eval("#screen", (Canvas) => {
    const R = Canvas.getBoundingClientRect();
    return [R.x, R.y, R.width, R.height];
  });
  assert.deepEqual(Box, [200, 0, 1200, 900]);
  const Row = (Y) => (Y + 0.5) * 900 / 480;
  for (const Y of [342, 169])
    for (const X of [1500, 100]) await Page.mouse.click(X, Row(Y));
  await Wait(300);
  assert.equal(await Page.$eval("#screen", (E) => E.dataset.state), "waiting");
  assert.equal(await CanvasMismatch(Page, NativePicture("", 480)), "", "a press beside acted");
  await Page.mouse.click(200 + 560.5 * 1200 / 640, Row(342)); // [Esc] itself
  await WaitForState(Page, "ended");
  await Close(Opened);
});

test("lang gives the screen, the title, the document's language and the end notice", async () => {
  const Languages = [
    { Lang: "en", Height: 480, Title: "Brachistochrone", Ended: /^The program has ended/ },
    { Lang: "en", Height: 350, Title: "Brachistochrone", Ended: /^The program has ended/ },
    { Lang: "ru", Height: 480, Title: "Брахистохрона", Ended: /^Программа завершена/ },
    { Lang: "en-GB", Height: 480, Title: "Brachistochrone", Ended: /^The program has ended/ },
    { Lang: "RU-ru", Height: 350, Title: "Брахистохрона", Ended: /^Программа завершена/ },
  ];
  await Promise.all(Languages.map(async ({ Lang, Height, Title, Ended }) => {
    const Opened = await OpenPage(Browser, Server.Base,
      { lang: Lang, "screen-height": Height, "speed-factor": SpeedFactor });
    const { Page } = Opened;
    await WaitForState(Page, "waiting");
    const Case = `lang=${Lang}, ${Height} lines`;
    const Tag = Lang.slice(0, 2).toLowerCase();
    assert.equal(await CanvasMismatch(Page, NativePicture("", Height, ["--lang", Tag])), "", Case);
    assert.deepEqual(await Page.evaluate(() => [document.title, document.documentElement.lang]),
      [Title, Tag], Case);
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

test("chord and marks in the address start with them, and the C and M keys act by their place",
  async () => {
    const Keys = "6*12 8*4 Enter";
    const Started = await OpenPage(Browser, Server.Base,
      { keys: Keys, chord: 1, marks: "", "screen-height": 350, "speed-factor": SpeedFactor });
    await WaitForState(Started.Page, "waiting");
    assert.equal(await CanvasMismatch(Started.Page,
      NativePicture(Keys, 350, ["--chord", "--marks"])), "");
    await Close(Started);

    const Opened = await OpenPage(Browser, Server.Base, { "speed-factor": SpeedFactor });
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

test("a key held through a race runs it once, and Esc behind queued races ends after the race",
  async () => {
    // Each race lasts 2.02 s.
    const Opened = await OpenPage(Browser, Server.Base, { slow: 2, "speed-factor": SpeedFactor });
    const { Page } = Opened;
    await WaitForState(Page, "waiting");
    // Enter held: the press, then the repeats a held key sends, all during the race it started.
    await Page.keyboard.down("Enter");
    await WaitForState(Page, "racing");
    for (let I = 0; I < 20; ++I) {
      await Page.keyboard.down("Enter");
      await Wait(20);
    }
    await Page.keyboard.up("Enter");
    await WaitForState(Page, "waiting", 10000);
    assert.equal((await Races(Page)).length, 2, "the start-up race and the one of the held Enter");
    // Held while no race runs, an arrow repeats: B moves on.
    for (let I = 0; I < 5; ++I) await Page.keyboard.down("ArrowRight");
    await Page.keyboard.up("ArrowRight");
    await WaitForState(Page, "waiting");
    const Slow = ["--slow", "2"];
    assert.equal(await CanvasMismatch(Page, NativePicture("Enter Right*5", 480, Slow)), "");
    // Five Enters and Esc within the first of their races: it alone runs.
    for (let I = 0; I < 5; ++I) await Page.keyboard.press("Enter");
    await Page.keyboard.press("Escape");
    await WaitForState(Page, "ended", 10000);
    assert.equal((await Races(Page)).length, 3, "races after the Esc");
    assert.equal(await CanvasMismatch(Page, NativePicture("Enter Right*5 Enter", 480, Slow)), "");
    await Close(Opened);
  });

test("the address's keys are a script: an Esc in them ends the program where it stands",
  async () => {
    const Keys = "6*6 Enter Esc";
    const Opened = await OpenPage(Browser, Server.Base, { keys: Keys, "speed-factor": SpeedFactor });
    await WaitForState(Opened.Page, "ended");
    assert.equal((await Races(Opened.Page)).length, 2);
    assert.equal(await CanvasMismatch(Opened.Page, NativePicture(Keys, 480)), "");
    await Close(Opened);
  });

test("a press on the plot ends a race at once; held and moved it goes on as a drag", async () => {
  const Cases = [
    { Touch: false, Script: "Click@300,300", Native: "" },
    { Touch: true, Script: "Click@300,300", Native: "" },
    { Touch: true, Script: "Press@180,180 Move@300,100 Release@300,100",
      Native: "Press@180,180 Move@300,100 Release@300,100" },
  ];
  for (const { Touch, Script, Native } of Cases) {
    const Opened = await OpenPage(Browser, Server.Base, { slow: 10, "speed-factor": SpeedFactor },
      undefined, { width: 1280, height: 1024, hasTouch: Touch });
    const { Page } = Opened;
    await WaitForState(Page, "racing");
    await PointAt(Page, Touch, Script, 480);
    // The start-up race would last 10.5 s at this pace; a drag's release races again.
    await WaitForState(Page, "waiting", Native ? 30000 : 3000);
    assert.equal(await CanvasMismatch(Page, NativePicture(Native, 480, ["--slow", "10"])), "",
      `${Touch ? "finger" : "mouse"}: ${Script}`);
    const [[Start, End]] = await Races(Page);
    assert.ok(End - Start < 3000, `the start-up race went on for ${End - Start} ms`);
    await Close(Opened);
  }
});

// The page's accessibility tree as Chromium gives it to a screen reader: [role, name] of every
// node, depth first.
async function ReaderNodes(Page) {
  const Nodes = [];
  const Walk = (Node) => {
    Nodes.push([Node.role, Node.name ?? ""]);
    (Node.children ?? []).forEach(Walk);
  };
  Walk(await Page.accessibility.snapshot({ interestingOnly: false }));
  return Nodes;
}

// What the live region says, and what it has said, in order, each with its performance.now().
const RecordSpoken = () => {
  window.Spoken = [];
  new MutationObserver(() => {
    const Region = document.getElementById("spoken");
    if (Region) window.Spoken.push([Region.textContent, performance.now()]);
  }).observe(document, { subtree: true, childList: true, characterData: true });
};

test("a screen reader finds the screen by name and the keys, hears each Draw as shown and the pace",
  async () => {
    const Languages = [
      { Lang: "ru", Name: /^Брахистохрона: /, Keys: /^Клавиши\. Стрелки: /,
        Drawn: "B = (3,000; 3,000) метра, V0 = 0,000 метра в секунду: по ломанной 1,0471707 " +
          "секунды, по брахистохроне 1,0096045 секунды",
        First: "B = (3,000; 2,950) метра", Moved: "B = (3,000; 2,750) метра", V0: "0,000 метра",
        Paced: "замедление 1:2", Ended: /^Программа завершена/ },
      { Lang: "en", Name: /^Brachistochrone: /, Keys: /^Keys\. Arrows: /,
        Drawn: "B = (3.000, 3.000) metres, V0 = 0.000 metres per second: broken line 1.0471707 " +
          "seconds, brachistochrone 1.0096045 seconds",
        First: "B = (3.000, 2.950) metres", Moved: "B = (3.000, 2.750) metres", V0: "0.000 metres",
        Paced: "slow motion 1:2", Ended: /^The program has ended/ },
    ];
    await Promise.all(Languages.map(async (Case) => {
      const { Lang, Name, Keys, Drawn, First, Moved, V0, Paced, Ended } = Case;
      const Opened = await OpenPage(Browser, Server.Base,
        { lang: Lang, "speed-factor": SpeedFactor }, RecordSpoken);
      const { Page } = Opened;
      await WaitForState(Page, "waiting");
      let Nodes = await ReaderNodes(Page);
      const Image = Nodes.find(([Role]) => Role === "image");
      assert.ok(Image && Name.test(Image[1]), `${Lang}: the canvas as an image: ${Image}`);
      assert.ok(Nodes.some(([, Text]) => Keys.test(Text)), `${Lang}: the keys`);
      const Status = Nodes.findIndex(([Role]) => Role === "status");
      assert.ok(Status >= 0, `${Lang}: a live region`);
      assert.ok(Nodes.slice(Status).some(([, Text]) => Text === Drawn),
        `${Lang}: the times as the screen shows them`);
      // A second after the Draw was told, five moves within a second: the first is told at once,
      // the last a second later, none between.
      await new Promise((Resolve) => setTimeout(Resolve, 1100));
      await Page.evaluate(() => { window.Spoken = []; });
      for (let I = 0; I < 5; ++I) await Page.keyboard.press("ArrowUp");
      await Page.waitForFunction((Want) => document.getElementById("spoken").textContent === Want,
        { timeout: 5000 }, Moved);
      const Spoken = await Page.evaluate(() => window.Spoken);
      assert.equal(Spoken.length, 2, `${Lang}: ${JSON.stringify(Spoken)}`);
      assert.equal(Spoken[0][0], First);
      assert.ok(Spoken[1][1] - Spoken[0][1] >= 990, `${Lang}: ${JSON.stringify(Spoken)}`);
      await Page.keyboard.press("Enter");
      await WaitForState(Page, "waiting");
      Nodes = await ReaderNodes(Page);
      assert.ok(Nodes.some(([, Text]) => Text.startsWith(`${Moved}, V0 = ${V0}`)), Lang);
      await Page.keyboard.press("s");
      await Page.waitForFunction((Want) => document.getElementById("spoken").textContent === Want,
        { timeout: 5000 }, Paced);
      await Page.keyboard.press("Escape");
      await WaitForState(Page, "ended");
      assert.match(await Page.$eval("#spoken", (E) => E.textContent), Ended, Lang);
      await Close(Opened);
    }));
  });

test("long key scripts run as in the headless program and leave the tab responsive", async () => {
  // The address's keys up to the limit, and as many typed into the page during the first race.
  const Scripts = [
    { Keys: "Up*100000 Down*100000 Right*100000 Left*100000 Right*100000", Typed: 0 },
    { Keys: "", Typed: 60000 },
  ];
  for (const { Keys, Typed } of Scripts) {
    const Opened = await OpenPage(Browser, Server.Base, { keys: Keys, "speed-factor": SpeedFactor },
      Beat);
    const { Page } = Opened;
    await WaitForState(Page, "racing");
    await Page.evaluate((N) => {
      for (let I = 0; I < N; ++I)
        window.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowRight", code: "ArrowRight" }));
      // The dispatch's own time is not the page's.
      window.LongestGap = 0;
      window.LastBeat = performance.now();
    }, Typed);
    await WaitForState(Page, "waiting", 60000);
    const Native = Keys || `Right*${Typed}`;
    assert.equal(await CanvasMismatch(Page, NativePicture(Native, 480)), "", Native);
    const Gap = await Page.evaluate(() => window.LongestGap);
    assert.ok(Gap < 250, `a 100 ms timer waited ${Gap} ms`);
    await Close(Opened);
  }
});

// Another page brought to the front hides this one, as a switch of tabs does.
async function Hide(Page) {
  const Front = await Browser.newPage();
  await Front.bringToFront();
  assert.equal(await Page.evaluate(() => document.visibilityState), "hidden");
  return async () => {
    await Page.bringToFront();
    await Front.close();
  };
}

const Wait = (Ms) => new Promise((Resolve) => setTimeout(Resolve, Ms));
const Pixels = (Page) => Page.$eval("#screen", (Canvas) => Canvas.toDataURL());

test("a hidden page holds the race and goes on from where it was when shown", async () => {
  // The typed race of 3.03 s, hidden for 2 s from 0.8 s in.
  const Tc = 3.028814, HiddenFor = 2000;
  const Opened = await OpenPage(Browser, Server.Base, { keys: "Tab 0 2 7 Tab 0 2 7 Enter" });
  const { Page } = Opened;
  await Page.waitForFunction(() => window.States.filter(([S]) => S === "racing").length === 2,
    { polling: 20 });
  await Wait(800);
  const Show = await Hide(Page);
  await Wait(100);
  const Before = await Pixels(Page);
  await Wait(HiddenFor - 100);
  assert.equal(await Pixels(Page), Before, "the race went on while hidden");
  assert.equal(await Page.$eval("#screen", (E) => E.dataset.state), "racing");
  await Show();
  await WaitForState(Page, "waiting");
  const [, [Start, End]] = await Races(Page);
  const Ratio = (End - Start - HiddenFor) / 1000 / Tc;
  assert.ok(Ratio > 0.97 && Ratio < 1.05, `shown race / Tc = ${Ratio}`);
  await Close(Opened);

  // Opened in a background tab: the start-up race waits to be seen.
  let Show2;
  const Background = await OpenPage(Browser, Server.Base, { "speed-factor": SpeedFactor },
    undefined, undefined, async (P) => { Show2 = await Hide(P); });
  await WaitForState(Background.Page, "racing");
  await Wait(1500);
  assert.equal(await Background.Page.$eval("#screen", (E) => E.dataset.state), "racing");
  const Shown = Date.now();
  await Show2();
  await WaitForState(Background.Page, "waiting");
  const Took = (Date.now() - Shown) / 1000;
  assert.ok(Took > 0.95 && Took < 1.3, `the start-up race took ${Took} s once shown`);
  assert.equal(await CanvasMismatch(Background.Page, NativePicture("", 480)), "");
  await Close(Background);
});

// Answers the page's requests for Site files as Respond(file name) says: undefined serves it,
// a number is that HTTP status, "abort" a network failure, an object the headers to add.
function Intercept(Respond) {
  return async (Page) => {
    await Page.setRequestInterception(true);
    Page.on("request", (Request) => {
      const Name = new URL(Request.url()).pathname.slice(1) || "index.html";
      const Answer = Respond(Name);
      if (Answer === undefined) Request.continue();
      else if (Answer === "abort") Request.abort("failed");
      else if (typeof Answer === "number") Request.respond({ status: Answer, body: "" });
      else Request.respond({ status: 200, contentType: "text/html", headers: Answer,
        body: readFileSync(join(Site, Name)) });
    });
  };
}

test("the page says what failed, in its language, when the program cannot start", async () => {
  const Load = [/^Не удалось загрузить программу/, /^The demonstration's program could not be/];
  const Policy = [/^Этот сайт не разрешает/, /^This site does not let its pages run WebAssembly/];
  const StrictPolicy = { "Content-Security-Policy": "default-src 'self'; script-src 'self'" };
  const Cases = [
    { Respond: (Name) => (Name === "brachistochrone.wasm" ? 404 : undefined), Text: Load },
    { Respond: (Name) => (Name === "brachistochrone.wasm" ? "abort" : undefined), Text: Load },
    { Respond: (Name) => (Name === "brachistochrone.js" ? 404 : undefined), Text: Load },
    { Respond: (Name) => (Name === "index.html" ? StrictPolicy : undefined), Text: Policy },
  ];
  for (const { Respond, Text } of Cases)
    for (const Lang of ["ru", "en"]) {
      const Opened = await OpenPage(Browser, Server.Base, { lang: Lang }, undefined, Phone,
        Intercept(Respond));
      const Shown = await Notice(Opened.Page);
      assert.match(Shown.Text, Text[Lang === "en" ? 1 : 0]);
      assert.deepEqual({ ...Shown, Text: "" }, { Text: "", Screen: false, Loading: false,
        Fits: true });
      assert.ok(Opened.Errors.some((E) => /^brachistochrone:/.test(E)), "no detail in the console");
      await Opened.Page.close();
    }

  // A site whose policy allows WebAssembly and nothing inline runs the page as any other.
  const Allowed = { "Content-Security-Policy":
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'" };
  const Opened = await OpenPage(Browser, Server.Base, { "speed-factor": SpeedFactor }, undefined,
    undefined, Intercept((Name) => (Name === "index.html" ? Allowed : undefined)));
  await WaitForState(Opened.Page, "waiting");
  assert.equal(await CanvasMismatch(Opened.Page, NativePicture("", 480)), "");
  await Close(Opened);

  // From a file, on a phone.
  const Page = await Browser.newPage();
  await Page.setViewport(Phone);
  await Page.goto("file://" + resolve(Site, "index.html"));
  assert.deepEqual(await Notice(Page), { Text: "Откройте эту страницу с веб-сервера (адрес " +
    "http:// или https://), а не как файл.", Screen: false, Loading: false, Fits: true });
  await Page.close();
});

test("a loading notice in the page's language until the first picture; a text without scripts",
  async () => {
    for (const [Lang, Text] of [["ru", "Загрузка демонстрации…"], ["en", "Loading the demonstration…"]]) {
      const Opened = await OpenPage(Browser, Server.Base, { lang: Lang, "speed-factor": SpeedFactor },
        undefined, Phone, async (Page) => {
          const Session = await Page.createCDPSession();
          await Session.send("Network.emulateNetworkConditions", { offline: false, latency: 300,
            downloadThroughput: 100000, uploadThroughput: 100000 });
        });
      const { Page } = Opened;
      assert.deepEqual(await Notice(Page, "loading"), { Text, Screen: false, Loading: true,
        Fits: true });
      await WaitForState(Page, "racing");
      assert.deepEqual(await Page.$eval("#loading", (E) => [E.hidden, getComputedStyle(E).display]),
        [true, "none"]);
      await Close(Opened);
    }
    const Page = await Browser.newPage();
    await Page.setJavaScriptEnabled(false);
    await Page.setViewport(Phone);
    await Page.goto(Server.Base);
    const Shown = await Page.evaluate(() => [...document.querySelectorAll("p")]
      .filter((P) => P.getClientRects().length > 0).map((P) => P.innerText));
    assert.equal(Shown.length, 1);
    assert.match(Shown[0], /^Этой странице нужен JavaScript/);
    await Page.close();
  });

test("in a frame on another site the page leaves the keyboard to the host until it is used",
  async () => {
    const Frame = Server.Base.replace("127.0.0.1", "localhost") + `?speed-factor=${SpeedFactor}`;
    const Host = await Serve(Site, { "/host.html": `<!DOCTYPE html><link rel="icon" href="data:,"><input id="field" autofocus>
      <iframe src="${Frame}" width="960" height="720"></iframe><button id="after">after</button>` });
    const Opened = await OpenPage(Browser, Host.Base.replace(/\/$/, "/host.html"), null, undefined,
      { width: 1280, height: 900 });
    const { Page } = Opened;
    const Inner = Page.frames().find((F) => F !== Page.mainFrame());
    await WaitForState(Inner, "waiting");
    await Page.keyboard.type("12");
    assert.equal(await Page.$eval("#field", (E) => E.value), "12");
    // F11 without the frame's permission to go full screen: nothing happens, nothing is logged.
    const Canvas = await Inner.$("#screen");
    const Box = await Canvas.boundingBox();
    await Page.mouse.click(Box.x + Box.width * 630.5 / 640, Box.y + Box.height * 470.5 / 480);
    await Inner.evaluate(() => {
      window.Asked = 0;
      Element.prototype.requestFullscreen = () => ++window.Asked && Promise.resolve();
    });
    await Page.keyboard.press("F11");
    assert.equal(await Inner.evaluate(() => window.Asked), 0, "full screen was asked for");
    for (const Key of ["Digit6", "Enter"]) await Page.keyboard.press(Key);
    await WaitForState(Inner, "waiting");
    assert.equal(await CanvasMismatch(Inner, NativePicture("Click@630,470 6 Enter", 480)), "");
    assert.equal(await Inner.evaluate(() => document.fullscreenElement), null);
    // Once Esc has ended the program, Tab moves on to the host page.
    await Page.keyboard.press("Escape");
    await WaitForState(Inner, "ended");
    await Page.keyboard.press("Tab");
    assert.equal(await Page.evaluate(() => document.activeElement.id), "after");
    assert.deepEqual(Opened.Notes, []);
    await Close(Opened);
    Host.Close();
  });

test("the canvas shows a focus ring when the keyboard brings the focus, none from a press or at " +
  "the start", async () => {
  const Ring = (Frame) => Frame.$eval("#screen", (E) => [document.activeElement === E,
    getComputedStyle(E).outlineStyle !== "none"]);
  const Alone = await OpenPage(Browser, Server.Base, { "speed-factor": SpeedFactor });
  await WaitForState(Alone.Page, "waiting");
  assert.deepEqual(await Ring(Alone.Page), [true, false], "at the start");
  await Alone.Page.evaluate(() => document.activeElement.blur());
  await Alone.Page.mouse.click(1270, 40);
  assert.deepEqual(await Ring(Alone.Page), [true, false], "a press");
  await Close(Alone);

  const Frame = Server.Base.replace("127.0.0.1", "localhost") + `?speed-factor=${SpeedFactor}`;
  const Host = await Serve(Site, { "/host.html": `<!DOCTYPE html><link rel="icon" href="data:,">
    <input id="field" autofocus><iframe src="${Frame}" width="960" height="720"></iframe>` });
  const Opened = await OpenPage(Browser, Host.Base + "host.html");
  const Inner = Opened.Page.frames().find((F) => F !== Opened.Page.mainFrame());
  await WaitForState(Inner, "waiting");
  assert.deepEqual(await Ring(Inner), [false, false]);
  await Opened.Page.keyboard.press("Tab");
  assert.deepEqual(await Ring(Inner), [true, true], "Tab from the host page");
  const Box = await (await Inner.$("#screen")).boundingBox();
  await Opened.Page.mouse.click(Box.x + Box.width - 5, Box.y + 5);
  assert.deepEqual(await Ring(Inner), [true, false], "a press after Tab");
  await Close(Opened);
  Host.Close();
});

test("a phone held upright is asked, in the page's language, to be turned on its side", async () => {
  // [viewport, lang, the hint shown]
  const Cases = [
    [Phone, "ru", "Поверните устройство набок: так картинка будет крупнее."],
    [Phone, "en", "Turn the device on its side: the picture will be larger."],
    [{ width: 844, height: 390 }, "ru", ""],
    [{ width: 768, height: 1024 }, "ru", ""],
  ];
  for (const [Viewport, Lang, Hint] of Cases) {
    const Opened = await OpenPage(Browser, Server.Base, { lang: Lang, "speed-factor": SpeedFactor },
      undefined, Viewport);
    const { Page } = Opened;
    await WaitForState(Page, "waiting");
    const Shown = () => Page.$eval("#turn", (E) =>
      (E.getClientRects().length > 0 ? E.innerText.replace(/\s+/g, " ").trim() : ""));
    assert.equal(await Shown(), Hint, `${Viewport.width} x ${Viewport.height}, ${Lang}`);
    if (Hint) {
      const Box = await Page.$eval("#turn", (E) => E.getBoundingClientRect().bottom);
      const Top = await Page.$eval("#screen", (E) => E.getBoundingClientRect().top);
      assert.ok(Box <= Top, "the hint covers the picture");
      await Page.setViewport({ width: Viewport.height, height: Viewport.width });
      assert.equal(await Shown(), "", "turned");
      await Page.setViewport(Viewport);
      await Page.keyboard.press("Escape");
      await WaitForState(Page, "ended");
      assert.equal(await Shown(), "", "ended");
    }
    await Close(Opened);
  }
});

test("in a sandboxed frame, which may run scripts only, the page runs without being kept",
  async () => {
    const Host = await Serve(Site, { "/host.html": `<!DOCTYPE html><link rel="icon" href="data:,">
      <iframe sandbox="allow-scripts" src="/?keys=Up*3+Enter&speed-factor=${SpeedFactor}"
              width="960" height="720"></iframe>` });
    const Opened = await OpenPage(Browser, Host.Base + "host.html");
    const Inner = Opened.Page.frames().find((F) => F !== Opened.Page.mainFrame());
    await WaitForState(Inner, "waiting");
    assert.equal(await CanvasMismatch(Inner, NativePicture("Up*3 Enter", 480)), "");
    assert.deepEqual(Opened.Notes.map((N) => N.split(":")[0]), ["brachistochrone"]);
    await Close(Opened);
    Host.Close();
  });

test("x1, y1, v0 draw their problem, and the address shows the problem after each Draw",
  async () => {
    const Opened = await OpenPage(Browser, Server.Base,
      { x1: "9", y1: "1", lang: "en", "speed-factor": SpeedFactor });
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
    const Keyed = await OpenPage(Browser, Server.Base,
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

// The files the browser has downloaded into Folder so far, once each is complete.
async function Downloads(Folder, Count) {
  for (let Waited = 0; Waited < 10000; Waited += 50) {
    const Names = readdirSync(Folder).sort();
    if (Names.length >= Count && !Names.some((Name) => Name.endsWith(".crdownload")))
      return Names;
    await new Promise((Resolve) => setTimeout(Resolve, 50));
  }
  return readdirSync(Folder).sort();
}

test("P downloads the screen as it stands, by the key's place, not from inside a field",
  async () => {
    const Folder = mkdtempSync(join(Scratch, "downloads-"));
    const Opened = await OpenPage(Browser, Server.Base,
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
    // IHDR's bit depth and colour type: 8-bit palette numbers, as the native picture has them.
    const Picture = readFileSync(join(Folder, First));
    assert.deepEqual([Picture[24], Picture[25]], [8, 3], "bit depth, colour type");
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
    assert.equal(await CanvasMismatch(Page, NativePicture("6*6 Enter Tab Enter", 350),
      join(Folder, Second)), "");
    await Close(Opened);
  });

test("the one file opens from the disk and runs as the site does, with no network", async () => {
  const File = pathToFileURL(resolve(Site, "brachistochrone.html")).href;
  const Fetched = [];
  const Opened = await OpenPage(Browser, File,
    { keys: "8*2 Enter", x1: "5", lang: "en", "speed-factor": SpeedFactor }, undefined, undefined,
    (Page) => Page.on("request", (Request) => Fetched.push(Request.url())));
  const { Page } = Opened;
  await WaitForState(Page, "waiting");
  assert.equal(await CanvasMismatch(Page,
    NativePicture("8*2 Enter", 480, ["--x1", "5", "--lang", "en"])), "");
  assert.equal(await Page.evaluate(() => location.search),
    `?x1=5.000&lang=en&speed-factor=${SpeedFactor}&y1=2.000&v0=0.000`);
  await Page.keyboard.press("Escape");
  await WaitForState(Page, "ended");
  assert.equal(await Page.$eval("#offline", (E) => E.hidden), true, "it offers itself");
  await Page.click("#screen");
  await WaitForState(Page, "waiting");
  assert.equal(await CanvasMismatch(Page, NativePicture("", 480, ["--x1", "5", "--lang", "en"])),
    "");
  assert.deepEqual(Fetched.filter((Url) => !Url.startsWith(File) && !/^(data|blob):/.test(Url)),
    []);
  await Close(Opened);
});

test("the one file served under a policy refusing inline scripts says it is meant for the disk; " +
  "under the policy the keeper's guide gives it, it runs", async () => {
  const Guide = readFileSync(fileURLToPath(new URL("../../docs/web-keepers-guide.md",
    import.meta.url)), "utf-8");
  const [Strict, OneFile] = [...Guide.matchAll(/^Content-Security-Policy: (.*)$/gm)]
    .map((M) => M[1]);
  const Shown = (Page) => Page.evaluate(() => [...document.querySelectorAll("p")]
    .filter((P) => P.getClientRects().length > 0).map((P) => P.innerText));
  const Opened = await OpenPage(Browser, Server.Base + "brachistochrone.html", null, undefined,
    Phone, Intercept((Name) => (Name === "brachistochrone.html" ?
      { "Content-Security-Policy": Strict } : undefined)));
  await new Promise((Resolve) => setTimeout(Resolve, 1000));
  const Texts = await Shown(Opened.Page);
  assert.equal(Texts.length, 1, Texts.join(" | "));
  assert.match(Texts[0],
    /^Этот файл открывают с диска.*index\.html\.\nThis file is meant to be opened .*index\.html\.$/s);
  await Opened.Page.close();

  const Served = await OpenPage(Browser, Server.Base + "brachistochrone.html",
    { "speed-factor": SpeedFactor }, undefined, undefined, Intercept((Name) =>
      (Name === "brachistochrone.html" ? { "Content-Security-Policy": OneFile } : undefined)));
  await WaitForState(Served.Page, "waiting");
  assert.equal(await CanvasMismatch(Served.Page, NativePicture("", 480)), "");
  assert.deepEqual(await Shown(Served.Page), []);
  await Close(Served);

  // From the disk without JavaScript it says only that it needs JavaScript.
  const Page = await Browser.newPage();
  await Page.setJavaScriptEnabled(false);
  await Page.goto(pathToFileURL(resolve(Site, "brachistochrone.html")).href);
  const Texts2 = await Shown(Page);
  assert.equal(Texts2.length, 1, Texts2.join(" | "));
  assert.match(Texts2[0], /^Этой странице нужен JavaScript/);
  await Page.close();
});

test("the site offers the one file in the notice after Esc, which a click on it keeps",
  async () => {
    const Opened = await OpenPage(Browser, Server.Base, { "speed-factor": SpeedFactor });
    const { Page } = Opened;
    await WaitForState(Page, "waiting");
    await Page.keyboard.press("Escape");
    await WaitForState(Page, "ended");
    const Link = await Page.$eval("#offline", (E) => [E.hidden, new URL(E.href).pathname,
      E.hasAttribute("download")]);
    assert.deepEqual(Link, [false, "/brachistochrone.html", true]);
    await Page.evaluate(() => document.getElementById("offline")
      .addEventListener("click", (Event) => Event.preventDefault()));
    await Page.click("#offline");
    assert.equal(await Page.$eval("#ended", (E) => E.hidden), false, "a click on it restarted");
    await Close(Opened);
  });

test("the one file of the link is saved from the site's kept copy, without a network too",
  async () => {
    const Host = await Serve(Site, {}, "/physics/demo/");
    const Base = Host.Base + "physics/demo/";
    const Fetched = [];
    const Opened = await OpenPage(Browser, Base, { "speed-factor": SpeedFactor }, undefined,
      undefined, async (Page) => {
        await Page.setBypassServiceWorker(false);
        Page.on("response", (Response) => Fetched.push([new URL(Response.url()).pathname,
          Response.fromServiceWorker()]));
      });
    const { Page } = Opened;
    const Session = await Page.createCDPSession();
    await WaitForState(Page, "waiting");
    await Page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      while ((await caches.keys()).length === 0)
        await new Promise((Resolve) => setTimeout(Resolve, 50));
    });
    // Kept once the link is used with a network; then given without one.
    for (const Offline of [false, true]) {
      await Page.setOfflineMode(Offline);
      await Page.reload();
      await WaitForState(Page, "waiting");
      await Page.keyboard.press("Escape");
      await WaitForState(Page, "ended");
      Fetched.length = 0;
      const Folder = mkdtempSync(join(Scratch, "downloads-"));
      await Session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: Folder });
      await Page.click("#offline");
      assert.deepEqual(await Downloads(Folder, 1), ["brachistochrone.html"]);
      assert.ok(readFileSync(join(Folder, "brachistochrone.html"))
        .equals(readFileSync(join(Site, "brachistochrone.html"))));
      assert.deepEqual(Fetched.filter(([Path]) => Path.endsWith(".html")),
        [["/physics/demo/brachistochrone.html", true]], Offline ? "offline" : "online");
    }
    await Close(Opened);
    Host.Close();
  });

test("with a file of the site missing the page runs from the network and says it is not kept",
  async () => {
    const Copy = mkdtempSync(join(Scratch, "site-"));
    cpSync(Site, Copy, { recursive: true });
    rmSync(join(Copy, "manifest-en.webmanifest"));
    const Host = await Serve(Copy);
    const Opened = await OpenPage(Browser, Host.Base, { "speed-factor": SpeedFactor }, undefined,
      undefined, (Page) => Page.setBypassServiceWorker(false));
    const { Page } = Opened;
    await WaitForState(Page, "waiting");
    assert.equal(await CanvasMismatch(Page, NativePicture("", 480)), "");
    for (let Waited = 0; Waited < 10000 && Opened.Notes.length === 0; Waited += 100)
      await new Promise((Resolve) => setTimeout(Resolve, 100));
    assert.deepEqual(Opened.Notes.map((Note) => Note.split(":").slice(0, 2).join(":")),
      ["brachistochrone: not kept for offline use"]);
    assert.deepEqual(await Page.evaluate(() => caches.keys()), []);
    await Page.close();
    Host.Close();
  });

// The site's files in the worker's caches, each cache's name with the addresses it holds.
const Kept = (Page) => Page.evaluate(async () => {
  await navigator.serviceWorker.ready;
  const Names = await caches.keys();
  return Promise.all(Names.map(async (Name) => [Name, (await (await caches.open(Name)).keys())
    .map((Request) => Request.url).sort()]));
});

// What the page loads itself, with no worker: the host's bytes until the program waits for a key.
async function PageLoad(Copy, Folder) {
  const Host = await Serve(Copy, {}, Folder);
  const Opened = await OpenPage(Browser, Host.Base + Folder.slice(1), { "speed-factor": SpeedFactor },
    () => delete Navigator.prototype.serviceWorker);
  await WaitForState(Opened.Page, "waiting");
  const Sent = Host.Sent();
  await Close(Opened);
  Host.Close();
  return Sent;
}

test("under a sub-path the first visit keeps what the page needs, moving little more than the " +
  "page, and reloads offline; a reload gives a new build whole", async () => {
  const Copy = mkdtempSync(join(Scratch, "site-"));
  cpSync(Site, Copy, { recursive: true });
  const Folder = "/physics/demo/";
  const Alone = await PageLoad(Copy, Folder);
  const Host = await Serve(Copy, {}, Folder);
  const Base = Host.Base + Folder.slice(1);
  const Worker = (Page) => Page.setBypassServiceWorker(false);
  const Responses = [];
  const Opened = await OpenPage(Browser, Base, { x1: "6", "speed-factor": SpeedFactor }, undefined,
    undefined, async (Page) => {
      await Worker(Page);
      Page.on("response", (Response) => Responses.push(Response));
    });
  const { Page } = Opened;
  await WaitForState(Page, "waiting");
  const Needed = ["brachistochrone.js", "brachistochrone.wasm", "icon.png", "index.html",
    "manifest-en.webmanifest", "manifest.webmanifest", "page.css", "page.js"];
  let Caches;
  for (let Waited = 0; Waited < 10000; Waited += 100) {
    Caches = await Kept(Page);
    if (Caches.length === 1 && Caches[0][1].length === Needed.length) break;
    await new Promise((Resolve) => setTimeout(Resolve, 100));
  }
  const [[Name, Urls]] = Caches;
  assert.match(Name, new RegExp(`^brachistochrone ${Base} [0-9a-f]{16}$`));
  assert.deepEqual(Urls, Needed.map((File) => Base + File));
  const Moved = Host.Sent();
  assert.ok(Moved <= 1.3 * Alone, `the first visit moved ${Moved} bytes, the page alone ${Alone}`);

  await Page.setOfflineMode(true);
  await Page.reload();
  await WaitForState(Page, "waiting");
  assert.equal(await CanvasMismatch(Page, NativePicture("", 480, ["--x1", "6"])), "");
  await Page.setOfflineMode(false);

  // A worker of a build whose files the host does not serve yet keeps nothing.
  const Stamp = () => execFileSync("python3", [fileURLToPath(new URL(
    "../../scripts/service_worker.py", import.meta.url)), fileURLToPath(new URL(
    "../../platform/web/sw.js", import.meta.url)), Copy]);
  const Style = join(Copy, "page.css"), Old = readFileSync(Style);
  const NewStyle = Old + "\n#new-build { order: 1; }\n";
  writeFileSync(Style, NewStyle);
  Stamp();
  writeFileSync(Style, Old);
  const Update = () => Page.evaluate(async () => {
    const Registration = await navigator.serviceWorker.ready;
    await Registration.update().catch(() => {});
    for (let I = 0; I < 200 && Registration.installing; ++I)
      await new Promise((Resolve) => setTimeout(Resolve, 50));
  });
  await Update();
  assert.deepEqual((await Kept(Page)).map(([Cache]) => Cache), [Name], "a mixed build was kept");

  // Once the whole new build is on the host, one reload shows it, every file of it, online and
  // then offline.
  writeFileSync(Style, NewStyle);
  const Index = readFileSync(join(Copy, "index.html"), "utf8");
  const NewBuild = /page\.js\?build=([0-9a-f]{16})/.exec(Index)[1];
  assert.notEqual(`brachistochrone ${Base} ${NewBuild}`, Name);
  const Shown = async () => {
    const Own = Responses.filter((Response) => Response.url().startsWith(Base));
    const Builds = Own.map((Response) => new URL(Response.url()).searchParams.get("build"))
      .filter((Stamped) => Stamped !== null);
    return [Builds.every((Stamped) => Stamped === NewBuild) && Builds.length >= 4,
      await Page.$eval("script[src*='page.js']", (Script) => new URL(Script.src)
        .searchParams.get("build")),
      await Page.evaluate(() => [...document.styleSheets[0].cssRules]
        .some((Rule) => Rule.selectorText === "#new-build"))];
  };
  for (const Offline of [false, true]) {
    if (Offline) {
      for (let Waited = 0; Waited < 10000; Waited += 100) {
        Caches = await Kept(Page);
        if (Caches.length === 1 && Caches[0][0].endsWith(NewBuild)) break;
        await new Promise((Resolve) => setTimeout(Resolve, 100));
      }
      assert.deepEqual(Caches.map(([Cache]) => Cache), [`brachistochrone ${Base} ${NewBuild}`]);
      await Page.setOfflineMode(true);
    }
    Responses.length = 0;
    await Page.reload();
    await WaitForState(Page, "waiting");
    assert.deepEqual(await Shown(), [true, NewBuild, true], Offline ? "offline" : "online");
    assert.equal(await CanvasMismatch(Page, NativePicture("", 480, ["--x1", "6"])), "");
  }
  await Page.setOfflineMode(false);
  assert.deepEqual(Opened.Errors, []);
  await Page.close();
  Host.Close();
});
