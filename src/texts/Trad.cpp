// Language choice and the table operations of the text component.
#include "Trad.h"

#include "engine/Engine.h"

namespace plk {
namespace {

// Chooses the text tables for the device's language and hands them out as copies. A getter calls
// Tables, which reads the language from the engine at that moment, so a changed device language
// takes effect with the next call. TablesFor and ItemNamesFor both match on the lowercased base
// language. Copy then turns a fixed-size array into a vector the caller owns, leaving the shared
// tables untouched.
template <size_t N>
std::vector<std::string> Copy(const std::array<std::string, N>& table) {
  return {table.begin(), table.end()};
}

// Only the language part of a code counts: "pt-BR" is Portuguese.
std::string BaseLanguage(const std::string& code) {
  // Without a separator find_first_of returns npos and substr keeps the whole code; an empty code
  // stays empty and ends in the default branches.
  std::string base = code.substr(0, code.find_first_of("-_"));
  // tolower is undefined for negative values other than EOF, hence the cast to unsigned char
  // first.
  for (char& c : base) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return base;
}

}  // namespace

const TextTables& Trad::TablesFor(const std::string& language) {
  const std::string base = BaseLanguage(language);
  if (base == "en") return EnglishTexts();
  if (base == "fr") return FrenchTexts();
  if (base == "de") return GermanTexts();
  if (base == "es") return SpanishTexts();
  if (base == "it") return ItalianTexts();
  if (base == "pt") return PortugueseTexts();
  return FallbackTexts();
}

const ItemNameTables& Trad::ItemNamesFor(const std::string& language) {
  const std::string base = BaseLanguage(language);
  if (base == "fr") return FrenchItemNames();
  if (base == "de") return GermanItemNames();
  if (base == "es") return SpanishItemNames();
  if (base == "it") return ItalianItemNames();
  if (base == "pt") return PortugueseItemNames();
  // English needs no branch above, as it is also the default.
  return EnglishItemNames();
}

const TextTables& Trad::Tables() { return TablesFor(GetEngine().GetDevice().Language()); }

std::vector<std::string> Trad::TradBegin() { return Copy(Tables().Begin); }
std::vector<std::string> Trad::TradLoose() { return Copy(Tables().Loose); }
std::vector<std::string> Trad::TradTuto() { return Copy(Tables().Tuto); }
std::vector<std::string> Trad::TradBonus() { return Copy(Tables().Bonus); }
std::vector<std::string> Trad::TradMultiLoose() { return Copy(Tables().MultiLoose); }
std::vector<std::string> Trad::TradOption() { return Copy(Tables().Option); }
std::vector<std::string> Trad::TradRate() { return Copy(Tables().Rate); }
std::vector<std::string> Trad::TradShop() { return Copy(Tables().Shop); }
std::vector<std::string> Trad::TradInfo() { return Copy(Tables().Info); }
std::vector<std::string> Trad::TutoTrad() { return Copy(Tables().TutoSteps); }
std::string Trad::TradNext() { return Tables().Next; }
std::vector<std::string> Trad::TradHowTo() { return Copy(Tables().HowTo); }
std::vector<std::string> Trad::TradContinueVids() { return Copy(Tables().ContinueVids); }
std::vector<std::string> Trad::TradTrophyMenu() { return Copy(Tables().TrophyMenu); }
std::vector<std::string> Trad::TradMail() { return Copy(Tables().Mail); }

std::vector<std::string> Trad::TradRGPD() {
  std::vector<std::string> table = Copy(Tables().RGPD);
  // Overwrites index 4 in the copy, so the static table keeps its own entry.
  table[rgpd::ANALYTICS_LINK] = AnalyticsProviderName;
  return table;
}

std::vector<std::string> Trad::TradCat(int table) {
  std::vector<std::string> names{"None"};
  const ItemNameTables& all = ItemNamesFor(GetEngine().GetDevice().Language());
  // A number outside 0 to 9 keeps the single entry None; the test also guards the unchecked array
  // index.
  if (table >= 0 && table <= 9) names = all[static_cast<size_t>(table)];
  return names;
}

std::string Substitute(std::string text, const std::string& value) {
  static const std::string PLACEHOLDER = "%1$s";
  // The search resumes behind the inserted value, so a value that itself contains %1$s cannot loop
  // forever. With value 5, "gana %1$s niveles" becomes "gana 5 niveles" and the next search starts
  // after the 5.
  for (size_t at = text.find(PLACEHOLDER); at != std::string::npos; at = text.find(PLACEHOLDER, at + value.size()))
    text.replace(at, PLACEHOLDER.size(), value);
  return text;
}

}  // namespace plk
