/*
 * Sends weighted random key clicks to a widget and builds random paste strings, and hands back
 * what was pressed or built so a test can report it. Each choice is drawn from the generator the
 * caller passes, so equal seeds give equal input. The generator is the only state the two
 * functions share: adding, dropping or reordering a draw changes everything that follows it for a
 * given seed.
 */
#include "RandomInput.h"

#include <QStringList>
#include <QTest>
#include <QWidget>

namespace {

// Every character the key mapping translates, as an English keyboard types it.
const char MappedKeys[] = "';`\\[-0]=\":~|{_)}+";
const char OtherKeys[] = "abcdefghijklmnopqrstuvwxyzABCKMNZ123456789 .,!?*/";
// The access keys of the buttons. The menu bars' own (Alt+O, Alt+H) stay out: their menus would
// wait for a click that never comes.
const char AccessKeys[] = "123456abcenprsux";

struct NamedKey {
    Qt::Key key;
    const char* name;
};

const NamedKey SpecialKeys[] = {
    {Qt::Key_Return, "Enter"},   {Qt::Key_Enter, "keypad Enter"}, {Qt::Key_Tab, "Tab"},
    {Qt::Key_Backtab, "Backtab"}, {Qt::Key_Backspace, "Backspace"}, {Qt::Key_Delete, "Delete"},
    {Qt::Key_Left, "Left"},      {Qt::Key_Right, "Right"},        {Qt::Key_Home, "Home"},
    {Qt::Key_End, "End"},        {Qt::Key_Up, "Up"},              {Qt::Key_Down, "Down"},
    {Qt::Key_Escape, "Escape"},
};

char pickFrom(const char* keys, std::size_t count, QRandomGenerator& random)
{
    // The bound is exclusive: 18 characters give an index from 0 to 17. The count must be above
    // zero.
    return keys[random.bounded(int(count))];
}

const QStringList PastePieces = {
    QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("e"), QStringLiteral("ok"),
    QStringLiteral("ek"), QStringLiteral("ák"), QStringLiteral("ból"), QStringLiteral("ről"),
    QStringLiteral("á"), QStringLiteral("é"), QStringLiteral("í"), QStringLiteral("ó"),
    QStringLiteral("ö"), QStringLiteral("ő"), QStringLiteral("ú"), QStringLiteral("ü"),
    QStringLiteral("ű"), QStringLiteral("Á"), QStringLiteral("Ő"), QStringLiteral("Ű"),
    QStringLiteral("A"), QStringLiteral("Z"), QStringLiteral("0"), QStringLiteral("7"),
    QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("  "), QStringLiteral("\t"),
    QStringLiteral("\u00a0"), QStringLiteral("."), QStringLiteral(","), QStringLiteral("!"),
    QStringLiteral("?"), QStringLiteral("'"), QStringLiteral("\""), QStringLiteral("*"),
    QStringLiteral("-"), QStringLiteral("\u0301"), QStringLiteral("ß"), QStringLiteral("Я"),
    QStringLiteral("語"), QStringLiteral("\U0001F600"), QStringLiteral("\n"),
    QStringLiteral("Ezek a lakások kényelmesek."), QStringLiteral("vagyok"),
};

} // namespace

QString pressRandomKey(QWidget* control, QRandomGenerator& random)
{
    // One draw from 0 to 99 sets the odds: 40 in 100 a mapped key, 30 another character, 29 a
    // named key and 1 an access key. A draw of 69 still types a character, 70 presses a named key
    // and only 99 holds Alt.
    const int kind = random.bounded(100);
    if (kind < 40) {
        // sizeof counts the closing zero byte of the literal, so one is taken off to keep it from
        // being typed.
        const char key = pickFrom(MappedKeys, sizeof MappedKeys - 1, random);
        QTest::keyClick(control, key);
        return QString(QLatin1Char(key));
    }
    if (kind < 70) {
        const char key = pickFrom(OtherKeys, sizeof OtherKeys - 1, random);
        QTest::keyClick(control, key);
        return QString(QLatin1Char(key));
    }
    if (kind < 99) {
        const NamedKey& special = SpecialKeys[random.bounded(int(std::size(SpecialKeys)))];
        QTest::keyClick(control, special.key);
        return QString::fromLatin1(special.name);
    }
    const char key = pickFrom(AccessKeys, sizeof AccessKeys - 1, random);
    QTest::keyClick(control, key, Qt::AltModifier);
    return QStringLiteral("Alt+") + QLatin1Char(key);
}

QString randomPasteText(QRandomGenerator& random, int length)
{
    QString text;
    // The last piece may overshoot the length. The longest piece has 27 UTF-16 units, so 32 spare
    // ones save the text from growing again.
    text.reserve(length + 32);
    while (text.size() < length)
        text += PastePieces.at(random.bounded(int(PastePieces.size())));
    // Cut to length, but never between the two halves of a character.
    qsizetype end = length;
    // Looks at the first unit to be dropped. With length 5 and four letters before an emoji the
    // text has 6 units; unit 5 is the low half, so the cut moves back to 4 and the result is one
    // unit short.
    if (end > 0 && end < text.size() && text.at(end).isLowSurrogate())
        --end;
    text.truncate(end);
    return text;
}
