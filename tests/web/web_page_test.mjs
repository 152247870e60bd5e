// The document around the program: a screen reader's view, the notices when the program cannot
// start or is loading, the page in a frame of another site and in a sandboxed one, the focus ring,
// a phone held upright.
// Usage: node --test tests/web/web_page_test.mjs  with BRACHISTOCHRONE_SITE and
// BRACHISTOCHRONE_BINARY in the environment (see harness.mjs).
import { test } from "node:test";
import assert from "node:assert/strict";
import { resolve } from "node:path";
import { CanvasMismatch, Close, Intercept, NativePicture, Notice, OpenPage, Phone, ReaderNodes,
  Serve, ServeAndLaunch, Site, SpeedFactor, WaitForState } from "./harness.mjs";

const Web = ServeAndLaunch();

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
      const Opened = await Web.Open({ lang: Lang, "speed-factor": SpeedFactor }, RecordSpoken);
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

test("a screen reader hears the screen named when V enters or leaves the graph, and each step",
  async () => {
    const Opened = await Web.Open({ lang: "en", keys: "Enter k", "speed-factor": SpeedFactor });
    const { Page } = Opened;
    const Hears = (Start) => Page.waitForFunction(
      (S) => document.getElementById("spoken").textContent.startsWith(S), { timeout: 5000 }, Start);
    await Hears("paused at t = 0.0000000 seconds");
    await Page.keyboard.press("KeyL");
    await Hears("paused at t = 0.0100960 seconds");
    await Page.keyboard.press("Space");
    await WaitForState(Page, "waiting");
    await Page.keyboard.press("KeyV");
    await Hears("the speed graph: B = (3.000, 3.000) metres");
    await Page.keyboard.press("KeyV");
    await Hears("the paths from A to B: B = (3.000, 3.000) metres");
    await Close(Opened);
  });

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
      const Opened = await Web.Open({ lang: Lang }, undefined, Phone,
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
  const Opened = await Web.Open({ "speed-factor": SpeedFactor }, undefined,
    undefined, Intercept((Name) => (Name === "index.html" ? Allowed : undefined)));
  await WaitForState(Opened.Page, "waiting");
  assert.equal(await CanvasMismatch(Opened.Page, NativePicture("", 480)), "");
  await Close(Opened);

  // From a file, on a phone.
  const Page = await Web.Browser.newPage();
  await Page.setViewport(Phone);
  await Page.goto("file://" + resolve(Site, "index.html"));
  assert.deepEqual(await Notice(Page), { Text: "Откройте эту страницу с веб-сервера (адрес " +
    "http:// или https://), а не как файл.", Screen: false, Loading: false, Fits: true });
  await Page.close();
});

test("a loading notice in the page's language until the first picture; a text without scripts",
  async () => {
    for (const [Lang, Text] of [["ru", "Загрузка демонстрации…"], ["en", "Loading the demonstration…"]]) {
      const Opened = await Web.Open({ lang: Lang, "speed-factor": SpeedFactor },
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
    const Page = await Web.Browser.newPage();
    await Page.setJavaScriptEnabled(false);
    await Page.setViewport(Phone);
    await Page.goto(Web.Server.Base);
    const Shown = await Page.evaluate(() => [...document.querySelectorAll("p")]
      .filter((P) => P.getClientRects().length > 0).map((P) => P.innerText));
    assert.equal(Shown.length, 1);
    assert.match(Shown[0], /^Этой странице нужен JavaScript/);
    await Page.close();
  });

test("in a frame on another site the page leaves the keyboard to the host until it is used",
  async () => {
    const Frame = Web.Server.Base.replace("127.0.0.1", "localhost") +
      `?speed-factor=${SpeedFactor}`;
    const Host = await Serve(Site, { "/host.html": `<!DOCTYPE html><link rel="icon" href="data:,"><input id="field" autofocus>
      <iframe src="${Frame}" width="960" height="720"></iframe><button id="after">after</button>` });
    const Opened = await OpenPage(Web.Browser, Host.Base.replace(/\/$/, "/host.html"), null,
      undefined, { width: 1280, height: 900 });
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
  const Alone = await Web.Open({ "speed-factor": SpeedFactor });
  await WaitForState(Alone.Page, "waiting");
  assert.deepEqual(await Ring(Alone.Page), [true, false], "at the start");
  await Alone.Page.evaluate(() => document.activeElement.blur());
  await Alone.Page.mouse.click(1270, 40);
  assert.deepEqual(await Ring(Alone.Page), [true, false], "a press");
  await Close(Alone);

  const Frame = Web.Server.Base.replace("127.0.0.1", "localhost") + `?speed-factor=${SpeedFactor}`;
  const Host = await Serve(Site, { "/host.html": `<!DOCTYPE html><link rel="icon" href="data:,">
    <input id="field" autofocus><iframe src="${Frame}" width="960" height="720"></iframe>` });
  const Opened = await OpenPage(Web.Browser, Host.Base + "host.html");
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
    const Opened = await Web.Open({ lang: Lang, "speed-factor": SpeedFactor },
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
    const Opened = await OpenPage(Web.Browser, Host.Base + "host.html");
    const Inner = Opened.Page.frames().find((F) => F !== Opened.Page.mainFrame());
    await WaitForState(Inner, "waiting");
    assert.equal(await CanvasMismatch(Inner, NativePicture("Up*3 Enter", 480)), "");
    assert.deepEqual(Opened.Notes.map((N) => N.split(":")[0]), ["brachistochrone"]);
    // P there claims no saved picture: the frame lets a download through only if it allows one.
    await Inner.focus("#screen");
    await Opened.Page.keyboard.press("KeyP");
    await Inner.waitForFunction(() =>
      /allow-downloads/.test(document.getElementById("spoken").textContent), { timeout: 10000 });
    assert.doesNotMatch(await Inner.$eval("#spoken", (E) => E.textContent), /сохранён/);
    await Close(Opened);
    Host.Close();
  });
