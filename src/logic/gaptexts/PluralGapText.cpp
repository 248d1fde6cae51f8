#include "logic/gaptexts/PluralGapText.h"

#include "logic/lesson/TextList.h"
#include "logic/input/AnswerText.h"

namespace {

// An empty key: the word takes no suffix, and the gap must stay empty.
constexpr const char16_t* PluralKeys[PluralGapText::GapCount] = {
    u"ek", u"ok", u"ek", u"",  u"k", u"ak", u"",   u"ek",
    u"ak", u"ok", u"",   u"ak", u"ek", u"",  u"ök", u"k",
};

} // namespace

PluralGapText::PluralGapText()
    : gaps_(textList(PluralKeys))
{
}

QString PluralGapText::CaptionSuffix() const
{
    return QStringLiteral(": 2");
}

QString PluralGapText::Text2Start()
{
    return QStringLiteral("nem drága");
}

GapText::StartResult PluralGapText::Start()
{
    GapText::StartResult result = gaps_.Start();
    // Text2 belongs to gap 15's answer: once that is solved its words stay as they were judged.
    if (!gaps_.isSolved(Text2Gap)) {
        text2Locked_ = false;
        result.companionRewritten = true;
    }
    return result;
}

GapText::Judgement PluralGapText::Next(const QString& gapText, const QString& text2)
{
    if (gaps_.CurrentGap() != Text2Gap)
        return gaps_.Next(gapText);
    // Together they must read "nem drágák": the a of drága lengthens before the k, so the learner
    // changes Text2 too, or types all of it there.
    const GapText::Judgement judgement =
        gaps_.NextAgainst(TrimSpaces(text2) + TrimSpaces(gapText), QStringLiteral("nem drágák"));
    if (gaps_.isSolved(Text2Gap))
        text2Locked_ = true;
    return judgement;
}

QString PluralGapText::SolutionText(const QString&) const
{
    QString text = QStringLiteral("The correct suffix is: ") + gaps_.SolutionKey();
    if (gaps_.CurrentGap() == Text2Gap)
        text += QStringLiteral("(!! drágák)");
    return text;
}
