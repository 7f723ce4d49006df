// A tinted, alpha-blended 1:1 copy between RGBA32 pixel buffers, giving exactly what SDL's own blitter gives.
#pragma once

#include <SDL.h>
#include "backends/shared/BackendSide.h"

#include <cstdint>

namespace plk::sdl {

// SDL 2 copies a picture with a colour or alpha modulation and blending through its generic
// per-pixel blitter: some 18 ns a pixel here, most of a frame on the software renderer once
// resampling is out of the way. This is the same arithmetic (modulate, premultiply, blend, each
// rounded down as SDL divides by 255), done for several pixels at a time. tests/backends/sdl
// compares it with SDL_BlitSurface over every value that matters.
//
// Blends `width` × `height` pixels of `src` (RGBA32, rows `src_pitch` bytes apart) over `dst` (the
// same), both already offset to the first pixel.
void BlendTinted(const uint8_t* src, int src_pitch, uint8_t* dst, int dst_pitch, int width, int height, SDL_Color tint);

// Whether BlendTinted gives what SDL_BlitSurface gives for a source surface with this tint and
// SDL_BLENDMODE_BLEND onto `dst`: SDL takes that path only with a tint, and for these formats.
bool BlendsLikeSdl(const SDL_Surface* dst, SDL_Color tint);

}  // namespace plk::sdl
