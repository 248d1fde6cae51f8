/*
 * Checks how typed text becomes a Hungarian answer, first through free functions called on plain
 * strings, then through an AnswerBox driven by simulated events. The string tests cover the
 * mapping of keys to accented letters, the legend that names those keys, and the tidying steps
 * singly, in turn and through TidySentence. The widget tests then show which routes into the box
 * apply the mapping: key presses and one-character input method commits do, while setText and
 * paste leave the text as it is. No state is kept between tests, since each one builds its own
 * strings or window.
 */
#include "LearnerActions.h"
#include "ui/widgets/AnswerBox.h"
#include "logic/input/AnswerText.h"
#include "logic/input/HungarianKeys.h"
#include "logic/input/SentenceTidying.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

// Qt Test finds the tests as private slots and runs each once for every row of the slot with the
// same name plus _data, so the two names must change together.
class InputTest : public QObject {
    Q_OBJECT

private slots:
    void mapsTheEighteenKeys_data();
    void mapsTheEighteenKeys();
    void everyOtherCharacterPassesUnchanged();
    void legendListsTheSmallLettersWithTheirKeys();
    void trimSpacesRemovesOnlyOuterSpaces_data();
    void trimSpacesRemovesOnlyOuterSpaces();
    void tidyingRoutinesInTurn_data();
    void tidyingRoutinesInTurn();
    void finalStopDropsOneSpaceOnly();
    void tidySentenceTrimsThenWarnsInOrder_data();
    void tidySentenceTrimsThenWarnsInOrder();

    void answerBoxInsertsTheMappedLetter_data();
    void answerBoxInsertsTheMappedLetter();
    void answerBoxMapsACharacterCommittedByAnInputMethod();
    void answerBoxLeavesPastedAndProgramTextAlone();
    void answerBoxKeepsEditingKeys();
    void caretGoesToTheEndOnFocusWhenAsked();
};

void InputTest::mapsTheEighteenKeys_data()
{
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QChar>("letter");
    // The two strings pair by index: index 0 makes ' type á, and index 9 makes " type Á. The first
    // nine are the unshifted keys of an English keyboard, the last nine the same keys with Shift,
    // so both strings must keep one order.
    const QString keys = QStringLiteral("';`\\[-0]=\":~|{_)}+");
    const QString letters = QStringLiteral("áéíűőüöúóÁÉÍŰŐÜÖÚÓ");
    QCOMPARE(keys.size(), 18);
    for (qsizetype i = 0; i < keys.size(); ++i)
        QTest::addRow("%c", keys.at(i).toLatin1()) << keys.at(i) << letters.at(i);
}

void InputTest::mapsTheEighteenKeys()
{
    QFETCH(QChar, typed);
    QFETCH(QChar, letter);
    QChar key = typed;
    MapHungarianKey(key);
    QCOMPARE(key, letter);
}

void InputTest::everyOtherCharacterPassesUnchanged()
{
    // The gaps matter: 0 is missing after 9, and ) after (, because those two type ö and Ö.
    // Letters that already have accents must come through too.
    const QString unmapped = QStringLiteral("abzABZ123456789 !@#$%^&*(,./<>?áéöŐ\t\r\n\b\x7f"
                                            "ß€ä\u05D0");
    for (const QChar typed : unmapped) {
        // MapHungarianKey changes its argument in place, so the copy keeps the typed character for
        // the comparison.
        QChar key = typed;
        MapHungarianKey(key);
        QCOMPARE(key, typed);
    }
}

void InputTest::legendListsTheSmallLettersWithTheirKeys()
{
    const QString legend = QStringLiteral("á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  "
                                          "ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");
    QCOMPARE(KeyLegendText(false), legend);
    QCOMPARE(KeyLegendText(true), QLatin1Char(' ') + legend);
    // Each key the legend names types the letter it stands beside.
    const QStringList entries = legend.split(QStringLiteral(";  "));
    // The split needs a semicolon and two spaces. The semicolon key inside "é ( ; )" has one space
    // after it, so that entry stays whole.
    QCOMPARE(entries.size(), 9);
    for (const QString& entry : entries) {
        // The key stands two places after the bracket, past one space. The bracket is searched for
        // because its column varies: it is at 3 in the entry for á, which has an extra space, and
        // at 2 in the one for é.
        QChar key = entry.at(entry.indexOf(u'(') + 2);
        MapHungarianKey(key);
        QCOMPARE(key, entry.at(0));
    }
}

void InputTest::trimSpacesRemovesOnlyOuterSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("spaces only") << "    " << "";
    QTest::newRow("outer spaces") << "  asztal " << "asztal";
    QTest::newRow("inner space stays") << " asz tal " << "asz tal";
    // This row and the next rule out QString::trimmed(), which would strip the tab and the
    // no-break space as well.
    QTest::newRow("tab stays") << "\tok " << "\tok";
    QTest::newRow("no-break space stays") << "ok\u00A0" << "ok\u00A0";
}

void InputTest::trimSpacesRemovesOnlyOuterSpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(TrimSpaces(text), trimmed);
}

