// The core of the web tests in Firefox ESR and WebKitGTK, side by side, against the native
// program's headless pictures: keys and pointer scripts, keys by their place, a race's wall time,
// the one file from the disk, the reload without a network, the reload of a new build and the
// notice of a site policy that refuses WebAssembly.
// Usage: node --test tests/web/engines_test.mjs  with BRACHISTOCHRONE_SITE and
// BRACHISTOCHRONE_BINARY in the environment (see harness.mjs).
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { Engines } from "./engines.mjs";
import { AssertSavedPicture, Binary, CanvasMismatch, NativePicture, Pictures, Races, RecordStates,
  Scratch, Serve, Site, SpeedFactor, WaitForState } from "./harness.mjs";

before(() => assert.ok(Site && Binary,
  "BRACHISTOCHRONE_SITE and BRACHISTOCHRONE_BINARY must be set"));

const Address = (Base, Query) => Base + "?" + new URLSearchParams(Query);

// Mouse scripts in framebuffer pixels that stay on the canvas, where WebDriver can point.
const PointerScripts = [
  { Script: "Press@300,200 Move@100,300 Release@100,300", Height: 350 },
  { Script: "Press@180,180 Move@520,40 Release@520,40", Height: 480 },
  { Script: "Up Up Click@560,375", Height: 480 }, // [Enter]: drawn
  { Script: "Click@560,250", Height: 350, State: "ended" }, // [Esc]
  { Script: "Click@510,215 2 Click@200,150", Height: 350 }, // V0 typed, stored by a press
  // The number pad: X1 typed by its 0, 0, 5 and stored with its Enter.
  { Script: "Click@600,165 Click@303,221 Click@303,221 Click@303,97 Click@427,159", Height: 480 },
  // The own path's screen: a path drawn through every point the mouse gave, then raced.
  { Script: "d Press@150,150 Move@160,200 Move@170,240 Move@200,280 Release@200,280",
    Height: 480 },
];

// B = (9, 1): the brachistochrone's descent takes Tc seconds.
const Tc = 1.976547;

