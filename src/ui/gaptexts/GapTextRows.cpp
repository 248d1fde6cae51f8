#include "ui/gaptexts/GapTextRows.h"

#include <QString>

#include <set>
#include <string>

namespace gapdesign {

namespace {

// A design row points at UTF-8 text that must outlive it. The texts of the designs are few and
// fixed, so each is converted once and kept for the rest of the run.
const char* keptUtf8(const QString& text)
{
    static std::set<std::string> kept;
    return kept.insert(text.toStdString()).first->c_str();
}

design::Kind kindOf(Kind kind)
{
    switch (kind) {
    case Kind::Label:
        return design::Kind::Label;
    case Kind::FixedBox:
        return design::Kind::TextBox;
    case Kind::Gap:
    case Kind::AnswerBox:
        return design::Kind::AnswerBox;
    case Kind::Button:
        return design::Kind::Button;
    case Kind::List:
        return design::Kind::List;
    }
    return design::Kind::Label;
}

int colourOf(std::uint32_t colour)
{
    return colour == SystemColour || colour == Transparent ? design::NoColour : int(colour);
}

// A box in the system's colour is white, as text boxes are, whatever the window's background.
int boxBackgroundOf(const Item& item)
{
    const bool box = item.kind == Kind::FixedBox || item.kind == Kind::Gap
                     || item.kind == Kind::AnswerBox;
    return box && item.background == SystemColour ? 0xFFFFFF : colourOf(item.background);
}

unsigned lookOf(const Item& item)
{
    unsigned look = design::Plain;
    if (item.align == Align::Centre)
        look |= design::Centred;
    else if (item.align == Align::Right)
        look |= design::RightAligned;
    if (item.border)
        look |= design::Bordered;
    return look;
}

} // namespace

design::Row rowOf(const Item& item, const QString& spokenName)
{
    return {
        .kind = kindOf(item.kind),
        .name = item.name,
        .caption = keptUtf8(QString::fromUtf16(item.text)),
        .left = item.left,
        .top = item.top,
        .width = item.width,
        .height = item.height,
        .font = {item.fontFamily, item.pointSize, item.bold, item.italic},
        .foreground = colourOf(item.foreground),
        .background = boxBackgroundOf(item),
        .look = lookOf(item),
        .spokenName = keptUtf8(spokenName),
    };
}

} // namespace gapdesign
