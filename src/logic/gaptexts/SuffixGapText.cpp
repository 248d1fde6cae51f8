#include "logic/gaptexts/SuffixGapText.h"

#include "logic/lesson/TextList.h"

namespace {

constexpr const char16_t* SuffixKeys[SuffixGapText::GapCount] = {
    u"vagyok", u"lakom",      u"ek", u"dolgozom", u"ok", u"reggelizem", u"ek",
    u"vacsorázom", u"ök",     u"laksz", u"dolgozol", u"ol", u"öl", u"reggelizel",
    u"sz",     u"el",         u"el", u"jössz", u"mész",
};

// The third-person forms Start writes into the verb gaps; gap 0 and the suffix gaps stay as
// they are.
constexpr const char16_t* SuffixPrefills[SuffixGapText::GapCount] = {
    u"", u"lakik", u"", u"dolgozik", u"", u"reggelizik", u"", u"vacsorázik", u"", u"lakik",
    u"dolgozik", u"", u"", u"reggelizik", u"", u"", u"", u"jön", u"megy",
};

} // namespace

SuffixGapText::SuffixGapText()
    : gaps_(textList(SuffixKeys), textList(SuffixPrefills))
{
}

QString SuffixGapText::CaptionSuffix() const
{
    return QStringLiteral(": 5.");
}

QString SuffixGapText::SolutionText(const QString&) const
{
    return QStringLiteral("The correct solution is: ") + gaps_.SolutionKey();
}
