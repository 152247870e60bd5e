"use strict";
// Keeps this build of the site for visits without a network. scripts/web.sh fills in the build's
// name, made from the files' content, and every file with its SHA-256.
const Build = "@BUILD@";
const Files = new Map(/* @FILES@ */);
const Scope = self.registration.scope;
// One cache a build of this site, named after its folder too: another site of the same host
// keeps its own.
const Prefix = "brachistochrone " + Scope + " ";
const Current = Prefix + Build;

async function Hex(Bytes) {
  const Hash = new Uint8Array(await crypto.subtle.digest("SHA-256", Bytes));
  return Array.from(Hash, (B) => B.toString(16).padStart(2, "0")).join("");
}

// Every file of this build, or the installation fails and the next visit tries again: a file
// that is not this build's (the host half way through an update) is never kept.
async function Install() {
  const Fetched = await Promise.all([...Files].map(async ([Name, Hash]) => {
    const Reply = await fetch(new URL(Name, Scope), { cache: "no-store" });
    if (!Reply.ok) throw new Error(`${Name}: HTTP ${Reply.status}`);
    const Bytes = await Reply.arrayBuffer();
    if ((await Hex(Bytes)) !== Hash) throw new Error(`${Name} is not of build ${Build}`);
    return [Name, new Response(Bytes, { headers: Reply.headers })];
  }));
  await caches.delete(Current);
  const Cache = await caches.open(Current);
  await Promise.all(Fetched.map(([Name, Kept]) => Cache.put(new URL(Name, Scope), Kept)));
}

// A new build takes over only once no page of the old one is open, so a page never mixes the two.
async function Activate() {
  const Names = await caches.keys();
  await Promise.all(Names.filter((Name) => Name.startsWith(Prefix) && Name !== Current)
    .map((Name) => caches.delete(Name)));
}

// The site's own files from this build's cache; anything else goes to the network as always.
async function Answer(Request, Name) {
  const Cache = await caches.open(Current);
  return (await Cache.match(new URL(Name, Scope))) || fetch(Request);
}

self.addEventListener("install", (Event) => Event.waitUntil(Install()));
self.addEventListener("activate", (Event) => Event.waitUntil(Activate()));
self.addEventListener("fetch", (Event) => {
  const Url = new URL(Event.request.url);
  if (Event.request.method !== "GET" || Url.origin !== self.location.origin) return;
  const Folder = new URL(Scope).pathname;
  if (!Url.pathname.startsWith(Folder)) return;
  const Name = Url.pathname.slice(Folder.length) || "index.html";
  if (Files.has(Name)) Event.respondWith(Answer(Event.request, Name));
});
