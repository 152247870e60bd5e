// The site served on 127.0.0.1 and opened in the system's headless Chromium, and what the web tests
// share: the native program's pictures to compare with, the page's notices, pointer scripts,
// downloads. The test files read BRACHISTOCHRONE_SITE (the built site folder) and
// BRACHISTOCHRONE_BINARY (the native program) from the environment.
import { after, before } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { createServer } from "node:http";
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import { gzipSync } from "node:zlib";
import puppeteer from "puppeteer-core";

export const Site = process.env.BRACHISTOCHRONE_SITE;
export const Binary = process.env.BRACHISTOCHRONE_BINARY;
// Race frames per second of every picture compared, so that the last frame is the same.
export const SpeedFactor = "500";
// Each test file runs in a process of its own, with a scratch folder of its own.
export const Scratch = mkdtempSync(join(tmpdir(), "web-test-"));
process.once("exit", () => rmSync(Scratch, { recursive: true, force: true }));

// The page as one file, which the site offers as a download.
export const OneFile = "brachistochrone.html";
// The files of Site a visit loads: all but the one file, the program as a script (which a
// sandboxed frame loads in place of the wasm) and the icons only an installed app asks for.
export const PageFiles = (Site) => readdirSync(Site).filter((Name) =>
  ![OneFile, "brachistochrone.wasm.js", "icon-192.png", "icon-512.png"].includes(Name)).sort();
// The bytes of a file gzip-compressed, as a server sends it.
export const Gzipped = (Path) => gzipSync(readFileSync(Path), { level: 9 }).length;
// The page's budget in KB, gzip-compressed, as the web keeper's guide states it; null if it does not.
export const GuideBudget = () => {
  const Guide = readFileSync(new URL("../../docs/web-keepers-guide.md", import.meta.url), "utf8");
  const Found = /at most (\d+) KB gzip-compressed/.exec(Guide);
  return Found ? Number(Found[1]) : null;
};

// The native program's picture after Keys, with the options Extra.
export function NativePicture(Keys, Height, Extra = []) {
  const Path = join(Scratch, `native-${Math.random().toString(36).slice(2)}.png`);
  execFileSync(Binary, ["--screenshot", Path, "--keys", Keys, "--screen-height", String(Height),
    "--speed-factor", SpeedFactor, ...Extra]);
  return Path;
}

const Types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// Serves Site as a plain static host does, from its Folder (a path ending in "/"), and Pages (HTML
// by path) besides; resolves to its base address, the host's root. Like any static host it names
// each file's version (ETag, or with Dated its time, Last-Modified, and no Cache-Control, as
// scripts/web.sh --serve does) and answers an unchanged one with 304; Headers go with every file
// (a site's policy, say). Sent() is the bytes of the bodies it has sent.
export function Serve(Site, Pages = {}, Folder = "/", { Dated = false, Headers = {} } = {}) {
  let Bytes = 0;
  // Addresses as long as a browser sends (a 100 KB parameter), beyond what Node takes by default.
  const Server = createServer({ maxHeaderSize: 4 << 20 }, (Request, Response) => {
    const Path = normalize(decodeURIComponent(new URL(Request.url, "http://x").pathname));
    if (Pages[Path] !== undefined) {
      Response.writeHead(200, { "Content-Type": Types[".html"] });
      Response.end(Pages[Path]);
      return;
    }
    if (!Path.startsWith(Folder)) {
      Response.writeHead(404);
      Response.end();
      return;
    }
    const Inside = Path.slice(Folder.length - 1);
    const File = join(Site, Inside.endsWith("/") ? Inside + "index.html" : Inside);
    try {
      const Body = readFileSync(File);
      const Version = Dated
        ? { "Last-Modified": new Date(statSync(File).mtimeMs).toUTCString() }
        : { ETag: `"${createHash("sha256").update(Body).digest("hex").slice(0, 16)}"` };
      const Asked = Request.headers[Dated ? "if-modified-since" : "if-none-match"];
      if (Asked === Object.values(Version)[0]) {
        Response.writeHead(304, Version);
        Response.end();
        return;
      }
      Response.writeHead(200, { "Content-Type": Types[extname(File)] || "application/octet-stream",
        ...Version, ...Headers });
      Response.end(Body);
      Bytes += Body.length;
    } catch {
      Response.writeHead(404);
      Response.end();
    }
  });
  return new Promise((Resolve) =>
    Server.listen(0, "127.0.0.1", () =>
      Resolve({ Base: `http://127.0.0.1:${Server.address().port}/`, Sent: () => Bytes,
        // Kept-alive connections too, so that the host is gone at once, as if the network were.
        Close: () => { Server.close(); Server.closeAllConnections(); } })));
}

