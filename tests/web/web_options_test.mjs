// The address's parameters as the program's options: a bad one told in the page's language,
// unknown ones ignored, the language of the screen and of the document.
// Usage: node --test tests/web/web_options_test.mjs  with BRACHISTOCHRONE_SITE and
// BRACHISTOCHRONE_BINARY in the environment (see harness.mjs).
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { join } from "node:path";
import { Binary, CanvasMismatch, Close, NativePicture, Notice, Phone, Races, ReaderNodes, Scratch,
  ServeAndLaunch, SpeedFactor, WaitForState } from "./harness.mjs";

const Web = ServeAndLaunch();

// The native program's one-line message for Arguments.
function NativeMessage(Arguments) {
  const Native = spawnSync(Binary, ["--screenshot", join(Scratch, "bad.png"), ...Arguments]);
  const Message = /^brachistochrone: (.*) \(see --help\)\n$/.exec(Native.stderr.toString());
  assert.ok(Message, `native message for ${Arguments}: ${Native.stderr}`);
  return Message[1];
}

test("a bad parameter is told in the page's language, named as in the address, with a link to " +
  "the page without it; the command line's message goes to the console", async () => {
  const Long = "x".repeat(100000);
  // [query, the bad parameter, the native arguments or, where a command line cannot carry it, the
  // message, and the query the link keeps where it is not the query less the parameter]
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
    [{ layers: "12" }, "layers", ["--layers", "12"]],
    [{ lang: "en", "x1=5": "9" }, "x1", ["--lang", "en", "--x1=5=9"], "lang=en"],
    [{ friction: "0,1255" }, "friction", ["--friction", "0,1255"]],
    [{ lang: "en", rolling: "1", friction: "0,1" }, "friction",
      ["--lang", "en", "--rolling", "--friction", "0.1"]],
  ];
  for (const [Query, Name, Arguments, Kept] of Bad) {
    const Message = typeof Arguments === "string" ? Arguments : NativeMessage(Arguments);
    const Opened = await Web.Open(Query, undefined, Phone);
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
      Kept ?? Without.toString());
    assert.deepEqual(await Races(Opened.Page), [], "a race ran");
    const Nodes = await ReaderNodes(Opened.Page);
    const Alert = Nodes.findIndex(([Role]) => Role === "alert");
    assert.ok(Alert >= 0 && Nodes.slice(Alert).some(([, Text]) => Text.startsWith(Said)),
      "a screen reader is told the message");
    await Close(Opened);
  }

  // The link opens the page without the parameter; there a decimal comma reads as a point.
  const Opened = await Web.Open({ x1: "1,5", "screen-height": "300", "speed-factor": SpeedFactor });
  const { Page } = Opened;
  await Notice(Page);
  await Promise.all([Page.waitForNavigation(), Page.click("#message a")]);
  await WaitForState(Page, "waiting");
  assert.equal(await CanvasMismatch(Page, NativePicture("", 480, ["--x1", "1.5"])), "");
  assert.match(await Page.evaluate(() => location.search), /x1=1\.500/);
  await Close(Opened);
});

test("parameters that are no options are ignored and noted once in the console", async () => {
  const Opened = await Web.Open({ ysclid: "lq1abc123456", _ga: "2.1.9",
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

test("lang gives the screen, the title, the document's language and the end notice", async () => {
  const Languages = [
    { Lang: "en", Height: 480, Title: "Brachistochrone", Ended: /^The program has ended/ },
    { Lang: "en", Height: 350, Title: "Brachistochrone", Ended: /^The program has ended/ },
    { Lang: "ru", Height: 480, Title: "Брахистохрона", Ended: /^Программа завершена/ },
    { Lang: "en-GB", Height: 480, Title: "Brachistochrone", Ended: /^The program has ended/ },
    { Lang: "RU-ru", Height: 350, Title: "Брахистохрона", Ended: /^Программа завершена/ },
  ];
  await Promise.all(Languages.map(async ({ Lang, Height, Title, Ended }) => {
    const Opened = await Web.Open(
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
