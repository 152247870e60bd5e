// The page without a network: the one file from the disk and under a policy, the one file the site
// offers, and the service worker that keeps the site.
// Usage: node --test tests/web/web_offline_test.mjs  with BRACHISTOCHRONE_SITE and
// BRACHISTOCHRONE_BINARY in the environment (see harness.mjs).
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, utimesSync, writeFileSync }
  from "node:fs";
import { join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { CanvasMismatch, Close, Downloads, Intercept, NativePicture, OpenPage, Phone, Scratch,
  Serve, ServeAndLaunch, Site, SpeedFactor, WaitForState } from "./harness.mjs";

const Web = ServeAndLaunch();

test("the one file opens from the disk and runs as the site does, with no network", async () => {
  const File = pathToFileURL(resolve(Site, "brachistochrone.html")).href;
  const Fetched = [];
  const Opened = await OpenPage(Web.Browser, File,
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
  const Opened = await OpenPage(Web.Browser, Web.Server.Base + "brachistochrone.html", null,
    undefined, Phone, Intercept((Name) => (Name === "brachistochrone.html" ?
      { "Content-Security-Policy": Strict } : undefined)));
  await new Promise((Resolve) => setTimeout(Resolve, 1000));
  const Texts = await Shown(Opened.Page);
  assert.equal(Texts.length, 1, Texts.join(" | "));
  assert.match(Texts[0],
    /^Этот файл открывают с диска.*index\.html\.\nThis file is meant to be opened .*index\.html\.$/s);
  await Opened.Page.close();

  const Served = await OpenPage(Web.Browser, Web.Server.Base + "brachistochrone.html",
    { "speed-factor": SpeedFactor }, undefined, undefined, Intercept((Name) =>
      (Name === "brachistochrone.html" ? { "Content-Security-Policy": OneFile } : undefined)));
  await WaitForState(Served.Page, "waiting");
  assert.equal(await CanvasMismatch(Served.Page, NativePicture("", 480)), "");
  assert.deepEqual(await Shown(Served.Page), []);
  await Close(Served);

  // From the disk without JavaScript it says only that it needs JavaScript.
  const Page = await Web.Browser.newPage();
  await Page.setJavaScriptEnabled(false);
  await Page.goto(pathToFileURL(resolve(Site, "brachistochrone.html")).href);
  const Texts2 = await Shown(Page);
  assert.equal(Texts2.length, 1, Texts2.join(" | "));
  assert.match(Texts2[0], /^Этой странице нужен JavaScript/);
  await Page.close();
});

test("the site offers the one file in the notice after Esc, which a click on it keeps",
  async () => {
    const Opened = await Web.Open({ "speed-factor": SpeedFactor });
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

test("the one file's link used first without a network says so on the page and aloud, in the " +
  "page's language", async () => {
  for (const [Lang, Said] of [["ru", /^Файл не удалось скачать: .*сеть/], ["en",
    /^The file could not be downloaded: .*network/]]) {
    const Opened = await Web.Open({ lang: Lang, "speed-factor": SpeedFactor });
    const { Page } = Opened;
    await WaitForState(Page, "waiting");
    await Page.keyboard.press("Escape");
    await WaitForState(Page, "ended");
    await Page.setOfflineMode(true);
    await Page.click("#offline");
    await Page.waitForFunction(() => /\./.test(document.getElementById("spoken").textContent) &&
      document.getElementById("spoken").textContent ===
      document.getElementById("offline").textContent);
    assert.match(await Page.$eval("#offline", (E) => (E.hidden ? "" : E.innerText)), Said);
    await Page.setOfflineMode(false);
    // The failed fetch, as the console tells it, is all that went wrong.
    assert.deepEqual(Opened.Errors.filter((Error) =>
      !/brachistochrone\.html|DISCONNECTED|could not be saved/.test(Error)), []);
    Opened.Errors.length = 0;
    await Close(Opened);
  }
});

test("the one file of the link is saved from the site's kept copy, without a network too",
  async () => {
    const Host = await Serve(Site, {}, "/physics/demo/");
    const Base = Host.Base + "physics/demo/";
    const Fetched = [];
    const Opened = await OpenPage(Web.Browser, Base, { "speed-factor": SpeedFactor }, undefined,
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
    const Opened = await OpenPage(Web.Browser, Host.Base, { "speed-factor": SpeedFactor },
      undefined, undefined, (Page) => Page.setBypassServiceWorker(false));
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
  const Opened = await OpenPage(Web.Browser, Host.Base + Folder.slice(1),
    { "speed-factor": SpeedFactor },
    () => delete Navigator.prototype.serviceWorker);
  await WaitForState(Opened.Page, "waiting");
  const Sent = Host.Sent();
  await Close(Opened);
  Host.Close();
  return Sent;
}

test("under a sub-path the first visit keeps what the page needs, moving little more than the " +
  "page, and reloads offline; a reload gives a new build whole", async (Context) => {
  const Copy = mkdtempSync(join(Scratch, "site-"));
  cpSync(Site, Copy, { recursive: true });
  const Folder = "/physics/demo/";
  const Alone = await PageLoad(Copy, Folder);
  const Host = await Serve(Copy, {}, Folder);
  const Base = Host.Base + Folder.slice(1);
  const Worker = (Page) => Page.setBypassServiceWorker(false);
  const Responses = [];
  const Opened = await OpenPage(Web.Browser, Base, { x1: "6", "speed-factor": SpeedFactor },
    undefined, undefined, async (Page) => {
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
  Context.diagnostic(`the first visit moved ${Moved} bytes, the page alone ${Alone}`);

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

test("a site taken off its host takes its worker and what it kept along at the next visit",
  async () => {
    const Copy = mkdtempSync(join(Scratch, "site-"));
    cpSync(Site, Copy, { recursive: true });
    // A page the host keeps, to look at the origin's workers and caches from.
    const Host = await Serve(Copy, { "/probe.html": "<!DOCTYPE html>" });
    const Opened = await OpenPage(Web.Browser, Host.Base, { "speed-factor": SpeedFactor },
      undefined, undefined, (Page) => Page.setBypassServiceWorker(false));
    const { Page } = Opened;
    await WaitForState(Page, "waiting");
    for (let Waited = 0; Waited < 10000 && (await Kept(Page)).length === 0; Waited += 100)
      await new Promise((Resolve) => setTimeout(Resolve, 100));
    assert.equal((await Kept(Page)).length, 1);
    rmSync(Copy, { recursive: true });
    const Reply = await Page.reload();
    assert.equal(Reply.status(), 404);
    await Page.goto(Host.Base + "probe.html");
    assert.deepEqual(await Page.evaluate(async () => [
      (await navigator.serviceWorker.getRegistrations()).length, await caches.keys()]), [0, []]);
    await Page.close();
    Host.Close();
  });

test("a host that dates its files weeks back and says nothing of caching: opening the address " +
  "again, not reloading, shows the new build put on it", async () => {
  const Copy = mkdtempSync(join(Scratch, "site-"));
  cpSync(Site, Copy, { recursive: true });
  const Month = (Date.now() - 30 * 86400e3) / 1000;
  for (const Name of readdirSync(Copy)) utimesSync(join(Copy, Name), Month, Month);
  const Host = await Serve(Copy, {}, "/", { Dated: true });
  const Opened = await OpenPage(Web.Browser, Host.Base, null, undefined, undefined,
    (Page) => Page.setBypassServiceWorker(false));
  const { Page } = Opened;
  await WaitForState(Page, "waiting");
  for (let Waited = 0; Waited < 10000 && (await Kept(Page)).length === 0; Waited += 100)
    await new Promise((Resolve) => setTimeout(Resolve, 100));
  const Style = join(Copy, "page.css");
  writeFileSync(Style, readFileSync(Style) + "\n#new-build { order: 1; }\n");
  execFileSync("python3", [fileURLToPath(new URL("../../scripts/service_worker.py",
    import.meta.url)), fileURLToPath(new URL("../../platform/web/sw.js", import.meta.url)), Copy]);
  const Build = (Text) => /page\.js\?build=([0-9a-f]{16})/.exec(Text)[1];
  const NewBuild = Build(readFileSync(join(Copy, "index.html"), "utf8"));
  for (const Visit of [1, 2]) {
    await Page.goto(Host.Base);
    await WaitForState(Page, "waiting");
    assert.equal(Build(await Page.content()), NewBuild, `visit ${Visit}`);
  }
  await Page.close();
  Host.Close();
});