void InputTest::tidyingRoutinesInTurn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("collapsed");
    QTest::addColumn<QString>("capitalised");
    QTest::addColumn<QString>("stopped");
    QTest::addColumn<bool>("capitalDue");
    QTest::addColumn<bool>("fullStopDue");
    QTest::newRow("empty") << "" << "" << "" << "." << false << true;
    QTest::newRow("one small letter") << "a" << "a" << "A" << "A." << true << true;
    QTest::newRow("small ő, no stop")
        << "ők angol fiúk" << "ők angol fiúk" << "Ők angol fiúk" << "Ők angol fiúk." << true
        << true;
    // The result tells only whether a closing mark was missing. Here the space before the stop is
    // removed, yet no full stop is due.
    QTest::newRow("doubled spaces, space before stop")
        << "Ők  angol   fiúk ." << "Ők angol fiúk ." << "Ők angol fiúk ." << "Ők angol fiúk."
        << false << false;
    QTest::newRow("small h, space before ?")
        << "hol vannak a poharak ?" << "hol vannak a poharak ?" << "Hol vannak a poharak ?"
        << "Hol vannak a poharak?" << true << false;
    QTest::newRow("already tidy, !")
        << "Ugye, önök mérnökök!" << "Ugye, önök mérnökök!" << "Ugye, önök mérnökök!"
        << "Ugye, önök mérnökök!" << false << false;
    QTest::newRow("space, full stop") << " ." << " ." << " ." << "." << false << false;
    QTest::newRow("colon is no ending")
        << "Ők angol fiúk:" << "Ők angol fiúk:" << "Ők angol fiúk:" << "Ők angol fiúk:." << false
        << true;
    // Collapsing leaves one space and the stop is added after it. TidySentence trims first, so it
    // makes a bare "." from the same kind of input.
    QTest::newRow("spaces only") << "    " << " " << " " << " ." << false << true;
    QTest::newRow("small ű") << "űr" << "űr" << "Űr" << "Űr." << true << true;
    QTest::newRow("later letters stay")
        << "ők Angol fiúk." << "ők Angol fiúk." << "Ők Angol fiúk." << "Ők Angol fiúk." << true
        << false;
    QTest::newRow("tabs and line breaks stay")
        << "A\t\tb  \r\n\r\n!" << "A\t\tb \r\n\r\n!" << "A\t\tb \r\n\r\n!"
        << "A\t\tb \r\n\r\n!" << false << false;
    QTest::newRow("digit first") << "2 fiú?" << "2 fiú?" << "2 fiú?" << "2 fiú?" << false << false;
    QTest::newRow("two spaces before the mark")
        << "Ok  !" << "Ok !" << "Ok !" << "Ok!" << false << false;
    // This letter takes two QChars in a QString, so capitalising has to work on the whole code
    // point and not on the first QChar.
    QTest::newRow("letter beyond 16 bits") << "\U00010428x" << "\U00010428x" << "\U00010400x"
                                          << "\U00010400x." << true << true;
}

void InputTest::tidyingRoutinesInTurn()
{
    QFETCH(QString, text);
    QFETCH(QString, collapsed);
    QFETCH(QString, capitalised);
    QFETCH(QString, stopped);
    QFETCH(bool, capitalDue);
    QFETCH(bool, fullStopDue);
    // Each routine edits text in place and the next one works on the result, so every comparison
    // of text must follow the call it checks.
    CollapseSpaces(text);
    QCOMPARE(text, collapsed);
    QCOMPARE(CheckCapital(text), capitalDue);
    QCOMPARE(text, capitalised);
    QCOMPARE(CheckFinalStop(text), fullStopDue);
    QCOMPARE(text, stopped);
}

void InputTest::finalStopDropsOneSpaceOnly()
{
    // Without CollapseSpaces beforehand, two spaces stand before the stop and one of them
    // survives.
    QString text = QStringLiteral("A taxik ott várnak  .");
    QVERIFY(!CheckFinalStop(text));
    QCOMPARE(text, QStringLiteral("A taxik ott várnak ."));
}

void InputTest::tidySentenceTrimsThenWarnsInOrder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tidied");
    // C for the capital-letter warning, F for the full-stop warning, in the order due.
    QTest::addColumn<QString>("warnings");
    QTest::newRow("both warnings") << "ők angol fiúk" << "Ők angol fiúk." << "CF";
    QTest::newRow("empty") << "" << "." << "F";
    QTest::newRow("spaces only") << "   " << "." << "F";
    QTest::newRow("outer spaces gone first")
        << "  ők  angol fiúk  " << "Ők angol fiúk." << "CF";
    // Spaces are put right silently; a warning is due only for the capital or the full stop.
    QTest::newRow("inner spaces, space before ?")
        << "Ti  diákok vagytok ?" << "Ti diákok vagytok?" << "";
    QTest::newRow("two spaces before the stop")
        << "A taxik ott várnak  ." << "A taxik ott várnak." << "";
    QTest::newRow("no question mark") << "Ti diákok vagytok" << "Ti diákok vagytok." << "F";
    QTest::newRow("small letter only") << "hol vannak a poharak?" << "Hol vannak a poharak?"
                                       << "C";
    // The tab stays as the first character, so the small ő behind it is neither capitalised nor
    // warned about.
    QTest::newRow("a tab is not trimmed") << "\tők" << "\tők." << "F";
}

