"use strict";
// The page around the program: its notices, the loading of the program and its restart after Esc.
(function () {
  const Canvas = document.getElementById("screen");
  const Loading = document.getElementById("loading");
  const Ended = document.getElementById("ended");
  const Offline = document.getElementById("offline");
  // Until the program runs, the language as it reads lang, by the tag's first part in any case;
  // once it has, the document's language is the one it chose.
  const English = /^en([-_]|$)/i.test(new URLSearchParams(location.search).get("lang") || "");
  // The address as the page was opened; the program writes its problem into the address bar, and
  // a restart begins with what the page was opened with.
  const Query = location.search;
  // The one-file page carries the program inside, gzip-compressed, in base64.
  const Embedded = document.getElementById("program");
  // The site's build, as index.html names it in this script's address; the files this page loads
  // itself are asked for as that build's, so that whichever worker answers, the page is one build.
  const Build = document.currentScript?.src
    ? new URL(document.currentScript.src).searchParams.get("build") : null;
  const Stamped = (Name) => (Build ? `${Name}?build=${Build}` : Name);
  const InEnglish = () => (Started ? document.documentElement.lang === "en" : English);
  let Compiled = null; // the compiled program, kept for a restart
  let Started = false;
  let Failed = false;
  let Refused = false; // the site's Content Security Policy refused WebAssembly

  // The one file says that it is meant for the disk, in case a server's policy keeps this script
  // from running, and waits for it to show the loading notice.
  if (Embedded) {
    document.getElementById("disk").remove();
    Loading.hidden = false;
  }
  document.getElementById("turn").hidden = false;
  if (English) {
    document.documentElement.lang = "en";
    document.title = "Brachistochrone";
    Loading.textContent = "Loading the demonstration…";
    const Manifest = document.querySelector("link[rel=manifest]");
    if (Manifest) Manifest.href = Stamped("manifest-en.webmanifest");
  }
  document.addEventListener("securitypolicyviolation", (Event) => {
    if (/wasm|eval/.test(Event.blockedURI + " " + Event.violatedDirective)) Refused = true;
  });

  const Notices = {
    file: ["Откройте эту страницу с веб-сервера (адрес http:// или https://), а не как файл.",
      "Open this page from a web server (an http:// or https:// address), not as a file."],
    policy: ["Этот сайт не разрешает своим страницам запускать WebAssembly, поэтому демонстрация " +
      "не может начаться. Сообщите об этом тому, кто ведёт сайт: его политике безопасности " +
      "(Content-Security-Policy) нужно разрешение 'wasm-unsafe-eval'.",
    "This site does not let its pages run WebAssembly, so the demonstration cannot start. Tell " +
      "the keeper of the site: its Content Security Policy needs 'wasm-unsafe-eval'."],
    load: ["Не удалось загрузить программу демонстрации. Проверьте подключение к сети и обновите " +
      "страницу; если это не поможет, сообщите тому, кто ведёт сайт.",
    "The demonstration's program could not be loaded. Check the network connection and reload " +
      "the page; if that does not help, tell the keeper of the site."],
    error: ["Демонстрация остановилась из-за ошибки. Обновите страницу.",
      "The demonstration stopped because of an error. Reload the page."],
  };

  // One notice in the page's language in place of the screen; the detail goes to the console.
  function Fail(Kind, Detail) {
    console.error("brachistochrone:", Detail);
    if (Failed) return;
    Failed = true;
    const Message = document.getElementById("message");
    if (location.protocol === "file:" && !Embedded) Kind = "file";
    else if (Refused || /Content Security Policy|CSP|wasm-unsafe-eval/.test(String(Detail)))
      Kind = "policy";
    Message.textContent = Notices[Kind][InEnglish() ? 1 : 0];
    Message.hidden = false;
    Canvas.hidden = true;
    Loading.hidden = true;
    Ended.hidden = true;
    Offline.hidden = true;
  }

  // The program gzip-compressed in base64, as bytes.
  function Unpack(Base64) {
    const Packed = Uint8Array.from(atob(Base64), (C) => C.charCodeAt(0));
    return new Response(new Blob([Packed]).stream()
      .pipeThrough(new DecompressionStream("gzip"))).arrayBuffer();
  }

  // A sandboxed frame's origin is opaque: it may run the site's scripts but read none of its files,
  // so there the program comes as a script too.
  function ProgramScript() {
    return new Promise((Resolve, Reject) => {
      const Script = document.createElement("script");
      Script.src = Stamped("brachistochrone.wasm.js");
      Script.onload = () => Resolve(Unpack(window.BrachistochroneWasm));
      Script.onerror = () => Reject(new Error("brachistochrone.wasm.js did not load"));
      document.head.append(Script);
    });
  }

  // Fetched as bytes, so that any static server will do, whatever type it gives the file.
  function Program() {
    if (Embedded) return Unpack(Embedded.textContent);
    if (self.origin === "null" && location.protocol !== "file:") return ProgramScript();
    return fetch(Stamped("brachistochrone.wasm")).then((Response) => {
      if (!Response.ok) throw new Error("brachistochrone.wasm: HTTP " + Response.status);
      return Response.arrayBuffer();
    });
  }

  // Kept for visits without a network, where a browser keeps a site's files at all; in a sandboxed
  // frame even reading navigator.serviceWorker throws. Asked once the program has arrived, so that
  // the worker finds the page's files in the browser's cache and does not fetch them again.
  function KeepOffline() {
    if (Embedded || location.protocol === "file:" || !("serviceWorker" in navigator)) return;
    const NotKept = (Error) => console.info("brachistochrone: not kept for offline use:", Error);
    try {
      // A worker that fails to install (a file of the site missing, say) keeps nothing; the page
      // runs from the network all the same.
      // A page the worker already answered looks for a new build at once, for the next reload.
      const Earlier = navigator.serviceWorker.controller;
      navigator.serviceWorker.register("sw.js").then((Registration) => {
        if (Earlier) Registration.update().catch(NotKept);
        const Installing = Registration.installing;
        Installing?.addEventListener("statechange", () => {
          if (Installing.state === "redundant" && !Registration.active)
            NotKept(new Error("the site's files could not all be fetched"));
        });
      }).catch(NotKept);
    } catch (Error) {
      NotKept(Error);
    }
  }

  function Compile() {
    if (Compiled) return Promise.resolve(Compiled);
    return Program()
      .then((Bytes) => WebAssembly.compile(Bytes))
      .then((Program) => {
        KeepOffline();
        return (Compiled = Program);
      });
  }

  function Start(Restarted) {
    Started = true;
    Brachistochrone({
      restarted: Restarted,
      query: Query,
      onEnd: OnEnd,
      onAbort: (What) => Fail("error", What),
      instantiateWasm(Imports, Receive) {
        Compile()
          .then((Program) => WebAssembly.instantiate(Program, Imports))
          .then((Instance) => Receive(Instance, Compiled))
          .catch((Error) => Fail("load", Error));
        return {};
      },
    }).catch((Error) => Fail("error", Error));
  }

  // The one file as the site's worker keeps it, saved from memory: the browser's own download of
  // the link would go past the worker, failing without a network and fetching it again with one.
  let SavedAddress = null;
  Offline.addEventListener("click", (Event) => {
    Event.preventDefault();
    fetch(Offline.href)
      .then((Reply) => {
        if (!Reply.ok) throw new Error(`${Offline.href}: HTTP ${Reply.status}`);
        return Reply.blob();
      })
      .then((File) => {
        if (SavedAddress) URL.revokeObjectURL(SavedAddress);
        SavedAddress = URL.createObjectURL(File);
        const Link = document.createElement("a");
        Link.href = SavedAddress;
        Link.download = "brachistochrone.html";
        Link.click();
      })
      .catch((Error) => {
        console.error("brachistochrone: the one file could not be saved:", Error);
        // The link stays, to be tried again; the first time it needs the network.
        Offline.textContent = InEnglish()
          ? "The file could not be downloaded: the first time it needs the network. Click to " +
            "try again."
          : "Файл не удалось скачать: в первый раз для этого нужна сеть. Щёлкните, чтобы " +
            "попробовать снова.";
        document.getElementById("spoken").textContent = Offline.textContent;
      });
  });

  const Modifiers = ["Shift", "Control", "Alt", "Meta", "AltGraph", "CapsLock", "NumLock"];
  // The next key or click, not a shortcut or a held key, starts the program again; the press on
  // the [Esc] legend that ended it is still on its way to the window and is not that click. Tab
  // then moves the keyboard on as anywhere else, out of a frame to the page around it.
  function OnEnd() {
    const EndedAt = performance.now();
    Ended.textContent = InEnglish()
      ? "The program has ended. Press any key or click to start again."
      : "Программа завершена. Нажмите любую клавишу или щёлкните, чтобы начать сначала.";
    Ended.hidden = false;
    // The hosted site offers itself as one file; that file is already the one, and a page in a
    // frame leaves the keyboard's next stop to the page around it.
    Offline.textContent = InEnglish()
      ? "Download the demonstration as one file, to use without a network"
      : "Скачать демонстрацию одним файлом, для работы без сети";
    Offline.hidden = Boolean(Embedded) || location.protocol === "file:" || window.top !== window;
    document.getElementById("spoken").textContent = Ended.textContent;
    const Again = function (Event) {
      if (Event.timeStamp <= EndedAt) return;
      if (Event.target instanceof Element && Event.target.closest("#offline")) return;
      if (Event.type === "keydown" && (Event.repeat || Event.ctrlKey || Event.metaKey ||
                                       Event.altKey || Event.key === "Tab" ||
                                       Modifiers.includes(Event.key)))
        return;
      Event.preventDefault();
      removeEventListener("keydown", Again);
      removeEventListener("pointerdown", Again);
      Ended.hidden = true;
      Offline.hidden = true;
      Start(true);
    };
    addEventListener("keydown", Again);
    addEventListener("pointerdown", Again);
  }

  if (typeof Brachistochrone !== "function") {
    Fail("load", new Error("brachistochrone.js did not load"));
    return;
  }
  Start(false);
})();
