// The page in the two engines besides Chromium, behind one small interface: Firefox ESR through
// puppeteer-core over WebDriver BiDi, and WebKitGTK, Safari's engine, as WebKitWebDriver's
// MiniBrowser on a private Xvfb through the W3C WebDriver protocol. A tab offers evaluate and
// waitForFunction as a puppeteer page does, so that the harness's helpers read it as they read one.
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { createServer } from "node:net";
import puppeteer from "puppeteer-core";

const Sleep = (Ms) => new Promise((Resolve) => setTimeout(Resolve, Ms));

// Polls Check in the page, with Args, until it returns something true.
async function PollPage(Tab, Check, Timeout, Args) {
  for (const Start = Date.now(); ; await Sleep(20)) {
    if (await Tab.evaluate(Check, ...Args)) return;
    if (Date.now() - Start > Timeout) throw new Error(`timed out after ${Timeout} ms: ${Check}`);
  }
}

async function LaunchFirefox() {
  const Browser = await puppeteer.launch({
    browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true,
    defaultViewport: { width: 1280, height: 1024 },
  });
  // One tab, so that the page under test is the one shown: a tab behind it is hidden, which holds
  // the race.
  const Page = (await Browser.pages())[0] ?? await Browser.newPage();
  const Errors = [];
  Page.on("console", (Message) => {
    if (Message.type() === "error" || Message.type() === "warn") Errors.push(Message.text());
  });
  Page.on("pageerror", (Error) => Errors.push(String(Error)));
  return {
    Errors,
    evaluate: (Fn, ...Args) => Page.evaluate(Fn, ...Args),
    waitForFunction: (Fn, { timeout = 30000 } = {}, ...Args) =>
      Page.waitForFunction(Fn, { timeout, polling: 20 }, ...Args),
    Goto: (Url) => Page.goto(Url),
    Reload: () => Page.reload(),
    // WebDriver BiDi knows the space bar by its character, not its code.
    Press: async (Code) => Page.keyboard.press(Code === "Space" ? " " : Code),
    // Steps are [name, x, y] in CSS pixels of the viewport, name Press, Move or Release.
    Point: async (Steps) => {
      for (const [Name, X, Y] of Steps) {
        await Page.mouse.move(X, Y);
        if (Name === "Press") await Page.mouse.down();
        if (Name === "Release") await Page.mouse.up();
      }
    },
    Close: () => Browser.close(),
  };
}

// The W3C key values of the keys the tests press, by KeyboardEvent.code.
function KeyValue(Code) {
  const Named = { ArrowLeft: "\uE012", ArrowUp: "\uE013", ArrowRight: "\uE014",
    ArrowDown: "\uE015", Tab: "\uE004", Enter: "\uE007", Backspace: "\uE003", Escape: "\uE00C",
    Space: " " };
  if (Named[Code]) return Named[Code];
  const Pad = /^Numpad(\d)$/.exec(Code);
  if (Pad) return String.fromCharCode(0xE01A + Number(Pad[1]));
  const Plain = /^(?:Digit(\d)|Key([A-Z]))$/.exec(Code);
  if (Plain) return (Plain[1] ?? Plain[2]).toLowerCase();
  throw new Error(`no W3C key value for ${Code}`);
}

const FreePort = () => new Promise((Resolve) => {
  const Probe = createServer().listen(0, "127.0.0.1", () => {
    const { port } = Probe.address();
    Probe.close(() => Resolve(port));
  });
});

// Where Debian's webkit2gtk-driver puts the MiniBrowser.
const MiniBrowsers = ["/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
  "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.0/MiniBrowser"];