export async function LaunchChromium() {
  const Profile = mkdtempSync(join(tmpdir(), "web-test-profile-"));
  const Flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${Profile}`, "--window-size=1280,1024"];
  if (process.getuid?.() === 0) Flags.push("--no-sandbox");
  const Browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium", headless: true, args: Flags, pipe: true,
    defaultViewport: { width: 1280, height: 1024 },
  });
  // A session with the browser itself, opened at once, for the windows of WindowPage.
  Browser.Session = await Browser.target().createCDPSession();
  const Close = Browser.close.bind(Browser);
  Browser.close = async () => {
    await Close();
    rmSync(Profile, { recursive: true, force: true });
  };
  return Browser;
}

// A picture the page saved, read as strictly as a decoder must by png_read.py (the CRCs, zlib's
// stream, the rows): an 8-bit palette PNG of one chunk each, rows unfiltered, with the palette and
// the palette numbers of the native program's picture Native.
export function AssertSavedPicture(Saved, Native) {
  const Read = (Path) => JSON.parse(execFileSync("python3",
    [new URL("png_read.py", import.meta.url).pathname, Path], { encoding: "utf8" }));
  const Page = Read(Saved), Want = Read(Native);
  assert.deepEqual([Page.Chunks, Page.Header.slice(2), Page.Filters],
    [["IHDR", "PLTE", "IDAT", "IEND"], [8, 3, 0, 0, 0], [0]], "chunks, header, filters");
  assert.deepEqual([Page.Header, Page.Palette, Page.Pixels],
    [Want.Header, Want.Palette, Want.Pixels], "size, palette, palette numbers");
}

// The site served and Chromium launched for the tests of one file, as Web.Server and Web.Browser;
// Web.Open opens the site's page as OpenPage does.
export function ServeAndLaunch() {
  const Web = { Open: (...Rest) => OpenPage(Web.Browser, Web.Server.Base, ...Rest) };
  before(async () => {
    assert.ok(Site && Binary, "BRACHISTOCHRONE_SITE and BRACHISTOCHRONE_BINARY must be set");
    Web.Server = await Serve(Site);
    Web.Browser = await LaunchChromium();
  });
  after(async () => {
    await Web.Browser?.close();
    Web.Server?.Close();
  });
  return Web;
}

// Every data-state the canvas takes, with its performance.now(), in window.States; states that
// follow one another within one task are told apart by the values they replaced.
export const RecordStates = () => {
  window.States = [];
  const Note = (State, Time) => {
    const Last = window.States[window.States.length - 1];
    if (!Last || Last[0] !== State) window.States.push([State, Time]);
  };
  new MutationObserver((Records) => {
    const Now = performance.now();
    Records.forEach((Record, I) => Note(
      I + 1 < Records.length ? Records[I + 1].oldValue : Record.target.dataset.state, Now));
  }).observe(document, { subtree: true, attributeOldValue: true, attributeFilter: ["data-state"] });
};

let Windows = 0;
// A page in a window of its own, shown while the other pages are too: a tab behind another one is
// hidden, which holds its race, so that pages opened side by side in one window would run one by
// one.
export async function WindowPage(Browser) {
  const Blank = `about:blank#window-${++Windows}`;
  const Made = Browser.waitForTarget((Target) => Target.url() === Blank);
  await Browser.Session.send("Target.createTarget", { url: Blank, newWindow: true });
  return (await Made).page();
}

