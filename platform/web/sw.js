"use strict";
// Keeps this build of the site for visits without a network. scripts/service_worker.py fills in
// the build's name, made from the files' content, and every file with its SHA-256.
const Build = "@BUILD@";
const Files = new Map(/* @FILES@ */);
// What the page loads to run, kept when the worker installs; the site's other files (the icons of
// an installed app, the one file) are kept once they are asked for.
const Needed = ["index.html", "page.css", "page.js", "brachistochrone.js", "brachistochrone.wasm",
  "icon.png", "manifest.webmanifest", "manifest-en.webmanifest"];
// How long a visit waits for the host's page before it opens the kept one.
const PatienceMs = 4000;
const Scope = self.registration.scope;
// One cache a build of this site, named after its folder too: another site of the same host
// keeps its own.
const Prefix = "brachistochrone " + Scope + " ";
const Current = Prefix + Build;

async function Hex(Bytes) {
  const Hash = new Uint8Array(await crypto.subtle.digest("SHA-256", Bytes));
  return Array.from(Hash, (B) => B.toString(16).padStart(2, "0")).join("");
}

// The host's file Name as this build has it, or an error: a file of another build (the host half
// way through an update) is never kept. The browser's cache answers for what the page has just
// loaded, once the host says it is unchanged, so that a first visit moves little more than the
// page itself.
async function FetchOwn(Name) {
  const Address = new URL(Name, Scope);
  Address.searchParams.set("build", Build);
  const Reply = await fetch(Address, { cache: "no-cache" });
  if (!Reply.ok) throw new Error(`${Name}: HTTP ${Reply.status}`);
  const Bytes = await Reply.arrayBuffer();
  if ((await Hex(Bytes)) !== Files.get(Name)) throw new Error(`${Name} is not of build ${Build}`);
  return new Response(Bytes, { headers: Reply.headers });
}

// Every file the page needs, or the installation fails and the next visit tries again. The new
// build takes over at once: a page asks for its own build's files, so none mixes two.
async function Install() {
  const Fetched = await Promise.all(Needed.map(async (Name) => [Name, await FetchOwn(Name)]));
  await caches.delete(Current);
  const Cache = await caches.open(Current);
  await Promise.all(Fetched.map(([Name, Kept]) => Cache.put(new URL(Name, Scope), Kept)));
  await self.skipWaiting();
}

async function Activate() {
  const Names = await caches.keys();
  await Promise.all(Names.filter((Name) => Name.startsWith(Prefix) && Name !== Current)
    .map((Name) => caches.delete(Name)));
  await self.clients.claim();
}

async function Kept(Name) {
  return (await caches.open(Current)).match(new URL(Name, Scope));
}

// A file of this build from its cache, else from the host, kept once it proves to be this build's.
async function Own(Request, Name) {
  const Found = await Kept(Name);
  if (Found) return Found;
  try {
    const Fetched = await FetchOwn(Name);
    await (await caches.open(Current)).put(new URL(Name, Scope), Fetched.clone());
    return Fetched;
  } catch {
    return fetch(Request);
  }
}

// A site taken off its host takes its worker along: once this script is gone from the host, the
// worker unregisters and drops what it kept. Asked on every visit, as a conditional request.
async function Retire() {
  const Reply = await fetch(self.location.href, { cache: "no-cache" }).catch(() => null);
  if (Reply?.status !== 404 && Reply?.status !== 410) return false;
  await self.registration.unregister();
  const Names = await caches.keys();
  await Promise.all(Names.filter((Name) => Name.startsWith(Prefix))
    .map((Name) => caches.delete(Name)));
  return true;
}

// The host's page when it answers in time, so that a reload gives a new build at once; the kept
// one without a network, or where something else answers (a portal's sign-in page, say), unless
// the site is gone from its host.
async function Visit(Request, Retired) {
  // Past the browser's cache, which would keep a page the host dates weeks back for days.
  const Online = fetch(Request, { cache: "no-cache" });
  const Fallback = Kept("index.html");
  const Late = new Promise((Resolve) => setTimeout(Resolve, PatienceMs, null));
  const Reply = await Promise.race([Online.catch(() => null), Late]);
  if (Reply && Reply.ok && new URL(Reply.url).origin === self.location.origin) return Reply;
  if (Reply && (await Retired)) return Reply;
  const Found = await Fallback;
  if (Found) return Found;
  // Nothing kept: the visit waits for the host as it would without a worker.
  return Reply ?? Online;
}

self.addEventListener("install", (Event) => Event.waitUntil(Install()));
self.addEventListener("activate", (Event) => Event.waitUntil(Activate()));
self.addEventListener("fetch", (Event) => {
  const Url = new URL(Event.request.url);
  if (Event.request.method !== "GET" || Url.origin !== self.location.origin) return;
  const Folder = new URL(Scope).pathname;
  if (!Url.pathname.startsWith(Folder)) return;
  const Name = Url.pathname.slice(Folder.length) || "index.html";
  if (!Files.has(Name)) return;
  if (Event.request.mode === "navigate" && Name === "index.html") {
    const Retired = Retire();
    Event.waitUntil(Retired);
    Event.respondWith(Visit(Event.request, Retired));
  }
  // A page of another build, newer than this worker, gets its files from the host.
  else if ((Url.searchParams.get("build") ?? Build) === Build)
    Event.respondWith(Own(Event.request, Name));
});
