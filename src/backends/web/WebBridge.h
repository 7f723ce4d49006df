// The calls between the game's WebAssembly and its JavaScript layer (js/library_plinketo.js implements
// the plk_js_* side; the plk_* entry points the page calls are in WebApp.cpp).
#pragma once

#include <cstdint>
#include "backends/shared/BackendSide.h"

extern "C" {

// Canvas and drawing. A frame's commands are fixed-size records (see CanvasRenderer.h).
void plk_js_canvas_size(int* width_px, int* height_px);
void plk_js_draw(const void* commands, int count, const char* text, int text_length);
void plk_js_texture_pixels(int handle, int width, int height, const uint8_t* rgba);
void plk_js_texture_url(int handle, const char* url);
void plk_js_texture_release(int handle);
int plk_js_take_redraw();  // 1 once after a picture arrived or the page was resized

// Text, in the bundled fonts the page has loaded.
double plk_js_measure(const char* utf8, int bold);  // [px] advance at 100 px
double plk_js_line_height(int bold);                // [px] ascent plus descent at 100 px

// Files of the package, fetched; pictures among them decoded by the browser.
void plk_js_fetch(int request, const char* url, int decode);
// The persistent folder goes to IndexedDB.
void plk_js_sync_storage();

// Preferences in localStorage: all of the game's as "key=value" lines (malloc'd), and one written.
char* plk_js_prefs_all();
void plk_js_prefs_set(const char* key, int value);

// The device.
int plk_js_page_hidden();              // 1 while the page is out of sight
char* plk_js_languages();              // navigator.languages, one per line (malloc'd)
int plk_js_vibrate(int milliseconds);  // 0 where the browser cannot vibrate
int plk_js_open(const char* url);      // 0 when the browser refused the new window
void plk_js_notify(int id, double delay_seconds, const char* title, const char* body, int silent);
void plk_js_notify_cancel_all();
}
