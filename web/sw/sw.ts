// Keeps the page, the core and the word list, so that after one visit the
// game plays without a network. The build writes in the files of the page,
// each with the digest of its copy, and a version taken from their contents.
const PRECACHE: { version: string; files: [string, string][] } = { version: "@VERSION@", files: [["@FILES@", ""]] };

const worker = self as unknown as ServiceWorkerGlobalScope;
const cacheName = `lexigrid-${PRECACHE.version}`;

// What the page has just fetched comes from the browser's cache, not from
// the server again; a copy there that is not this build's (another digest)
// is asked of the server, and one that still differs keeps this worker
// from installing.
function keep(cache: Cache, [file, integrity]: [string, string]): Promise<void> {
  return fetch(new Request(file, { cache: "force-cache", integrity }))
    .catch(() => fetch(new Request(file, { cache: "no-cache", integrity })))
    .then((response) => {
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      return cache.put(file, response);
    });
}

worker.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(cacheName)
      .then((cache) => Promise.all(PRECACHE.files.map((entry) => keep(cache, entry))))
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
const answered = new Set(
  [...PRECACHE.files.map(([file]) => file), ...KEPT_WHEN_FETCHED, "index.html"].map(
    (file) => new URL(file, worker.registration.scope).pathname,
  ),
);

// The kept copy first: it is the one that matches the rest of the build.
// The page is kept as its address, "./", and served so as index.html too.
worker.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== worker.location.origin) return;
  if (!answered.has(url.pathname) && !(request.mode === "navigate" && url.pathname.startsWith(scope))) return;
  const keepIt = KEPT_WHEN_FETCHED.some((name) => url.pathname.endsWith("/" + name));
  const page = url.pathname.endsWith("/index.html");
  event.respondWith(
    caches.open(cacheName).then((cache) =>
      cache
        .match(page ? new URL("./", url) : request, { ignoreSearch: true })
        .then(
          (kept) =>
            kept ??
            fetch(request).then((response) => {
              if (keepIt && response.ok) cache.put(request, response.clone()).catch(() => undefined);
              return response;
            }),
        ),
    ),
  );
});