// Opens the page with Query, in Viewport when given, after Prepare(Page) when given, past the site's
// service worker; Errors
// collects whatever the page logs as an error or a warning or fails to load, Notes the rest it
// logs.
export async function OpenPage(Browser, Base, Query, Before, Viewport, Prepare) {
  const Page = await WindowPage(Browser);
  if (Viewport) await Page.setViewport(Viewport);
  const Errors = [], Notes = [];
  Page.on("console", (Message) => {
    if (Message.type() === "error" || Message.type() === "warn") Errors.push(Message.text());
    else Notes.push(Message.text());
  });
  Page.on("pageerror", (Error) => Errors.push(String(Error)));
  Page.on("requestfailed", (Request) => Errors.push(`failed: ${Request.url()}`));
  Page.on("response", (Response) => {
    if (Response.status() >= 400) Errors.push(`${Response.status()}: ${Response.url()}`);
  });
  await Page.evaluateOnNewDocument(RecordStates);
  if (Before) await Page.evaluateOnNewDocument(Before);
  // The site's worker, kept from an earlier page of the same host, would answer in place of the
  // host; a test of the worker turns this off in Prepare.
  await Page.setBypassServiceWorker(true);
  if (Prepare) await Prepare(Page);
  await Page.goto(Base + (Query ? "?" + new URLSearchParams(Query) : ""));
  return { Page, Errors, Notes };
}

// Polled by a timer, which also runs in a hidden page.
export async function WaitForState(Page, State, Timeout = 30000) {
  await Page.waitForFunction((S) => document.getElementById("screen").dataset.state === S,
    { timeout: Timeout, polling: 20 }, State);
}

// Closes a page that logged no error.
export async function Close(Opened) {
  assert.deepEqual(Opened.Errors, [], "the page logged errors");
  await Opened.Page.close();
}

// The first pixel where the canvas, or the PNG file Shown, differs from the PNG file, or "" when
// they are equal.
export async function CanvasMismatch(Page, PngPath, Shown) {
  const Png = readFileSync(PngPath).toString("base64");
  const Other = Shown ? readFileSync(Shown).toString("base64") : "";
  return Page.evaluate(async (Base64, OtherBase64) => {
    const Decode = (Text) => createImageBitmap(new Blob([Uint8Array.from(atob(Text),
      (C) => C.charCodeAt(0))], { type: "image/png" }),
    { colorSpaceConversion: "none", premultiplyAlpha: "none" });
    const Bitmap = await Decode(Base64);
    const Canvas = OtherBase64 ? await Decode(OtherBase64) : document.getElementById("screen");
    if (Bitmap.width !== Canvas.width || Bitmap.height !== Canvas.height)
      return `canvas ${Canvas.width} x ${Canvas.height}, picture ${Bitmap.width} x ${Bitmap.height}`;
    const Read = (Source) => {
      const Copy = new OffscreenCanvas(Source.width, Source.height)
        .getContext("2d", { willReadFrequently: true });
      Copy.drawImage(Source, 0, 0);
      return Copy.getImageData(0, 0, Source.width, Source.height).data;
    };
    const Want = Read(Bitmap), Have = Read(Canvas);
    for (let I = 0; I < Want.length; I += 4) {
      if (Want[I] === Have[I] && Want[I + 1] === Have[I + 1] && Want[I + 2] === Have[I + 2] &&
          Have[I + 3] === 255)
        continue;
      const Pixel = I / 4, X = Pixel % Canvas.width, Y = Math.floor(Pixel / Canvas.width);
      return `(${X}, ${Y}) is ${Have.slice(I, I + 3)} instead of ${Want.slice(I, I + 3)}`;
    }
    return "";
  }, Png, Other);
}

