// The page's races in real time, one test at a time: a race's wall time, the pause, a hidden page,
// keys and presses during a race, long key scripts and the tab's responsiveness.
// Usage: node --test tests/web/web_races_test.mjs  with BRACHISTOCHRONE_SITE and
// BRACHISTOCHRONE_BINARY in the environment (see harness.mjs).
import { test } from "node:test";
import assert from "node:assert/strict";
import { Beat, CanvasMismatch, Close, NativePicture, PointAt, Races, ServeAndLaunch, SpeedFactor,
  Wait, WaitForState } from "./harness.mjs";

const Web = ServeAndLaunch();

test("a race of about 3 s lasts its descent time in the page", async () => {
  // B = (27, 27) is the start-up B nine times as far: the descent takes three times as long.
  const Tc = 3.028814;
  const Opened = await Web.Open({ keys: "Tab 0 2 7 Tab 0 2 7 Enter" });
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
  const Opened = await Web.Open({ keys: "Enter k" });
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

test("slow=5 labels the screen and slows the race, and Space ends it at its last frame",
  async () => {
    const Opened = await Web.Open({ slow: 5, "speed-factor": SpeedFactor });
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
    const Opened = await Web.Open({ slow: 2, "speed-factor": SpeedFactor });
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

test("a press on the plot ends a race at once; held and moved it goes on as a drag", async () => {
  const Cases = [
    { Touch: false, Script: "Click@300,300", Native: "" },
    { Touch: true, Script: "Click@300,300", Native: "" },
    { Touch: true, Script: "Press@180,180 Move@300,100 Release@300,100",
      Native: "Press@180,180 Move@300,100 Release@300,100" },
  ];
  for (const { Touch, Script, Native } of Cases) {
    const Opened = await Web.Open({ slow: 10, "speed-factor": SpeedFactor },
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

test("long key scripts run as in the headless program and leave the tab responsive", async () => {
  // The address's keys up to the limit, and as many typed into the page during the first race.
  const Scripts = [
    { Keys: "Up*100000 Down*100000 Right*100000 Left*100000 Right*100000", Typed: 0 },
    { Keys: "", Typed: 60000 },
  ];
  for (const { Keys, Typed } of Scripts) {
    const Opened = await Web.Open({ keys: Keys, "speed-factor": SpeedFactor },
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
  const Front = await Web.Browser.newPage();
  await Front.bringToFront();
  assert.equal(await Page.evaluate(() => document.visibilityState), "hidden");
  return async () => {
    await Page.bringToFront();
    await Front.close();
  };
}

const Pixels = (Page) => Page.$eval("#screen", (Canvas) => Canvas.toDataURL());

test("a hidden page holds the race and goes on from where it was when shown", async () => {
  // The typed race of 3.03 s, hidden for 2 s from 0.8 s in.
  const Tc = 3.028814, HiddenFor = 2000;
  const Opened = await Web.Open({ keys: "Tab 0 2 7 Tab 0 2 7 Enter" });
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
  const Background = await Web.Open({ "speed-factor": SpeedFactor },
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
