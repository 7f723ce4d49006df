// The game's service worker: keeps the game's files and each photograph once shown, for starts without a network.
// The build fills in the two versions and the shell's files (ServiceWorker.cmake); a new build is a new
// worker, which fills its own caches, takes over at once and drops the older ones.
'use strict';

const SHELL = 'plinketo-shell-@SHELL_VERSION@';
const PHOTOS = 'plinketo-photos-@PHOTOS_VERSION@';  // changes only with the photographs themselves
const SHELL_FILES = [@SHELL_FILES@];
const PHOTO_FOLDER = 'assets/StreamingAssets/';

const scope = new URL(self.registration.scope);
const inScope = (url) => url.origin === scope.origin && url.pathname.startsWith(scope.pathname);
const isPhoto = (url) => inScope(url) && url.pathname.startsWith(scope.pathname + PHOTO_FOLDER);
const page = new URL('index.html', scope).href;

self.addEventListener('install', (event) => {
  // 'reload': the files of this build from the server, never an older copy from the HTTP cache.
  event.waitUntil(caches.open(SHELL)
    .then((cache) => cache.addAll(SHELL_FILES.map((file) => new Request(file, {cache: 'reload'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('plinketo-') && name !== SHELL && name !== PHOTOS)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));  // the page that installed it keeps its photographs from now on
});

// Only a photograph is kept: a network that answers everything with its own page (a hotel's
// sign-in, HTTP 200, text/html) would otherwise be served in the photographs' place ever after.
// The body is read to check that it came whole, and is kept without the address's query.
function keepable(response) {
  const type = response.headers.get('Content-Type') || '';
  const length = Number(response.headers.get('Content-Length'));
  if (!response.ok || response.redirected || response.type !== 'basic' || !type.startsWith('image/') ||
      !(length > 0)) {
    return Promise.resolve(null);
  }
  return response.clone().arrayBuffer().then((body) => (body.byteLength === length ? body : null), () => null);
}

const withoutQuery = (request) => {
  const url = new URL(request.url);
  url.search = '';
  return url.href;
};

// A photograph from the cache, else from the network, kept when it is one and came whole.
function photo(request) {
  return caches.open(PHOTOS).then((cache) => cache.match(request, {ignoreSearch: true}).then((kept) => kept ||
    fetch(request).then((response) => keepable(response).then((body) => {
      if (body) {
        const headers = {'Content-Type': response.headers.get('Content-Type'), 'Content-Length': String(body.byteLength)};
        return cache.put(withoutQuery(request), new Response(body, {headers})).catch(() => null).then(() => response);
      }
      return response;
    }))));
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (!inScope(url)) return;
  if (isPhoto(url)) {
    event.respondWith(photo(request));
    return;
  }
  // The page itself, whatever its query (?lang=fr), is the one of this build.
  const wanted = request.mode === 'navigate' && (url.pathname === scope.pathname || url.href.split('?')[0] === page)
    ? page : request;
  event.respondWith(caches.match(wanted, {cacheName: SHELL, ignoreSearch: true})
    .then((kept) => kept || fetch(request)));
});

// Photographs the page fetched before this worker took it over, fetched again to be kept.
self.addEventListener('message', (event) => {
  const urls = (event.data && Array.isArray(event.data.keep) ? event.data.keep : [])
    .map((address) => new URL(address, scope))
    .filter(isPhoto);
  if (!urls.length) return;
  event.waitUntil(Promise.all(urls.map((url) => photo(new Request(url.href)).catch(() => null))));
});
