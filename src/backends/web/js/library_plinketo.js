// The plk_js_* calls of WebBridge.h, as the WebAssembly imports them: each hands over to the page's
// layer in plinketo-web.js (PLK), turning C strings into JavaScript ones and back.
mergeInto(LibraryManager.library, {
  plk_js_canvas_size: function (width, height) { PLK.canvasSize(width, height); },
  plk_js_draw: function (commands, count, text, textLength) { PLK.draw(commands, count, text, textLength); },
  plk_js_texture_pixels: function (handle, width, height, rgba) { PLK.texturePixels(handle, width, height, rgba); },
  plk_js_texture_url: function (handle, url) { PLK.textureUrl(handle, UTF8ToString(url)); },
  plk_js_texture_release: function (handle) { PLK.textureRelease(handle); },
  plk_js_take_redraw: function () { return PLK.takeRedraw(); },

  plk_js_measure: function (text, bold) { return PLK.measure(UTF8ToString(text), bold); },
  plk_js_line_height: function (bold) { return PLK.lineHeight(bold); },

  plk_js_fetch: function (request, url, decode) { PLK.fetch(request, UTF8ToString(url), decode); },
  plk_js_sync_storage: function () { PLK.syncStorage(); },

  plk_js_prefs_all__deps: ['malloc'],
  plk_js_prefs_all: function () {
    const text = PLK.prefsAll();
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    if (at) stringToUTF8(text, at, size);
    return at;  // 0 when the game's memory has no room: the game reads nothing
  },
  plk_js_prefs_set: function (key, value) { PLK.prefsSet(UTF8ToString(key), value); },

  plk_js_languages__deps: ['malloc'],
  plk_js_languages: function () {
    const text = PLK.languages();
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    if (at) stringToUTF8(text, at, size);
    return at;  // 0 when the game's memory has no room: the game reads nothing
  },
  plk_js_page_hidden: function () { return PLK.pageHidden(); },
  plk_js_vibrate: function (milliseconds) { return PLK.vibrate(milliseconds); },
  plk_js_open: function (url) { return PLK.open(UTF8ToString(url)); },
  plk_js_notify: function (id, delaySeconds, title, body, silent) {
    PLK.notify(id, delaySeconds, UTF8ToString(title), UTF8ToString(body), silent);
  },
  plk_js_notify_cancel_all: function () { PLK.notifyCancelAll(); },
});