// The races seen so far, each [start, end] in milliseconds after navigation.
export async function Races(Page) {
  const States = await Page.evaluate(() => window.States);
  const Found = [];
  for (let I = 0; I + 1 < States.length; ++I)
    if (States[I][0] === "racing") Found.push([States[I][1], States[I + 1][1]]);
  return Found;
}

// Run in the page before its scripts: the longest gap between the beats of a 100 ms timer, in ms,
// in window.LongestGap; a test that resets it sets window.LastBeat to now too.
export const Beat = () => {
  window.LongestGap = 0;
  window.LastBeat = performance.now();
  setInterval(() => {
    const Now = performance.now();
    window.LongestGap = Math.max(window.LongestGap, Now - window.LastBeat);
    window.LastBeat = Now;
  }, 100);
};

// Key scripts whose canvas every engine must draw as the headless program does.
export const Pictures = [
  { Keys: "", Height: 480 },
  { Keys: "", Height: 350 },
  { Keys: "Up*3 Left 8 Right*2 Enter Down 6", Height: 480 },
  { Keys: "Tab 0 1 2 Tab Tab 0 0 2 Enter Down*4", Height: 350 },
  { Keys: "Down*12 2 Enter Tab 7 Right 5 Tab 0 4 Enter", Height: 480 },
  { Keys: "t r 2*3 Enter", Height: 350 },
];

// The page's notice once it shows one, with whether the canvas and the loading notice are shown
// and whether the notice fits the viewport's width.
export async function Notice(Page, Id = "message") {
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

export const Phone = { width: 390, height: 844 };

// [step, x, y] for each pointer token, [key] for a key.
function Steps(Script) {
  return Script.split(" ").flatMap((Token) => {
    const Point = /^(\w+)@(-?\d+),(-?\d+)$/.exec(Token);
    if (!Point) return [[Token]];
    const [, Name, X, Y] = Point;
    return (Name === "Click" ? ["Press", "Release"] : [Name]).map((Step) => [Step, +X, +Y]);
  });
}

export function HeldToScreen(Script, Height) {
  const Hold = (V, Size) => Math.min(Math.max(V, 0), Size - 1);
  return Steps(Script).map(([Step, X, Y]) =>
    X === undefined ? Step : `${Step}@${Hold(X, 640)},${Hold(Y, Height)}`).join(" ");
}

// Pointer steps through the browser: the mouse, or a finger on a touch screen.
export async function PointAt(Page, Touch, Script, Height) {
  const Box = await Page.$eval("#screen", (Canvas) => {
    const R = Canvas.getBoundingClientRect();
    return [R.x, R.y, R.width, R.height];
  });
  for (const [Step, X, Y] of Steps(Script)) {
    if (X === undefined) {
      await Page.keyboard.press(/^\d$/.test(Step) ? "Digit" + Step
        : /^[a-z]$/.test(Step) ? "Key" + Step.toUpperCase() : "Arrow" + Step);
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

// The page's accessibility tree as Chromium gives it to a screen reader: [role, name] of every
// node, depth first.
export async function ReaderNodes(Page) {
  const Nodes = [];
  const Walk = (Node) => {
    Nodes.push([Node.role, Node.name ?? ""]);
    (Node.children ?? []).forEach(Walk);
  };
  Walk(await Page.accessibility.snapshot({ interestingOnly: false }));
  return Nodes;
}

export const Wait = (Ms) => new Promise((Resolve) => setTimeout(Resolve, Ms));

// Answers the page's requests for Site files as Respond(file name) says: undefined serves it,
// a number is that HTTP status, "abort" a network failure, an object the headers to add.
export function Intercept(Respond) {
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

// The files the browser has downloaded into Folder so far, once each is complete.
export async function Downloads(Folder, Count) {
  for (let Waited = 0; Waited < 10000; Waited += 50) {
    const Names = readdirSync(Folder).sort();
    if (Names.length >= Count && !Names.some((Name) => Name.endsWith(".crdownload")))
      return Names;
    await new Promise((Resolve) => setTimeout(Resolve, 50));
  }
  return readdirSync(Folder).sort();
}
