// Which OpenGL implementations count as drawing on the processor, from the names they give.
#include <gtest/gtest.h>

#include <string>

#include "backends/sdl/SoftwareOpenGl.h"

namespace {

TEST(SoftwareOpenGlTest, TellsRasterisersOnTheProcessorFromGpus) {
  struct Case {
    std::string gl_renderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa DRI Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},  // LLVM, but a GPU
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"", false},  // no OpenGL context to ask
  };
  for (const Case& c : cases) EXPECT_EQ(plk::sdl::IsSoftwareOpenGl(c.gl_renderer), c.software) << c.gl_renderer;
}

}  // namespace
