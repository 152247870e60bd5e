// The mouse and the finger on the page's canvas against the native program's headless pointer
// scripts.
// Usage: node --test tests/web/web_pointer_test.mjs  with BRACHISTOCHRONE_SITE and
// BRACHISTOCHRONE_BINARY in the environment (see harness.mjs).
import { test } from "node:test";
import assert from "node:assert/strict";
import { CanvasMismatch, Close, HeldToScreen, NativePicture, PointAt, Races, ServeAndLaunch,
  SpeedFactor, Wait, WaitForState } from "./harness.mjs";

const Web = ServeAndLaunch();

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
    const Opened = await Web.Open(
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
  // The own path's screen: a path drawn through every point the pointer gave, then raced.
  { Script: "d Press@150,150 Move@160,200 Move@170,240 Move@200,280 Release@200,280",
    Height: 480 },
];
const Viewports = [{ width: 1280, height: 1024 }, { width: 480, height: 800 }];

test("mouse and finger on the scaled canvas act as the headless pointer scripts", async () => {
  for (const Viewport of Viewports)
    for (const Touch of [false, true]) {
      // Opened one after the other: Chromium fails emulating viewports of pages opened at once.
      const Pages = [];
      for (const { Height } of PointerScripts)
        Pages.push(await Web.Open(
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
    const Opened = await Web.Open({ "speed-factor": SpeedFactor }, undefined,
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
  const Opened = await Web.Open({ "speed-factor": SpeedFactor }, undefined,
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
