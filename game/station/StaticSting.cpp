/*
 * Copies seven fixed words from `LanguageString` into HUD labels, once, by walking a table that
 * pairs each label member with its word.
 */
#include "game/station/StaticSting.h"

#include <array>
#include <string_view>

#include "engine/ui/Text.h"
#include "game/progress/LanguageString.h"

namespace game {

namespace {
// Holds a member pointer, so one constant table serves every instance.
struct Word {
  vm::Text* StaticSting::*label;
  std::string_view word;
};
constexpr std::array<Word, 7> kWords = {{
    {&StaticSting::speedStr, LanguageString::speedString},
    {&StaticSting::timeStr, LanguageString::timeString},
    {&StaticSting::xpStr, LanguageString::XPString},
    {&StaticSting::maxStr, LanguageString::maxString},
    {&StaticSting::stopStr, LanguageString::stopString},
    {&StaticSting::kmphStr, LanguageString::kmphString},
    {&StaticSting::revStr, LanguageString::revString},
}};
}  // namespace

// A null label is skipped and the others are still written.
void StaticSting::start() {
  for (const Word& w : kWords)
    if (vm::Text* label = this->*w.label) label->setText(w.word);
}

}  // namespace game
