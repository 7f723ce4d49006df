// The text component: every interface text and item name in the device language, asked anew at
// each call, so a change of language reaches every screen opened afterwards.
#pragma once

#include <string>
#include <vector>

#include "TextTables.h"
#include "engine/Behaviour.h"

namespace plk {

class Trad : public LongLived<Trad> {
 public:
  // Label of the link to the analytics provider's privacy policy (a setting).
  std::string AnalyticsProviderName;

  std::vector<std::string> TradBegin();
  std::vector<std::string> TradLoose();
  std::vector<std::string> TradTuto();
  std::vector<std::string> TradBonus();
  std::vector<std::string> TradMultiLoose();
  std::vector<std::string> TradOption();
  std::vector<std::string> TradRate();
  std::vector<std::string> TradRGPD();
  std::vector<std::string> TradShop();
  std::vector<std::string> TradInfo();
  std::vector<std::string> TutoTrad();
  std::string TradNext();
  std::vector<std::string> TradHowTo();
  std::vector<std::string> TradContinueVids();
  std::vector<std::string> TradTrophyMenu();
  std::vector<std::string> TradMail();
  // The item names of name table `table` (0..9); {"None"} for any other number.
  std::vector<std::string> TradCat(int table);

  // The tables of a language code ("fr"); any language without its own gets the fallback.
  static const TextTables& TablesFor(const std::string& language);
  static const ItemNameTables& ItemNamesFor(const std::string& language);

 private:
  const TextTables& Tables();
};

// Replaces every "%1$s" in `text` with `value`, as plain text.
std::string Substitute(std::string text, const std::string& value);

}  // namespace plk
