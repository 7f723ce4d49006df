// Small pictures made on the spot for tests: a JPEG of one colour, encoded with TurboJPEG.
#pragma once

#include <turbojpeg.h>

#include <cstdint>
#include <vector>

#include "engine/Services.h"

namespace plk::test {

inline Bytes SolidJpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b, int subsampling = TJSAMP_444) {
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < rgb.size(); i += 3) {
    rgb[i] = r;
    rgb[i + 1] = g;
    rgb[i + 2] = b;
  }
  tjhandle tj = tjInitCompress();
  unsigned char* out = nullptr;
  unsigned long size = 0;
  tjCompress2(tj, rgb.data(), w, 0, h, TJPF_RGB, &out, &size, subsampling, 90, 0);
  Bytes jpeg(out, out + size);
  tjFree(out);
  tjDestroy(tj);
  return jpeg;
}

}  // namespace plk::test
