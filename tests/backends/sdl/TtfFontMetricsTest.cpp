// The bundled fonts as layout measures them: proportional to the size, bold no narrower, every accent
// there; and a still main menu that asks them nothing after its first frame.
#include <gtest/gtest.h>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "backends/sdl/TtfFontMetrics.h"

using plk::sdl::TtfFontMetrics;

namespace {

TEST(TtfFontMetricsTest, WiderTextMeasuresWiderAndBoldNoNarrower) {
  TtfFontMetrics fonts;
  EXPECT_GT(fonts.Width("WWWW", 48, false), fonts.Width("iiii", 48, false));
  EXPECT_GT(fonts.Width("Plinketo!", 48, false), fonts.Width("Plinketo", 48, false));
  for (const char* text : {"Plinketo", "Très bien", "Größe", "iiii"})
    EXPECT_GE(fonts.Width(text, 48, true), fonts.Width(text, 48, false)) << text;
  EXPECT_EQ(fonts.Width("", 48, false), 0);
}

TEST(TtfFontMetricsTest, WidthsAndLineHeightsGrowInProportionToTheSize) {
  // Layout measures at canvas sizes and drawing renders at window sizes: the two must agree.
  TtfFontMetrics fonts;
  const char* text = "Touchez les deux images identiques";
  for (bool bold : {false, true}) {
    const float at_60 = fonts.Width(text, 60, bold);
    EXPECT_NEAR(fonts.Width(text, 120, bold), 2 * at_60, 0.01 * at_60);
    EXPECT_NEAR(fonts.Width(text, 22, bold), at_60 * 22 / 60, 0.01 * at_60);
    // Sizes between whole pixels too: shrink-to-fit and scaled canvases produce them.
    const float at_30_4 = fonts.Width(text, 30.4f, bold);
    EXPECT_NEAR(at_30_4, fonts.Width(text, 91.2f, bold) / 3, 0.004 * at_30_4);
    EXPECT_GT(fonts.LineHeight(60, bold), 60 * 1.05f);  // room for accents above and descenders below
    EXPECT_LT(fonts.LineHeight(60, bold), 60 * 1.35f);
    EXPECT_NEAR(fonts.LineHeight(120, bold), 2 * fonts.LineHeight(60, bold), 2);
  }
}

TEST(TtfFontMetricsTest, BothFontsHaveEveryLetterOfTheSixLanguages) {
  TtfFontMetrics fonts;
  const std::u32string letters =
      U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
      U"àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ«»"  // French
      U"äöüßÄÖÜẞ„“"                          // German
      U"áéíóúñüÁÉÍÓÚÑ¿¡"                     // Spanish
      U"àèéìíòóùÀÈÉÌÒÙ"                      // Italian
      U"ãõâêôáéíóúàçÃÕÂÊÔÁÉÍÓÚÀÇ"            // Portuguese
      U"’…–—·×!?.,:;'\"()%+-/";
  for (bool bold : {false, true})
    for (char32_t c : letters)
      EXPECT_TRUE(TTF_GlyphIsProvided32(fonts.At(48, bold), static_cast<Uint32>(c)))
          << "U+" << std::hex << static_cast<unsigned>(c) << (bold ? " bold" : "");
}

// The real fonts, counting what layout asks of them.
struct CountingFonts : TtfFontMetrics {
  int calls = 0;
  float Width(std::string_view utf8, float size, bool bold) override {
    ++calls;
    return TtfFontMetrics::Width(utf8, size, bold);
  }
  float LineHeight(float size, bool bold) override {
    ++calls;
    return TtfFontMetrics::LineHeight(size, bold);
  }
};

TEST(TtfFontMetricsTest, AStillMainMenuShapesNoTextAfterItsFirstFrame) {
  CountingFonts fonts;
  plk::headless::Options options = plk::headless::Options::WithGameAssets();
  options.fonts = &fonts;
  plk::headless::Headless host(options);
  plk::Settings settings;
  plk::RegisterTemplates(host.GetEngine().GetTemplates(), settings);
  plk::PrepareWithoutScreens(host.GetEngine(), settings);
  host.Frame();
  host.GetScene().Instantiate("MainMenu");
  host.Frames(2);
  ASSERT_TRUE(host.IsVisible("MainMenu/Modes/NormalBtn"));
  EXPECT_GT(fonts.calls, 0);
  fonts.calls = 0;
  host.Frames(120);
  EXPECT_EQ(fonts.calls, 0) << "texts measured again on a menu where nothing changed";
}

}  // namespace
