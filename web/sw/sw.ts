// Keeps the page, the core and the word list, so that after one visit the
// game plays without a network. The build writes in the files of the page
// and a version taken from their contents.
const PRECACHE: { version: string; files: string[] } = { version: "@VERSION@", files: ["@FILES@"] };

const worker = self as unknown as ServiceWorkerGlobalScope;
const cacheName = `lexigrid-${PRECACHE.version}`;

worker.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(cacheName)
      // Asked of the server every time (an unchanged file costs a 304):
      // a copy from the browser's own cache may be older than this build.
      .then((cache) => cache.addAll(PRECACHE.files.map((file) => new Request(file, { cache: "no-cache" }))))
      .then(() => worker.skipWaiting()),
  );
});

worker.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
      .then(() => worker.clients.claim()),
  );
});

// Files kept once first fetched, not at install: too large for every first visit.
const KEPT_WHEN_FETCHED = ["General.def", "Schedule.txt"];

// The files this worker answers for, as paths: the rest (a favicon.ico
// the browser asks for on its own, say) it leaves to the browser, so that a
// request it would only pass on cannot fail in its hands.
const scope = new URL(worker.registration.scope).pathname;
const answered = new Set([...PRECACHE.files, ...KEPT_WHEN_FETCHED].map((file) => new URL(file, worker.registration.scope).pathname));

// The kept copy first: it is the one that matches the rest of the build.
worker.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== worker.location.origin) return;
  if (!answered.has(url.pathname) && !(request.mode === "navigate" && url.pathname.startsWith(scope))) return;
  const keep = KEPT_WHEN_FETCHED.some((name) => url.pathname.endsWith("/" + name));
  event.respondWith(
    caches.open(cacheName).then((cache) =>
      cache.match(request, { ignoreSearch: true }).then(
        (kept) =>
          kept ??
          fetch(request).then((response) => {
            if (keep && response.ok) cache.put(request, response.clone()).catch(() => undefined);
            return response;
          }),
      ),
    ),
  );
});
