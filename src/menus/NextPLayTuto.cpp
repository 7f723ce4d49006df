// The next-game hint's text.
#include "NextPLayTuto.h"

#include "texts/Trad.h"

namespace plk {

void NextPLayTuto::TradText() { NextText->text = Trad::instance->TradNext(); }

}  // namespace plk
