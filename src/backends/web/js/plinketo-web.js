// The game's JavaScript layer in the page (emitted before the module's own code, in its scope):
// canvas drawing of the engine's frames, pictures, fonts, pointers, storage, reminders, page events.
var PLK = (function () {
  'use strict';
  const ASSETS = Module['assets'] || 'assets';
  const FAMILY = 'PlinketoSans';
  const PREFS_PREFIX = 'plinketo:';
  const MAX_PIXEL_RATIO = 2;  // sharper costs more than a phone's canvas can draw at 60 frames a second
  const GAME_SHAPE = 9 / 16;  // the game's own portrait shape, kept on wide windows
  const WIDEST_FILLED = 3 / 4;  // up to a tablet in portrait, the game fills the window
  const WORDS = 26;  // a CanvasCommand (CanvasRenderer.h), in 32-bit words
  const TINTS_PER_TEXTURE = 16;

  const web = {};
  let canvas = null;
  let ctx = null;
  let measurer = null;
  let running = false;
  let redraw = false;
  const textures = new Map();  // handle → {image, width, height, tints, gone}
  const metrics = [null, null];  // regular, bold: {ascent, line} at 100 px
  const decoder = new TextDecoder();

  function warn(what, error) { console.warn('plinketo: ' + what + (error ? ': ' + (error.message || error) : '')); }

  // Moments of the start on the page's performance timeline, for the start-up figures (web/perf.mjs).
  function mark(name) {
    if (typeof performance !== 'undefined' && performance.mark) performance.mark('plinketo-' + name);
  }

  function makeCanvas(width, height) {
    if (typeof OffscreenCanvas !== 'undefined') return new OffscreenCanvas(width, height);
    const c = document.createElement('canvas');
    c.width = width;
    c.height = height;
    return c;
  }

  // --- Before the game starts: the address's flags, fonts, the package's list, the saved folder ----

  // ?lang=fr&debug&seed=3 → --lang fr --debug --seed 3
  function flagsOf(query) {
    const flags = [];
    new URLSearchParams(query).forEach(function (value, key) {
      flags.push('--' + key);
      if (value !== '') flags.push(value);
    });
    return flags;
  }
  if (!Module['arguments'] && typeof location !== 'undefined') Module['arguments'] = flagsOf(location.search);

  // Started at once, so they load while the WebAssembly compiles.
  const fontsLoaded = Promise.all([
    new FontFace(FAMILY, 'url(' + ASSETS + '/fonts/DejaVuSans.ttf)', {weight: '400'}).load(),
    new FontFace(FAMILY, 'url(' + ASSETS + '/fonts/DejaVuSans-Bold.ttf)', {weight: '700'}).load(),
  ]).then(function (faces) { faces.forEach(function (face) { document.fonts.add(face); }); });
  const manifestLoaded = fetch(ASSETS + '/manifest.txt').then(function (r) {
    if (!r.ok) throw new Error('HTTP ' + r.status);
    return r.text();
  });

  function waitFor(name, promise, done) {
    addRunDependency(name);
    promise.then(done, function (error) { warn(name + ' failed', error); }).finally(function () {
      removeRunDependency(name);
    });
  }

  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    FS.mkdir('/persist');
    FS.mount(IDBFS, {}, '/persist');
    addRunDependency('plinketo-storage');
    FS.syncfs(true, function (error) {
      // Without IndexedDB (some private windows) the game still runs; progress lasts as long as the page.
      if (error) warn('the saved folder cannot be read', error);
      removeRunDependency('plinketo-storage');
    });
    waitFor('plinketo-fonts', fontsLoaded, measureLines);
    waitFor('plinketo-manifest', manifestLoaded, function (text) {
      FS.mkdir('/package');
      FS.writeFile('/package/manifest.txt', text);
    });
  });

  Module['onRuntimeInitialized'] = function () {
    mark('runtime');
    attach(Module['canvas'] || document.getElementById('game'));
  };

  // --- Canvas and page -------------------------------------------------------------------------

  function fit() {
    const vw = window.innerWidth, vh = window.innerHeight;
    const width = vw / vh > WIDEST_FILLED ? Math.round(vh * GAME_SHAPE) : vw;
    canvas.style.width = width + 'px';
    canvas.style.height = vh + 'px';
    const ratio = Math.min(window.devicePixelRatio || 1, MAX_PIXEL_RATIO);
    const w = Math.max(1, Math.round(width * ratio)), h = Math.max(1, Math.round(vh * ratio));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
      redraw = true;
    }
  }

  // Page pixels to canvas pixels.
  function toCanvas(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * canvas.width / r.width, (e.clientY - r.top) * canvas.height / r.height];
  }

  // One pointer per finger: the browser's pointerId, renumbered to the smallest free number.
  const pointers = new Map();
  function pointer(type, e) {
    const p = toCanvas(e);
    _plk_pointer(type, pointers.get(e.pointerId), p[0], p[1]);
  }
  function attachPointers() {
    canvas.addEventListener('pointerdown', function (e) {
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      e.preventDefault();
      if (pointers.has(e.pointerId)) return;
      let id = 0;
      const used = new Set(pointers.values());
      while (used.has(id)) ++id;
      pointers.set(e.pointerId, id);
      try { canvas.setPointerCapture(e.pointerId); } catch (ignored) { /* an ended pointer */ }
      pointer(0, e);
    });
    canvas.addEventListener('pointermove', function (e) {
      if (pointers.has(e.pointerId)) pointer(1, e);
    });
    function end(type) {
      return function (e) {
        if (!pointers.has(e.pointerId)) return;
        pointer(type, e);
        pointers.delete(e.pointerId);
        if (type === 2) gesture();
      };
    }
    canvas.addEventListener('pointerup', end(2));
    canvas.addEventListener('pointercancel', end(3));
    canvas.addEventListener('lostpointercapture', end(3));
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    // No scrolling, zooming or pull-to-refresh over the game.
    document.addEventListener('touchmove', function (e) { e.preventDefault(); }, {passive: false});
    document.addEventListener('gesturestart', function (e) { e.preventDefault(); });
  }

  function attach(element) {
    canvas = element;
    ctx = canvas.getContext('2d', {alpha: false});
    fit();
    window.addEventListener('resize', fit);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', fit);
    attachPointers();
    // Out of sight, the game stops as on a phone, and saves: the browser may end a hidden or frozen
    // page without another event. The save goes on to IndexedDB at once, while the page still runs.
    function away(hidden) {
      _plk_visibility(hidden ? 1 : 0);
      if (hidden) web.syncStorage();
    }
    document.addEventListener('visibilitychange', function () { away(document.hidden); });
    document.addEventListener('freeze', function () { away(true); });
    document.addEventListener('resume', function () { away(document.hidden); });
    window.addEventListener('pagehide', function () { away(true); });
    window.addEventListener('pageshow', function (e) { if (e.persisted) away(document.hidden); });
    running = true;
  }

  // --- Drawing ---------------------------------------------------------------------------------

  function css(r, g, b) {
    return 'rgb(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ')';
  }

  // The canvas cannot multiply a picture by a colour as it draws: a tinted copy is made once and kept.
  function tinted(t, r, g, b) {
    if (r >= 0.998 && g >= 0.998 && b >= 0.998) return t.image;
    const key = (Math.round(r * 255) << 16) | (Math.round(g * 255) << 8) | Math.round(b * 255);
    if (!t.tints) t.tints = new Map();
    let copy = t.tints.get(key);
    if (copy) return copy;
    copy = makeCanvas(t.width, t.height);
    const c = copy.getContext('2d');
    c.drawImage(t.image, 0, 0);
    c.globalCompositeOperation = 'multiply';
    c.fillStyle = css(r, g, b);
    c.fillRect(0, 0, t.width, t.height);
    c.globalCompositeOperation = 'destination-in';  // the picture's own transparency back
    c.drawImage(t.image, 0, 0);
    if (t.tints.size >= TINTS_PER_TEXTURE) t.tints.delete(t.tints.keys().next().value);
    t.tints.set(key, copy);
    return copy;
  }

  web.draw = function (commands, count, text, textLength) {
    if (web.firstFrameMs === null) {
      web.firstFrameMs = performance.now();
      mark('first-frame');
      const status = document.getElementById('status');
      if (status) status.hidden = true;
      setTimeout(keepForOffline, 0);  // not before: the first start's downloads go to the first frame
    }
    const f = HEAPF32, n = HEAP32;
    const bytes = HEAPU8.subarray(text, text + textLength);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    let clipOn = false, cx = 0, cy = 0, cw = 0, ch = 0, font = '';
    for (let k = 0; k < count; ++k) {
      const o = (commands >> 2) + k * WORDS;
      if (n[o + 2]) {
        const x = f[o + 22], y = f[o + 23], w = f[o + 24], h = f[o + 25];
        if (!clipOn || x !== cx || y !== cy || w !== cw || h !== ch) {
          if (clipOn) ctx.restore();
          ctx.save();
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.beginPath();
          ctx.rect(x, y, w, h);
          ctx.clip();
          clipOn = true;
          cx = x; cy = y; cw = w; ch = h;
          font = '';
        }
      } else if (clipOn) {
        ctx.restore();
        clipOn = false;
        font = '';
      }
      const r = f[o + 3], g = f[o + 4], b = f[o + 5];
      ctx.globalAlpha = f[o + 6];
      ctx.setTransform(f[o + 7], f[o + 8], f[o + 9], f[o + 10], f[o + 11], f[o + 12]);
      if (n[o] === 0) {
        const handle = n[o + 1];
        if (handle === 0) {
          ctx.fillStyle = css(r, g, b);
          ctx.fillRect(0, 0, 1, 1);
          continue;
        }
        const t = textures.get(handle);
        if (!t || !t.image) continue;  // still on its way
        const u0 = f[o + 13], v0 = f[o + 14], u1 = f[o + 15], v1 = f[o + 16];
        const sw = (u1 - u0) * t.width, sh = (v1 - v0) * t.height;
        if (sw <= 0 || sh <= 0) continue;
        ctx.drawImage(tinted(t, r, g, b), u0 * t.width, v0 * t.height, sw, sh, 0, 0, 1, 1);
      } else {
        const size = f[o + 17], bold = n[o + 18], offset = n[o + 19], length = n[o + 20], box = f[o + 21];
        const wanted = (bold ? 'bold ' : '') + size + 'px ' + FAMILY;
        if (wanted !== font) {
          ctx.font = wanted;
          font = wanted;
        }
        ctx.fillStyle = css(r, g, b);
        const m = metrics[bold ? 1 : 0];
        // The glyphs' full height (ascent and descent) sits in the middle of the line box.
        const baseline = (box - m.line * size / 100) / 2 + m.ascent * size / 100;
        ctx.fillText(decoder.decode(bytes.subarray(offset, offset + length)), 0, baseline);
      }
    }
    if (clipOn) ctx.restore();
  };
  web.firstFrameMs = null;

  web.canvasSize = function (width, height) {
    HEAP32[width >> 2] = canvas ? canvas.width : 0;
    HEAP32[height >> 2] = canvas ? canvas.height : 0;
  };

  web.takeRedraw = function () {
    const wanted = redraw;
    redraw = false;
    return wanted ? 1 : 0;
  };

  // --- Pictures --------------------------------------------------------------------------------

  web.texturePixels = function (handle, width, height, rgba) {
    const image = makeCanvas(width, height);
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4).slice();
    image.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
    textures.set(handle, {image: image, width: width, height: height, tints: null, gone: false});
  };

  // Fetched and decoded by the browser the first time it is drawn; drawn once it is there.
  web.textureUrl = function (handle, url) {
    const t = {image: null, width: 0, height: 0, tints: null, gone: false};
    textures.set(handle, t);
    fetch(url)
      .then(function (r) {
        if (!r.ok) throw new Error('HTTP ' + r.status);
        return r.arrayBuffer();
      })
      .then(function (buffer) {
        const problem = pictureProblem(new Uint8Array(buffer));
        if (problem) throw new Error(problem);
        return createImageBitmap(new Blob([buffer]));
      })
      .then(function (image) {
        if (t.gone) {
          image.close();
          return;
        }
        t.image = image;
        t.width = image.width;
        t.height = image.height;
        redraw = true;
      })
      .catch(function (error) { warn('cannot show ' + url, error); });
  };

  web.textureRelease = function (handle) {
    const t = textures.get(handle);
    if (!t) return;
    t.gone = true;
    if (t.image && t.image.close) t.image.close();
    textures.delete(handle);
  };

  // The game's limit on a picture's pixels (MAX_PICTURE_PIXELS in codecs/PictureLimits.h): a small
  // file that claims to be huge is refused from its header, before the browser decodes it.
  const MAX_PICTURE_PIXELS = 4 * 1024 * 1024;

  // A JPEG's or PNG's size from its header; null when it is neither (or the header is cut short).
  function pictureSize(bytes) {
    const at16 = function (i) { return (bytes[i] << 8) | bytes[i + 1]; };
    const at32 = function (i) { return ((bytes[i] << 24) >>> 0) + (bytes[i + 1] << 16) + (bytes[i + 2] << 8) + bytes[i + 3]; };
    if (bytes.length >= 24 && bytes[0] === 0x89 && bytes[1] === 0x50 && bytes[2] === 0x4E && bytes[3] === 0x47 &&
        bytes[12] === 0x49 && bytes[13] === 0x48 && bytes[14] === 0x44 && bytes[15] === 0x52) {
      return {width: at32(16), height: at32(20)};
    }
    if (bytes.length < 4 || bytes[0] !== 0xFF || bytes[1] !== 0xD8) return null;
    let i = 2;
    while (i + 3 < bytes.length) {
      if (bytes[i] !== 0xFF) return null;
      const marker = bytes[i + 1];
      if (marker === 0xFF) {  // fill byte
        ++i;
        continue;
      }
      if (marker === 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length of their own
        i += 2;
        continue;
      }
      // Frame headers: every SOFn but DHT (C4), JPG (C8) and DAC (CC).
      if (marker >= 0xC0 && marker <= 0xCF && marker !== 0xC4 && marker !== 0xC8 && marker !== 0xCC) {
        return i + 8 < bytes.length ? {width: at16(i + 7), height: at16(i + 5)} : null;
      }
      if (marker === 0xDA || marker === 0xD9) return null;  // the scan, or the end, before any frame
      i += 2 + at16(i + 2);
    }
    return null;
  }

  // Why these bytes are not a picture the game takes; empty when they are.
  function pictureProblem(bytes) {
    const size = pictureSize(bytes);
    if (!size) return 'not a JPEG or PNG whose size can be read (' + bytes.length + ' bytes)';
    if (size.width <= 0 || size.height <= 0) return 'a picture of ' + size.width + ' x ' + size.height + ' has no pixels';
    if (size.width * size.height > MAX_PICTURE_PIXELS) {
      return 'a picture of ' + size.width + ' x ' + size.height + ' is larger than ' +
        MAX_PICTURE_PIXELS / (1024 * 1024) + ' megapixels';
    }
    return '';
  }

  // Straight (not premultiplied) pixels, as the engine's bitmaps hold them.
  function decodePixels(buffer) {
    const problem = pictureProblem(new Uint8Array(buffer));
    if (problem) return Promise.reject(new Error(problem));
    return createImageBitmap(new Blob([buffer]), {premultiplyAlpha: 'none', colorSpaceConversion: 'none'})
      .then(function (image) {
        const c = makeCanvas(image.width, image.height).getContext('2d', {willReadFrequently: true});
        c.drawImage(image, 0, 0);
        image.close();
        return c.getImageData(0, 0, c.canvas.width, c.canvas.height);
      });
  }

  // A copy in the game's memory, which the game frees; 0 when its memory has no room.
  function copyIn(data) {
    const at = _malloc(Math.max(1, data.length));
    if (!at) return 0;
    HEAPU8.set(data, at);
    return at;
  }

  // The game takes over both buffers, whatever it makes of them; a failure the game reports itself.
  function fetchDone(request, at, length, pixelsAt, pixels) {
    try {
      _plk_fetch_done(request, at, length, at ? 1 : 0, pixelsAt, pixels ? pixels.width : 0, pixels ? pixels.height : 0);
    } catch (error) {
      warn('the game did not take in a fetched file', error);
    }
  }

  web.fetch = function (request, url, decode) {
    fetch(url)
      .then(function (r) {
        if (!r.ok) throw new Error('HTTP ' + r.status);
        return r.arrayBuffer();
      })
      .then(function (buffer) {
        const decoded = decode ? decodePixels(buffer).catch(function (error) {
          warn('the browser cannot decode ' + url, error);
          return null;
        }) : Promise.resolve(null);
        return decoded.then(function (pixels) {
          fetchedUnkept(url);
          const bytes = new Uint8Array(buffer);
          const at = copyIn(bytes);
          const pixelsAt = pixels ? copyIn(pixels.data) : 0;
          if (!at || (pixels && !pixelsAt)) {
            if (pixelsAt) _free(pixelsAt);
            if (at) _free(at);
            warn('no memory left for ' + url + ' (' + bytes.length + ' bytes)');
            fetchDone(request, 0, 0, 0, null);
            return;
          }
          fetchDone(request, at, bytes.length, pixelsAt, pixels);
        });
      })
      .catch(function (error) {
        warn('cannot fetch ' + url, error);
        fetchDone(request, 0, 0, 0, null);
      });
  };

  // --- Text ------------------------------------------------------------------------------------

  function measureLines() {
    measurer = document.createElement('canvas').getContext('2d');
    [0, 1].forEach(function (bold) {
      measurer.font = (bold ? 'bold ' : '') + '100px ' + FAMILY;
      const m = measurer.measureText('Hg');
      const ascent = m.fontBoundingBoxAscent, descent = m.fontBoundingBoxDescent;
      // Older browsers give no font box: DejaVu Sans's own ascent and descent.
      metrics[bold] = ascent > 0 ? {ascent: ascent, line: ascent + descent} : {ascent: 92.8, line: 116.4};
    });
  }

  web.measure = function (text, bold) {
    if (!measurer) measureLines();
    measurer.font = (bold ? 'bold ' : '') + '100px ' + FAMILY;
    return measurer.measureText(text).width;
  };

  web.lineHeight = function (bold) {
    if (!metrics[bold ? 1 : 0]) measureLines();
    return metrics[bold ? 1 : 0].line;
  };

  // --- Storage ---------------------------------------------------------------------------------

  let syncing = false, syncAgain = false;
  web.syncStorage = function () {
    if (!running) return;
    if (syncing) {
      syncAgain = true;  // what changes meanwhile goes in the next one
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) warn('progress not written to the browser\'s storage', error);
      if (syncAgain) {
        syncAgain = false;
        web.syncStorage();
      }
    });
  };

  web.prefsAll = function () {
    let lines = '';
    try {
      for (let i = 0; i < localStorage.length; ++i) {
        const key = localStorage.key(i);
        if (key && key.indexOf(PREFS_PREFIX) === 0)
          lines += key.slice(PREFS_PREFIX.length) + '=' + localStorage.getItem(key) + '\n';
      }
    } catch (error) {
      warn('no preferences in this window', error);
    }
    return lines;
  };

  let prefsRefused = false;
  web.prefsSet = function (key, value) {
    try {
      localStorage.setItem(PREFS_PREFIX + key, String(value));
    } catch (error) {
      if (!prefsRefused) warn('preferences not kept', error);
      prefsRefused = true;
    }
  };

  // --- The device --------------------------------------------------------------------------------

  web.languages = function () {
    const list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'];
    return list.join('\n');
  };

  web.pageHidden = function () { return typeof document !== 'undefined' && document.hidden ? 1 : 0; };

  web.vibrate = function (milliseconds) {
    if (typeof navigator.vibrate !== 'function') return 0;
    navigator.vibrate(milliseconds);  // false only while the page has had no touch yet
    return 1;
  };

  web.open = function (url) {
    if (/^mailto:/i.test(url)) {
      window.location.href = url;  // the mail program, without an empty tab
      return 1;
    }
    const opened = window.open(url, '_blank');
    if (!opened) return 0;
    opened.opener = null;
    return 1;
  };

  // --- Reminders -------------------------------------------------------------------------------

  const timers = new Map();  // id → timer
  const shown = [];
  let askOnTouch = false;

  function gesture() {
    if (!askOnTouch || typeof Notification === 'undefined') return;
    askOnTouch = false;
    if (Notification.permission === 'default') Notification.requestPermission().catch(function () {});
  }

  web.notify = function (id, delaySeconds, title, body, silent) {
    if (timers.has(id)) clearTimeout(timers.get(id));
    if (typeof Notification === 'undefined') return;
    if (Notification.permission === 'default') askOnTouch = true;
    const delay = Math.min(Math.max(0, delaySeconds * 1000), 2147483647);  // [ms] what a timer takes
    timers.set(id, setTimeout(function () {
      timers.delete(id);
      if (!document.hidden || Notification.permission !== 'granted') return;
      try {
        shown.push(new Notification(title, {body: body, tag: 'plinketo-' + id, silent: !!silent}));
      } catch (error) {
        warn('reminder not shown', error);  // phones show them only through a service worker
      }
    }, delay));
  };

  web.notifyCancelAll = function () {
    timers.forEach(function (timer) { clearTimeout(timer); });
    timers.clear();
    while (shown.length) shown.pop().close();
  };

  // --- Offline: the service worker of page/sw.js keeps the game and the photographs seen ----------

  // Photographs fetched before a service worker looks after the page, for it to keep once it does.
  const unkept = [];
  let workerComing = typeof navigator !== 'undefined' && !!navigator.serviceWorker && !navigator.serviceWorker.controller;
  function fetchedUnkept(url) {
    if (workerComing) unkept.push(new URL(url, document.baseURI).href);
  }

  // A page may give createPlinketo another worker's address as serviceWorker, or false for none.
  function keepForOffline() {
    const workers = navigator.serviceWorker;
    // None on a page served over plain http from another machine than this one; the game runs all the same.
    if (!workers || Module['serviceWorker'] === false) {
      workerComing = false;
      return;
    }
    workers.addEventListener('controllerchange', function () {
      workerComing = false;
      if (unkept.length && workers.controller) workers.controller.postMessage({keep: unkept.splice(0)});
    });
    workers.register(Module['serviceWorker'] || 'sw.js').catch(function (error) {
      workerComing = false;
      unkept.length = 0;
      warn('the game cannot be kept for offline play', error);
    });
  }

  // --- For tests and support: window.plinketo ----------------------------------------------------

  function withString(text, call) {
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    if (!at) throw new Error('no memory left for ' + size + ' bytes');
    stringToUTF8(text, at, size);
    try {
      return call(at);
    } finally {
      _free(at);
    }
  }

  if (typeof window !== 'undefined') {
    window.plinketo = {
      // Page time [ms] when the first frame was drawn; null before.
      get firstFrameMs() { return web.firstFrameMs; },
      get running() { return running; },
      // Frames, drawn frames, commands of the last drawn frame, fingers down, canvas size, the roots.
      state: function () { return running ? JSON.parse(UTF8ToString(_plk_debug_state())) : null; },
      // A node by path ("RGPD/Card/Relevant"): shown or not, its centre in page pixels, its text, its picture.
      node: function (path) {
        if (!running) return null;
        const node = JSON.parse(withString(path, function (at) { return UTF8ToString(_plk_debug_node(at)); }));
        if (node.found) {
          const r = canvas.getBoundingClientRect();
          node.pageX = r.left + node.x * r.width / canvas.width;
          node.pageY = r.top + node.y * r.height / canvas.height;
        }
        return node;
      },
      textures: function () { return textures.size; },
      reminders: function () { return timers.size; },  // pending, while the page is out of sight
    };
  }

  return web;
})();
