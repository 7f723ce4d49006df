// Every character of every text and item name, in every language, is drawn by the bundled fonts.
#include <gtest/gtest.h>

#include "backends/sdl/TtfFontMetrics.h"
#include "texts/Trad.h"

using namespace plk;

namespace {

// UTF-8 to code points; the texts are valid UTF-8, which the test also checks.
std::vector<char32_t> CodePoints(const std::string& s, bool& valid) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte tell how many bytes follow: 110 means one, 1110 two, 11110
    // three. For 0xC3, c >> 5 is 6, so one follows. A byte that fits no pattern gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // For a longer character this is true when its last byte would lie past the end. For a single
    // byte the limit is one higher, so the test never trips on the last character.
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0)) {
      valid = false;
      return out;
    }
    // The mask keeps the first byte's payload bits. For C3 A9, 0xC3 & 0x1F is 3, and the loop
    // makes (3 << 6) | 0x29, which is 0xE9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 2) {
        valid = false;
        return out;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

TEST(FontCoverageTest, TheBundledFontsDrawEveryCharacterOfEveryLanguage) {
  sdl::TtfFontMetrics fonts;
  for (bool bold : {false, true}) {
    TTF_Font* font = fonts.At(24, bold);
    ASSERT_NE(font, nullptr);
    for (const char* lang : {"en", "fr", "de", "es", "it", "pt", "nl"}) {
      const TextTables& t = Trad::TablesFor(lang);
      std::vector<std::string> all{t.Next};
      auto add = [&](const auto& a) { all.insert(all.end(), a.begin(), a.end()); };
      add(t.Begin), add(t.Loose), add(t.Tuto), add(t.Bonus), add(t.MultiLoose), add(t.Option), add(t.Rate);
      add(t.RGPD), add(t.Shop), add(t.Info), add(t.TutoSteps), add(t.HowTo), add(t.ContinueVids);
      add(t.TrophyMenu), add(t.Mail);
      for (auto& names : Trad::ItemNamesFor(lang)) add(names);
      for (const std::string& text : all) {
        bool valid = true;
        // The text is decoded once, before the first pass, so characters ahead of a bad byte are
        // still checked.
        for (char32_t cp : CodePoints(text, valid)) {
          if (cp == '\n') continue;
          EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp))
              << lang << (bold ? " bold" : "") << " U+" << std::hex << static_cast<unsigned>(cp) << " in " << text;
        }
        EXPECT_TRUE(valid) << lang << ": not UTF-8: " << text;
      }
    }
  }
}

}  // namespace