void InputTest::tidySentenceTrimsThenWarnsInOrder()
{
    QFETCH(QString, typed);
    QFETCH(QString, tidied);
    QFETCH(QString, warnings);
    const TidiedSentence result = TidySentence(typed);
    QCOMPARE(result.text, tidied);
    QString due;
    // Spelling the warnings as letters lets one comparison check their number and their order.
    for (const TidyWarning warning : result.warnings)
        due += warning == TidyWarning::Capital ? u'C' : u'F';
    QCOMPARE(due, warnings);
}

void InputTest::answerBoxInsertsTheMappedLetter_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("apostrophe") << "'" << "á";
    QTest::newRow("double quote") << "\"" << "Á";
    QTest::newRow("word with accents") << "k=nyvt'r" << "kónyvtár";
    QTest::newRow("every mapped key")
        << "';`\\[-0]=\":~|{_)}+" << "áéíűőüöúóÁÉÍŰŐÜÖÚÓ";
    QTest::newRow("digits one to nine") << "123456789" << "123456789";
    QTest::newRow("letters and other punctuation") << "Ab, c.!?" << "Ab, c.!?";
}

void InputTest::answerBoxInsertsTheMappedLetter()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    // The window is declared before the box so that the box is destroyed first. In the other order
    // the parent would delete a child that lives on the stack.
    QWidget window;
    AnswerBox box(&window);
    window.show();
    QTest::keyClicks(&box, keys);
    QCOMPARE(box.text(), shown);
}

void InputTest::answerBoxMapsACharacterCommittedByAnInputMethod()
{
    QWidget window;
    AnswerBox box(&window);
    window.show();
    // Delivers text as an input method does, with no key event, so the mapping cannot depend on
    // key presses alone.
    const auto commit = [&box](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&box, &event);
    };
    commit(QStringLiteral("'"));
    commit(QStringLiteral("k"));
    commit(QStringLiteral("0"));
    QCOMPARE(box.text(), QStringLiteral("ákö"));
    // A longer commit is composed text, not a key press: it stays as it is.
    commit(QStringLiteral("'0"));
    QCOMPARE(box.text(), QStringLiteral("ákö'0"));
}

void InputTest::answerBoxLeavesPastedAndProgramTextAlone()
{
    QWidget window;
    AnswerBox box(&window);
    window.show();
    // Mapped by mistake, this would read "öéá".
    box.setText(QStringLiteral("0;'"));
    QCOMPARE(box.text(), QStringLiteral("0;'"));

    // The box must be empty before the paste, since an empty box afterwards is taken to mean that
    // the clipboard gave nothing.
    box.clear();
    QApplication::clipboard()->setText(QStringLiteral("a'0"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    if (box.text().isEmpty())
        QSKIP("this platform has no clipboard to paste from");
    QCOMPARE(box.text(), QStringLiteral("a'0"));
}

void InputTest::answerBoxKeepsEditingKeys()
{
    QWidget window;
    AnswerBox box(&window);
    window.show();
    // The text goes from "kanál" to "kan" after two Backspaces, to "kanal" after typing, and to
    // "anal" after Home and Delete.
    box.setText(QStringLiteral("kanál"));
    box.end(false);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, QStringLiteral("al"));
    QCOMPARE(box.text(), QStringLiteral("kanal"));
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Delete);
    QCOMPARE(box.text(), QStringLiteral("anal"));
}

void InputTest::caretGoesToTheEndOnFocusWhenAsked()
{
    QWidget window;
    // Tab follows the order in which the children are created: before, word, suffix.
    QLineEdit before(&window);
    AnswerBox word(&window);
    AnswerBox suffix(&window);
    word.setCaretToEndOnFocus(true);
    window.show();
    // Focus events reach only the active window.
    QApplication::setActiveWindow(&window);
    word.setText(QStringLiteral("repülőtér"));
    // setText leaves the caret at the end, so it is moved to the start; otherwise the check below
    // could pass without any move on focus.
    word.setCursorPosition(0);
    suffix.setText(QStringLiteral("ek"));
    before.setFocus();
    // Tab into the box selects its whole text in a plain line edit.
    QTest::keyClick(&before, Qt::Key_Tab);
    QCOMPARE(window.focusWidget(), &word);
    QCOMPARE(word.cursorPosition(), word.text().size());
    // Selecting the whole text also puts the caret at the end, so the position alone would not
    // tell the two behaviours apart.
    QVERIFY(!word.hasSelectedText());
    QTest::keyClick(&word, Qt::Key_Tab);
    QCOMPARE(window.focusWidget(), &suffix);
    // This box never asked for the caret at the end, so it keeps the usual selection on Tab.
    QVERIFY(suffix.hasSelectedText());
}

QTEST_MAIN(InputTest)
#include "tst_input.moc"