async function LaunchWebKit() {
  const Binary = MiniBrowsers.find((Path) => existsSync(Path));
  if (!Binary) throw new Error("no MiniBrowser: run scripts/setup.sh test (webkit2gtk-driver)");
  const Children = [];
  const Stop = () => Children.forEach((Child) => Child.kill());
  // Xvfb and the driver end with the test run even when it fails half way.
  process.once("exit", Stop);
  try {
    // Xvfb picks a free display and writes its number to descriptor 3.
    const Server = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten",
      "tcp"], { stdio: ["ignore", "ignore", "ignore", "pipe"] });
    Children.push(Server);
    const Display = await new Promise((Resolve, Reject) => {
      Server.stdio[3].once("data", (Text) => Resolve(":" + String(Text).trim()));
      Server.once("exit", () => Reject(new Error("Xvfb did not start")));
    });
    const Port = await FreePort();
    const Env = { ...process.env, DISPLAY: Display };
    delete Env.WAYLAND_DISPLAY;
    Children.push(spawn("WebKitWebDriver", [`--port=${Port}`], { env: Env, stdio: "ignore" }));
    const Driver = `http://127.0.0.1:${Port}`;
    const Call = async (Method, Path, Body) => {
      const Reply = await fetch(Driver + Path, {
        method: Method, headers: { "Content-Type": "application/json" },
        body: Body && JSON.stringify(Body),
      });
      const Answer = await Reply.json();
      if (!Reply.ok) throw new Error(`${Method} ${Path}: ${JSON.stringify(Answer.value)}`);
      return Answer.value;
    };
    for (let I = 0; ; ++I) {
      try {
        if ((await Call("GET", "/status")).ready) break;
      } catch (Error) {
        if (I > 100) throw Error;
      }
      await Sleep(100);
    }
    const { sessionId } = await Call("POST", "/session", { capabilities: { alwaysMatch: {
      browserName: "MiniBrowser",
      "webkitgtk:browserOptions": { binary: Binary, args: ["--automation"] },
    } } });
    const Session = `/session/${sessionId}`;
    await Call("POST", Session + "/window/rect", { width: 1280, height: 1024 });
    // The function runs with its arguments; its value, or what its promise gives, comes back.
    const Evaluate = async (Fn, ...Args) => {
      const Result = await Call("POST", Session + "/execute/async", {
        script: `const Done = arguments[arguments.length - 1];
          Promise.resolve().then(() => (${Fn}).apply(null, Array.from(arguments).slice(0, -1)))
            .then((Value) => Done({ Value }), (Error) => Done({ Error: String(Error) }));`,
        args: Args,
      });
      if (Result.Error) throw new Error(Result.Error);
      return Result.Value;
    };
    const Actions = (Source) => Call("POST", Session + "/actions", { actions: [Source] });
    return {
      // Classic WebDriver does not carry the page's console.
      Errors: [],
      evaluate: Evaluate,
      waitForFunction: (Fn, { timeout = 30000 } = {}, ...Args) =>
        PollPage({ evaluate: Evaluate }, Fn, timeout, Args),
      Goto: (Url) => Call("POST", Session + "/url", { url: Url }),
      Reload: () => Call("POST", Session + "/refresh", {}),
      Press: async (Code) => {
        const Value = KeyValue(Code);
        await Actions({ type: "key", id: "keyboard", actions: [
          { type: "keyDown", value: Value }, { type: "keyUp", value: Value }] });
      },
      Point: async (Steps) => {
        const Moves = Steps.flatMap(([Name, X, Y]) => {
          const Move = { type: "pointerMove", x: Math.round(X), y: Math.round(Y),
            origin: "viewport", duration: 0 };
          if (Name === "Press") return [Move, { type: "pointerDown", button: 0 }];
          if (Name === "Release") return [Move, { type: "pointerUp", button: 0 }];
          return [Move];
        });
        await Actions({ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" },
          actions: Moves });
      },
      Close: async () => {
        await Call("DELETE", Session).catch(() => {});
        Stop();
      },
    };
  } catch (Error) {
    Stop();
    throw Error;
  }
}

export const Engines = [
  { Name: "Firefox ESR", Launch: LaunchFirefox },
  { Name: "WebKitGTK", Launch: LaunchWebKit },
];