// The engines side by side, each in a browser of its own; the tests of one engine one by one.
describe("the engines besides Chromium", { concurrency: Engines.length }, () => {
  for (const { Name, Launch } of Engines)
    describe(Name, { concurrency: 1 }, () => {
      let Tab, Server;
      before(async () => {
        Server = await Serve(Site);
        Tab = await Launch();
      });
      after(async () => {
        await Tab?.Close();
        Server?.Close();
      });
      const Open = async (Url, State = "waiting") => {
        await Tab.Goto(Url);
        await WaitForState(Tab, State);
      };

      test("the canvas is the headless picture of the same keys", async () => {
        for (const { Keys, Height } of Pictures) {
          await Open(Address(Server.Base,
            { keys: Keys, "screen-height": Height, "speed-factor": SpeedFactor }));
          assert.equal(await CanvasMismatch(Tab, NativePicture(Keys, Height)), "",
            `${Height} lines, keys "${Keys}"`);
        }
        assert.deepEqual(Tab.Errors, []);
      });

      test("keys typed act by their place as in the window", async () => {
        await Open(Address(Server.Base, { "speed-factor": SpeedFactor }));
        for (const Code of ["ArrowUp", "ArrowUp", "ArrowLeft", "Numpad8", "Digit6", "Numpad4",
          "Backspace", "KeyQ", "Tab", "Digit0", "ArrowRight", "Digit5", "Tab", "Numpad1", "Enter",
          "ArrowDown"])
          await Tab.Press(Code);
        // The keypad with NumLock off, the S key in Russian, with Shift, and in Dvorak, and the
        // O key (Bernoulli's layers) and the W key (the wheel) in Russian.
        await Tab.evaluate(() => [{ key: "ArrowRight", code: "Numpad6" },
          { key: "ы", code: "KeyS" }, { key: "Ы", code: "KeyS", shiftKey: true },
          { key: "o", code: "KeyS" }, { key: "щ", code: "KeyO" }, { key: "ц", code: "KeyW" }]
          .forEach((Press) => document.getElementById("screen")
            .dispatchEvent(new KeyboardEvent("keydown", { ...Press, bubbles: true }))));
        await WaitForState(Tab, "waiting");
        assert.equal(await CanvasMismatch(Tab, NativePicture(
          "Up Up Left 8 6 4 Backspace q Tab 0 Right 5 Tab 1 Enter Down 6 s s s o w", 480)), "");
        assert.deepEqual(Tab.Errors, []);
      });

      test("layers=16 in the address starts with the layers and the ray", async () => {
        await Open(Address(Server.Base,
          { layers: 16, "screen-height": 350, "speed-factor": SpeedFactor }));
        assert.equal(await CanvasMismatch(Tab, NativePicture("", 350, ["--layers=16"])), "");
        assert.deepEqual(Tab.Errors, []);
      });

      test("friction=0,1 in the address, and F by its place, race under friction", async () => {
        await Open(Address(Server.Base, { friction: "0,1", "speed-factor": SpeedFactor }));
        assert.equal(await CanvasMismatch(Tab, NativePicture("", 480, ["--friction=0.1"])), "");
        await Open(Address(Server.Base, { "speed-factor": SpeedFactor }));
        // The F key in Russian, then with Shift: friction 0.05, then 0.1.
        await Tab.evaluate(() => [{ key: "а", code: "KeyF" }, { key: "А", code: "KeyF",
          shiftKey: true }].forEach((Press) => document.getElementById("screen")
          .dispatchEvent(new KeyboardEvent("keydown", { ...Press, bubbles: true }))));
        await WaitForState(Tab, "waiting");
        assert.equal(await CanvasMismatch(Tab, NativePicture("f f", 480)), "");
        assert.deepEqual(Tab.Errors, []);
      });

      test("the mouse on the scaled canvas acts as the headless pointer scripts", async () => {
        for (const { Script, Height, State } of PointerScripts) {
          await Open(Address(Server.Base,
            { "screen-height": Height, "speed-factor": SpeedFactor }));
          const Box = await Tab.evaluate(() => {
            const R = document.getElementById("screen").getBoundingClientRect();
            return [R.x, R.y, R.width, R.height];
          });
          for (const Token of Script.split(" ")) {
            const Point = /^(\w+)@(\d+),(\d+)$/.exec(Token);
            if (!Point) {
              await Tab.Press(/^\d$/.test(Token) ? "Digit" + Token
                : /^[a-z]$/.test(Token) ? "Key" + Token.toUpperCase() : "Arrow" + Token);
              continue;
            }
            const [, Step, X, Y] = Point;
            const At = [Box[0] + (+X + 0.5) * Box[2] / 640, Box[1] + (+Y + 0.5) * Box[3] / Height];
            await Tab.Point((Step === "Click" ? ["Press", "Release"] : [Step])
              .map((Each) => [Each, ...At]));
          }
          await WaitForState(Tab, State ?? "waiting");
          assert.equal(await CanvasMismatch(Tab, NativePicture(Script, Height)), "", Script);
        }
        assert.deepEqual(Tab.Errors, []);
      });

      test("the own path's screen: a path by the keys, by the mouse and by the address",
        async () => {
          const Drawn = [
            { Keys: ["KeyD", "Digit6", "Digit6", "Digit2", "Digit2", "Digit2", "Digit2", "Enter",
              "Digit6", "Digit6", "Enter", "Space"], Native: "d 6*2 2*4 Enter 6*2 Enter Space" },
          ];
          for (const { Keys, Native } of Drawn) {
            await Open(Address(Server.Base, { "speed-factor": SpeedFactor }));
            for (const Key of Keys) await Tab.Press(Key);
            await WaitForState(Tab, "waiting");
            assert.equal(await CanvasMismatch(Tab, NativePicture(Native, 480)), "", Native);
          }
          await Open(Address(Server.Base,
            { own: 1, path: "1,2 2,2", "speed-factor": SpeedFactor }));
          await WaitForState(Tab, "waiting");
          assert.equal(await CanvasMismatch(Tab, NativePicture("", 480, ["--path", "1,2 2,2"])),
            "", "path=1,2+2,2");
          assert.deepEqual(Tab.Errors, []);
        });

      test("P saves the screen as the headless picture, an 8-bit palette PNG", async () => {
        await Open(Address(Server.Base, { keys: "8*3 Enter", "speed-factor": SpeedFactor }));
        // The picture's bytes, where the browser would download them.
        await Tab.evaluate(() => {
          HTMLAnchorElement.prototype.click = function () {
            fetch(this.href).then((Reply) => Reply.arrayBuffer()).then((Bytes) => {
              window.Saved = [this.download, btoa(String.fromCharCode(...new Uint8Array(Bytes)))];
            });
          };
        });
        await Tab.Press("KeyP");
        await Tab.waitForFunction(() => window.Saved);
        const [Name, Bytes] = await Tab.evaluate(() => window.Saved);
        assert.match(Name, /^brachistochrone-x3\.000-y1\.500-v0\.000-.*\.png$/);
        const Saved = join(Scratch, `saved-${Name}`);
        writeFileSync(Saved, Buffer.from(Bytes, "base64"));
        AssertSavedPicture(Saved, NativePicture("8*3 Enter", 480));
        assert.deepEqual(Tab.Errors, []);
      });

      test("a race lasts its descent time", async (Context) => {
        await Open(Server.Base);
        await Tab.evaluate(RecordStates);
        for (const Code of ["Tab", "Digit0", "Digit0", "Digit9", "Tab", "Digit0", "Digit0",
          "Digit1", "Enter"])
          await Tab.Press(Code);
        await Tab.waitForFunction(() => window.States.length >= 2 &&
          window.States[window.States.length - 1][0] === "waiting");
        const Found = await Races(Tab);
        assert.equal(Found.length, 1, JSON.stringify(await Tab.evaluate(() => window.States)));
        const Seconds = (Found[0][1] - Found[0][0]) / 1000;
        Context.diagnostic(`${Name}: race to B = (9, 1) in ${Seconds.toFixed(3)} s, Tc = ${Tc} s`);
        assert.ok(Seconds / Tc > 0.98 && Seconds / Tc < 1.02, `race ${Seconds} s, Tc ${Tc} s`);
      });

      test("the one file opens from the disk and runs with no network", async () => {
        const File = pathToFileURL(resolve(Site, "brachistochrone.html")).href;
        await Open(Address(File, { keys: "8*2 Enter", x1: "5", lang: "en",
          "speed-factor": SpeedFactor }));
        assert.equal(await CanvasMismatch(Tab,
          NativePicture("8*2 Enter", 480, ["--x1", "5", "--lang", "en"])), "");
        const Fetched = await Tab.evaluate(() =>
          performance.getEntriesByType("resource").map((Entry) => Entry.name));
        assert.deepEqual(Fetched.filter((Url) => !/^(file|data|blob):/.test(Url)), []);
        assert.deepEqual(Tab.Errors, []);
      });

      test("a site's policy that keeps WebAssembly from running is named in the notice",
        async () => {
          const Host = await Serve(Site, {}, "/", { Headers:
            { "Content-Security-Policy": "default-src 'self'; script-src 'self'" } });
          await Tab.Goto(Address(Host.Base, { lang: "en" }));
          await Tab.waitForFunction(() => !document.getElementById("message").hidden);
          assert.match(await Tab.evaluate(() => document.getElementById("message").textContent),
            /^This site does not let its pages run WebAssembly/);
          Host.Close();
        });

      test("the site is kept on the first visit and reloads with the host gone", async () => {
        const Host = await Serve(Site);
        await Open(Address(Host.Base, { x1: "6", "speed-factor": SpeedFactor }));
        // Ready once the whole build is kept and the worker is active.
        await Tab.evaluate(async () => {
          await navigator.serviceWorker.ready;
        });
        Host.Close();
        await Tab.Reload();
        await WaitForState(Tab, "waiting");
        assert.equal(await CanvasMismatch(Tab, NativePicture("", 480, ["--x1", "6"])), "");
        assert.equal(await Tab.evaluate(() => Boolean(navigator.serviceWorker.controller)), true);
      });

      test("a reload gives the new build once it is on the host", async () => {
        const Copy = mkdtempSync(join(Scratch, "site-"));
        cpSync(Site, Copy, { recursive: true });
        const Host = await Serve(Copy);
        await Open(Address(Host.Base, { "speed-factor": SpeedFactor }));
        await Tab.evaluate(async () => {
          await navigator.serviceWorker.ready;
        });
        const Style = join(Copy, "page.css");
        writeFileSync(Style, readFileSync(Style, "utf8") + "\n#new-build { order: 1; }\n");
        execFileSync("python3", [fileURLToPath(new URL("../../scripts/service_worker.py",
          import.meta.url)), fileURLToPath(new URL("../../platform/web/sw.js", import.meta.url)),
        Copy]);
        const Build = /page\.js\?build=([0-9a-f]{16})/.exec(readFileSync(join(Copy, "index.html"),
          "utf8"))[1];
        await Tab.Reload();
        await WaitForState(Tab, "waiting");
        assert.deepEqual(await Tab.evaluate(() => [
          new URL(document.querySelector("script[src*='page.js']").src).searchParams.get("build"),
          [...document.styleSheets[0].cssRules].some((Rule) => Rule.selectorText === "#new-build"),
        ]), [Build, true]);
        assert.equal(await CanvasMismatch(Tab, NativePicture("", 480)), "");
        Host.Close();
      });
    });
});
