// Prints the web page's figures as medians: the site's gzip-compressed size and the one file's, the
// time from navigation to the first picture (the site's, and the one file's from the disk), race
// duration / Tc with the frames dropped, what the page does while it waits for a key, and a long
// key script in the page against the native program.
// Usage: node tests/web/figures.mjs SITE BINARY
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { Beat, GuideBudget, Gzipped, LaunchChromium, OneFile, OpenPage, PageFiles, Races, Serve, WaitForState }
  from "./harness.mjs";

const Site = process.argv[2], Binary = process.argv[3];
const Median = (Values) => [...Values].sort((A, B) => A - B)[Math.floor(Values.length / 2)];

// Sizes in KB of 1000 bytes, as the web keeper's guide states its budget.
const Kb = (Bytes) => `${(Bytes / 1000).toFixed(1)} KB`;
let Total = 0;
for (const File of PageFiles(Site)) {
  const Size = Gzipped(join(Site, File));
  Total += Size;
  console.log(`  ${File.padEnd(24)} ${Kb(Size)} gzip-compressed`);
}
console.log(`  the page's files in all  ${Kb(Total)} gzip-compressed (budget: ${GuideBudget()} KB)`);
const Single = join(Site, OneFile);
console.log(`  ${OneFile} (one file)    ${Kb(readFileSync(Single).length)}, ` +
  `${Kb(Gzipped(Single))} gzip-compressed (goals: 250 KB, ${GuideBudget()} KB)`);

// Counts the frames and timers the page asks for, and the gaps between frames during a race.
const CountRequests = () => {
  window.Requests = { Frames: 0, Timers: 0 };
  window.FrameTimes = [];
  const Frame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (Callback) => {
    ++window.Requests.Frames;
    return Frame((Time) => {
      window.FrameTimes.push(Time);
      Callback(Time);
    });
  };
  for (const Name of ["setTimeout", "setInterval", "requestIdleCallback"]) {
    const Original = window[Name]?.bind(window);
    if (!Original) continue;
    window[Name] = (...Arguments) => {
      ++window.Requests.Timers;
      return Original(...Arguments);
    };
  }
};

const Server = await Serve(Site);
const Browser = await LaunchChromium();
const Tc = { "start-up B = (3, 3)": 1.0096046, "B = (27, 27)": 3.0288137 };
const First = [], Ratios = { "start-up B = (3, 3)": [], "B = (27, 27)": [] }, Dropped = [];
for (let Run = 0; Run < 5; ++Run) {
  const Opened = await OpenPage(Browser, Server.Base, { keys: "Tab 0 2 7 Tab 0 2 7 Enter" },
    CountRequests);
  await WaitForState(Opened.Page, "waiting");
  const Found = await Races(Opened.Page);
  First.push(Found[0][0]);
  Object.keys(Tc).forEach((Name, I) =>
    Ratios[Name].push((Found[I][1] - Found[I][0]) / 1000 / Tc[Name]));
  const Times = await Opened.Page.evaluate(() => window.FrameTimes);
  const Gaps = Times.slice(1).map((T, I) => T - Times[I]);
  const Frame = Median(Gaps);
  Dropped.push(Gaps.filter((Gap) => Gap > 1.5 * Frame).length);
  await Opened.Page.close();
}
console.log(`  navigation to the first picture (the start-up race begins): ${Median(First).toFixed(0)} ms`);

// The one file opened from the disk: navigation to its first picture.
const FromDisk = [];
for (let Run = 0; Run < 5; ++Run) {
  const Opened = await OpenPage(Browser, pathToFileURL(join(resolve(Site), OneFile)).href, {});
  await WaitForState(Opened.Page, "waiting");
  FromDisk.push((await Races(Opened.Page))[0][0]);
  await Opened.Page.close();
}
console.log(`  the one file from the disk, to its first picture: ${Median(FromDisk).toFixed(0)} ms ` +
  "(goal: 300 ms)");
for (const Name of Object.keys(Tc))
  console.log(`  race duration / Tc, ${Name}: ${Median(Ratios[Name]).toFixed(4)}`);
console.log(`  frames dropped in the two races: ${Median(Dropped)}`);

// Ten idle seconds, five times: the processor time of the page's main thread and the requests it
// makes.
const Shares = [], Frames = [], Timers = [];
for (let Run = 0; Run < 5; ++Run) {
  const Idle = await OpenPage(Browser, Server.Base, {}, CountRequests);
  await WaitForState(Idle.Page, "waiting");
  const Session = await Idle.Page.createCDPSession();
  await Session.send("Performance.enable");
  const Busy = async () => {
    const { metrics } = await Session.send("Performance.getMetrics");
    return metrics.find((M) => M.name === "TaskDuration").value;
  };
  const Before = await Idle.Page.evaluate(() => ({ ...window.Requests }));
  const Start = await Busy(), Began = Date.now();
  await new Promise((Resolve) => setTimeout(Resolve, 10000));
  const Used = (await Busy()) - Start, Elapsed = (Date.now() - Began) / 1000;
  const After = await Idle.Page.evaluate(() => ({ ...window.Requests }));
  Shares.push(100 * Used / Elapsed);
  Frames.push(After.Frames - Before.Frames);
  Timers.push(After.Timers - Before.Timers);
  await Idle.Page.close();
}
console.log(`  while waiting for a key (10 s): ${Median(Shares).toFixed(2)} % of one core, ` +
  `${Median(Frames)} animation frames and ${Median(Timers)} timers requested`);
// Replaying Right*100000 (200 000 codes): from the end of the start-up race to the wait for a key
// in the page, against the native headless run with the keys less the same run without them; and
// the longest a 100 ms timer waits meanwhile.
const Keys = "Right*100000", Scratch = mkdtempSync(join(tmpdir(), "figures-"));
const Native = (Script) => {
  const Began = process.hrtime.bigint();
  execFileSync(Binary, ["--screenshot", join(Scratch, "keys.png"), "--speed-factor", "500",
    "--keys", Script]);
  return Number(process.hrtime.bigint() - Began) / 1e6;
};
const Replays = [], Natives = [], Gaps = [];
for (let Run = 0; Run < 5; ++Run) {
  const Opened = await OpenPage(Browser, Server.Base, { keys: Keys, "speed-factor": "500" }, Beat);
  await WaitForState(Opened.Page, "waiting", 120000);
  const States = await Opened.Page.evaluate(() => window.States);
  const Raced = States.findIndex(([State]) => State === "racing");
  Replays.push(States[States.length - 1][1] - States[Raced + 1][1]);
  Gaps.push(await Opened.Page.evaluate(() => window.LongestGap));
  await Opened.Page.close();
  Natives.push(Native(Keys) - Native(""));
}
rmSync(Scratch, { recursive: true, force: true });
console.log(`  keys=${Keys} (200 000 codes): ${Median(Replays).toFixed(0)} ms in the page, ` +
  `${Median(Natives).toFixed(0)} ms native, ratio ${(Median(Replays) / Median(Natives)).toFixed(2)}; ` +
  `longest wait of a 100 ms timer ${Median(Gaps).toFixed(0)} ms`);
await Browser.close();
Server.Close();
