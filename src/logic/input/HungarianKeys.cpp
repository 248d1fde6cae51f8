#include "logic/input/HungarianKeys.h"

namespace {

struct KeyLetter {
    char16_t typed;
    char16_t letter;
};

// Unshifted keys of a US keyboard give the small letters, the same keys with Shift the capitals.
constexpr KeyLetter KeyTable[] = {
    {u'\'', u'á'}, {u';', u'é'}, {u'`', u'í'}, {u'\\', u'ű'}, {u'[', u'ő'}, {u'-', u'ü'},
    {u'0', u'ö'},  {u']', u'ú'}, {u'=', u'ó'}, {u'"', u'Á'},  {u':', u'É'}, {u'~', u'Í'},
    {u'|', u'Ű'},  {u'{', u'Ő'}, {u'_', u'Ü'}, {u')', u'Ö'},  {u'}', u'Ú'}, {u'+', u'Ó'},
};

} // namespace

// Goes by the character, not by the physical key. None of the resulting letters is itself a typed
// entry, so mapping a character twice does no more than mapping it once.
void MapHungarianKey(QChar& typed)
{
    for (const KeyLetter& entry : KeyTable) {
        if (typed.unicode() == entry.typed) {
            typed = QChar(entry.letter);
            return;
        }
    }
}

QString KeyLegendText(bool leadingSpace)
{
    const QString legend = QStringLiteral("á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  "
                                          "ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");
    return leadingSpace ? QLatin1Char(' ') + legend : legend;
}

QString SpokenKeyLegend()
{
    // Commas and stops only: a screen reader reads colons and semicolons aloud.
    return QStringLiteral("á apostrophe, é semicolon, í grave accent, ó equals, ö zero, "
                          "ő left bracket, ú right bracket, ü minus, ű backslash. With "
                          "Shift, the capitals.");
}
