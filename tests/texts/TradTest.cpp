// The text tables: sizes, placeholders, language choice, the fallback, the quoted rows, item names.
#include <gtest/gtest.h>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "texts/Trad.h"

using namespace plk;

namespace {

// Checks the text and item name tables at two levels: the static lookups by language code, and the
// Trad component that picks a table from the device language. Most checks loop over these codes
// and compare each language with English, entry by entry, or with exact quoted strings. "nl" has
// no tables of its own and stands for any other language: it gets a fallback text table that
// differs slightly from English, and the English item names. The fixture puts a bare component
// into a headless scene, while one test boots the whole game to see how it creates its own.
const std::vector<std::string> LANGUAGES = {"en", "fr", "de", "es", "it", "pt", "nl"};

// Every table of a language as (name, entries), in one list so checks run over all of them.
std::vector<std::pair<std::string, std::vector<std::string>>> AllTables(const TextTables& t) {
  // Copies a table of any length into a vector of strings, so that tables of different sizes fit
  // one list. The order of this list matters: tests pair two languages by position, and the list
  // of expected differences follows it.
  auto v = [](const auto& a) { return std::vector<std::string>(a.begin(), a.end()); };
  return {{"Begin", v(t.Begin)},
          {"Loose", v(t.Loose)},
          {"Tuto", v(t.Tuto)},
          {"Bonus", v(t.Bonus)},
          {"MultiLoose", v(t.MultiLoose)},
          {"Option", v(t.Option)},
          {"Rate", v(t.Rate)},
          {"RGPD", v(t.RGPD)},
          {"Shop", v(t.Shop)},
          {"Info", v(t.Info)},
          {"TutoSteps", v(t.TutoSteps)},
          {"Next", {t.Next}},
          {"HowTo", v(t.HowTo)},
          {"ContinueVids", v(t.ContinueVids)},
          {"TrophyMenu", v(t.TrophyMenu)},
          {"Mail", v(t.Mail)}};
}

// The placeholder check works both ways: a translation that drops %1$s fails, and so does one that
// has it where English has none. Only its presence is compared, not how often it occurs.
TEST(TextTablesTest, EveryEntryIsFilledAndKeepsThePlaceholdersOfTheEnglish) {
  const auto english = AllTables(EnglishTexts());
  for (const auto& lang : LANGUAGES) {
    const auto tables = AllTables(Trad::TablesFor(lang));
    for (size_t t = 0; t < tables.size(); ++t) {
      const auto& [name, entries] = tables[t];
      for (size_t i = 0; i < entries.size(); ++i) {
        // Names the entry in a failure, such as "de Loose[12]".
        const std::string where = lang + " " + name + "[" + std::to_string(i) + "]";
        if (name == "RGPD" && i == 4) continue;  // the analytics provider's name, a setting
        EXPECT_FALSE(entries[i].empty()) << where;
        const bool english_has = english[t].second[i].find("%1$s") != std::string::npos;
        EXPECT_EQ(entries[i].find("%1$s") != std::string::npos, english_has) << where << ": " << entries[i];
      }
    }
    // These entries are names, so they must read the same in every language, the fallback
    // included.
    const TextTables& t = Trad::TablesFor(lang);
    EXPECT_EQ(t.Begin[24], "Plinketo") << lang;
    EXPECT_EQ(t.RGPD[3], "Vornholt") << lang;
    EXPECT_EQ(t.RGPD[5], "Google Admob") << lang;
  }
}

TEST(TextTablesTest, RowsQuotedForEachLanguageAreExact) {
  struct Row {
    std::string lang, begin8, begin19, loose12, multi3, howto2, trophy9, apple, tea, formula, brown;
  };
  // The fields are filled by position, so a new column needs a value at the same place in every
  // row. "nl" has no row here, as its texts are compared with English in a later test.
  const Row rows[] = {
      {"en", "Suprem", "You are level: %1$s", "Congratulation", "You Loose", "Rules", "win %1$s levels", "Apple", "tea",
       "Formula one", "brown"},
      {"fr", "Totale", "Vous êtes niveau: %1$s", "Bravo !", "Perdu", "Règles", "gagnez %1$s niveaux", "Pomme", "thé",
       "Formule Un", "marron"},
      {"de", "Gesamt", "Du bist Level: %1$s", "Super !", "Du verlierst", "Regeln", "Gewinne %1$s Levels", "Apfel",
       "Tee", "Formel Eins", "braun"},
      {"es", "Suprem", "Eres nivel: %1$s", " Felicitaciones ", "Pierdes", "Reglas", "gana %1$s niveles", "manzana",
       "té", "Formula Uno", "marrón"},
      {"it", "Suprem", "Sei al livello: %1$s", " Congratulazioni ", "Hai perso", "Regole", "vinci %1$s livelli", "Mela",
       "tè", "Formula Uno", "Marrone"},
      {"pt", "Suprem", "Você está nível: %1$s", " Parabéns ", "Você perde", "Regras", "ganhe %1$s níveis", "maçã",
       "chá", "Fórmula Um", "Castanho"},
  };
  for (const Row& r : rows) {
    const TextTables& t = Trad::TablesFor(r.lang);
    EXPECT_EQ(t.Begin[8], r.begin8) << r.lang;
    EXPECT_EQ(t.Begin[19], r.begin19) << r.lang;
    EXPECT_EQ(t.Loose[12], r.loose12) << r.lang;
    EXPECT_EQ(t.MultiLoose[3], r.multi3) << r.lang;
    EXPECT_EQ(t.HowTo[2], r.howto2) << r.lang;
    EXPECT_EQ(t.TrophyMenu[9], r.trophy9) << r.lang;
    // The first index is the item table and the second the row within it, so names[5][20] is the
    // twenty-first name of the sixth table.
    const ItemNameTables& names = Trad::ItemNamesFor(r.lang);
    EXPECT_EQ(names[0][0], r.apple) << r.lang;
    EXPECT_EQ(names[3][1], r.tea) << r.lang;
    EXPECT_EQ(names[5][20], r.formula) << r.lang;
    EXPECT_EQ(names[9][8], r.brown) << r.lang;
  }
}

// Spellings such as "You Loose" and the spaces at the start or end of an entry are part of the
// expected text: correcting or trimming one in the table fails here.
TEST(TextTablesTest, EnglishKeepsItsOwnSpellingAndSpaces) {
  const TextTables& en = EnglishTexts();
  EXPECT_EQ(en.Begin[7], " Sudden Death");
  EXPECT_EQ(en.TrophyMenu[5], " Sudden Death");
  EXPECT_EQ(en.Loose[1], "You Loose");
  EXPECT_EQ(en.Loose[10], "Your Score : ");
  EXPECT_EQ(en.Loose[11], "New Record!");
  EXPECT_EQ(en.ContinueVids[0].back(), ' ');
  // Compares everything from the first line break to the end, so the line before it may change
  // freely. Without a line break, substr would throw and the test would fail.
  EXPECT_EQ(en.Mail[1].substr(en.Mail[1].find('\n')), "\nWrite your message here : ");
  EXPECT_EQ(en.Next, "To launch the next game click on play");
}

// Collects each entry where the fallback departs from English and compares the whole list, so both
// an unlisted difference and a listed one that has vanished fail.
TEST(TextTablesTest, AnyOtherLanguageGetsEnglishWithTheListedDifferences) {
  const auto english = AllTables(EnglishTexts());
  const auto fallback = AllTables(Trad::TablesFor("nl"));
  std::vector<std::string> differences;
  for (size_t t = 0; t < english.size(); ++t)
    for (size_t i = 0; i < english[t].second.size(); ++i)
      if (english[t].second[i] != fallback[t].second[i])
        differences.push_back(english[t].first + "[" + std::to_string(i) + "]=" + fallback[t].second[i]);
  // Must stay in the order of AllTables and then by index, because the vectors are compared
  // element by element. That is why Option comes before TutoSteps, and ContinueVids last.
  const std::vector<std::string> expected = {
      "Loose[11]=New Recod!",
      "Loose[13]=How to play",
      "Option[3]=Player 1 Win",
      "Option[4]=Player 2 Win",
      "Option[5]=Player 1 Try",
      "Option[6]=Player 2 try",
      "TutoSteps[4]=Click on the indicated button with your hand. This bonus will add a try, you will have more "
      "opportunity to try to answer to win",
      "ContinueVids[0]=You can continue where you lost the game by watching a bonus video or abandon the game.What do "
      "you want to do?"};
  EXPECT_EQ(differences, expected);
  // Comparing addresses shows that the very same table is returned, not merely one with equal
  // texts. "pt-BR" must find the Portuguese table despite its region, and "FR" the French one
  // despite its capitals.
  EXPECT_EQ(&Trad::TablesFor("pt-BR"), &PortugueseTexts()) << "a region does not change the language";
  EXPECT_EQ(&Trad::TablesFor("FR"), &FrenchTexts());
}

TEST(ItemNamesTest, TablesHaveOneNamePerGridRowInEveryLanguage) {
  for (const auto& lang : LANGUAGES) {
    const ItemNameTables& names = Trad::ItemNamesFor(lang);
    for (size_t t = 0; t < 10; ++t) {
      // The Portuguese table 4 holds one name more than the grid has rows. The extra one is the
      // last, "cebola", so the names before it keep their row numbers.
      size_t rows = ITEM_TABLE_ROWS[t] + (lang == "pt" && t == 4 ? 1 : 0);
      EXPECT_EQ(names[t].size(), rows) << lang << " table " << t;
      for (auto& n : names[t]) EXPECT_FALSE(n.empty()) << lang << " table " << t;
    }
  }
  EXPECT_EQ(Trad::ItemNamesFor("pt")[4].back(), "cebola");
  // Unlike the texts, the item names have no separate fallback: an unlisted language shares the
  // English object itself.
  EXPECT_EQ(&Trad::ItemNamesFor("nl"), &EnglishItemNames());
}

TEST(SubstituteTest, ReplacesEveryPlaceholderAsPlainText) {
  EXPECT_EQ(Substitute("win %1$s levels", "750"), "win 750 levels");
  // The inserted value must not be searched again. Here the value is itself a placeholder, so a
  // loop that started over from the beginning would never end.
  EXPECT_EQ(Substitute("%1$s and %1$s", "%1$s"), "%1$s and %1$s") << "a value that looks like a placeholder stays";
  EXPECT_EQ(Substitute("no placeholder", "5"), "no placeholder");
  // Near matches stay untouched: "%1$d" has another type letter, and "%1$" ends too early.
  EXPECT_EQ(Substitute("%1$d %1$", "5"), "%1$d %1$");
}

// The component itself: asks the device at each call.
struct TradTest : ::testing::Test {
  // Owns the scene in which SetUp creates the component, so the raw pointer below is good for the
  // length of one test.
  headless::Headless host;
  Trad* trad = nullptr;
  void SetUp() override {
    trad = &host.GetScene().CreateRoot("Trad").AddComponent<Trad>();
    trad->AnalyticsProviderName = "Analytics Co";
  }
};

TEST_F(TradTest, EveryCallAsksTheDeviceLanguage) {
  host.device.language = "en";
  // Kept as a vector by value, so the later change of language cannot reach it.
  std::vector<std::string> before = trad->TradHowTo();
  host.device.language = "de";
  EXPECT_EQ(trad->TradHowTo()[2], "Regeln");
  EXPECT_EQ(before[2], "Rules") << "a table already taken keeps its texts";
  host.device.language = "nl";
  EXPECT_EQ(trad->TradLoose()[11], "New Recod!");
  // Still with "nl" set: the texts come from the fallback table while the item names are English.
  EXPECT_EQ(trad->TradCat(6)[0], "cat");
}

TEST_F(TradTest, TableSizesAndTheSettingInTheConsentTable) {
  for (const auto& lang : LANGUAGES) {
    host.device.language = lang;
    // Pairs of the size got and the size wanted. They are read through the component, so they
    // cover the tables as the screens receive them, once for each language.
    const std::pair<size_t, size_t> sizes[] = {
        {trad->TradBegin().size(), 25},       {trad->TradLoose().size(), 15},      {trad->TradTuto().size(), 9},
        {trad->TradBonus().size(), 3},        {trad->TradMultiLoose().size(), 6},  {trad->TradOption().size(), 7},
        {trad->TradRate().size(), 6},         {trad->TradRGPD().size(), 6},        {trad->TradShop().size(), 7},
        {trad->TradInfo().size(), 3},         {trad->TutoTrad().size(), 7},        {trad->TradHowTo().size(), 4},
        {trad->TradContinueVids().size(), 3}, {trad->TradTrophyMenu().size(), 10}, {trad->TradMail().size(), 2}};
    for (auto [got, want] : sizes) EXPECT_EQ(got, want) << lang;
    EXPECT_FALSE(trad->TradNext().empty()) << lang;
    // Entry 4 comes from the component's field, set in SetUp, and not from the language table.
    // This is why the test of the raw tables skips that entry.
    EXPECT_EQ(trad->TradRGPD()[4], "Analytics Co") << lang;
  }
}

TEST(TradBootTest, TheGameCreatesOneTextComponentWithItsSetting) {
  headless::Headless host;
  Settings settings;
  // The templates have to be registered before Boot, which creates the text component from them.
  RegisterTemplates(host.GetEngine().GetTemplates(), settings);
  Boot(host.GetEngine(), settings);
  ASSERT_NE(Trad::instance, nullptr);
  EXPECT_EQ(Trad::instance->TradRGPD()[4], settings.AnalyticsProviderName);
  // The first component stays the instance; the node of the second is already marked destroyed
  // when Instantiate returns.
  EXPECT_TRUE(host.GetScene().Instantiate("Trad")->IsDestroyed()) << "a second one removes itself";
}

TEST_F(TradTest, ItemNamesByTableNumber) {
  host.device.language = "en";
  EXPECT_EQ(trad->TradCat(9).size(), 11u);
  EXPECT_EQ(trad->TradCat(9)[2], "green");
  // Valid table numbers run from 0 to 9. One past the end and a negative number both give a single
  // "None" instead of reading outside the tables.
  EXPECT_EQ(trad->TradCat(10), std::vector<std::string>{"None"});
  EXPECT_EQ(trad->TradCat(-1), std::vector<std::string>{"None"});
  host.device.language = "nl";
  EXPECT_EQ(trad->TradCat(0)[0], "Apple");
}

}  // namespace
