// The service worker keeps the page for offline play. A newer build, found
// at a visit, takes over the kept copies at once; the player is told that a
// new version is ready and gets it at the next reload.
export function keepOfflineAndWatchForUpdates(notice: HTMLElement): void {
  if (!("serviceWorker" in navigator)) return;
  const container = navigator.serviceWorker;
  // On a first visit a worker takes over too: that is no new version.
  let controlled = container.controller !== null;
  container.addEventListener("controllerchange", () => {
    if (controlled) notice.hidden = false;
    controlled = true;
  });
  notice.querySelector("button")?.addEventListener("click", () => location.reload());
  container
    .register("sw.js")
    .then((registration) => registration.update())
    .catch(() => {});
}
