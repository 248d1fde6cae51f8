#include "LearnerActions.h"
#include "RecordingFeedback.h"

#include "ui/desktop/LazySpeech.h"
#include "ui/drills/WordDrillWindow.h"
#include "ui/frame/ExerciseTable.h"
#include "ui/program/ChooserWindow.h"
#include "ui/program/Program.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>


// Speech is loaded at the learner's first request and not before, on every pass, without a sound
// server or a speech server: the process's mapped files show whether Lumex's voice module or
// speech-dispatcher's client library is in. Whether the voice then speaks is tst_hear's matter.
class SpeechLoadTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingOfSpeechIsLoadedBeforeTheFirstRequest();

private:
    QTemporaryDir folder_;
};

// speech-dispatcher's client library, built without frame pointers, leaks the message of a
// failed connection; the slow unwinder follows its frames, so that tests/lsan.supp names it.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

namespace {

// The speech libraries mapped into this process, by name.
QStringList speechLibrariesLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(/proc/self/maps unreadable)")};
    const QByteArray mapped = maps.readAll();
    QStringList loaded;
    for (const char* library : {"liblumex_speech", "libspeechd"}) {
        if (mapped.contains(library))
            loaded << QString::fromLatin1(library);
    }
    return loaded;
}

} // namespace

void SpeechLoadTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    const QDir root(folder_.path());
    for (const char* sub : {"run", "home", "config", "cache"})
        QVERIFY(root.mkpath(QString::fromLatin1(sub)));
    QFile::setPermissions(root.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Nothing of the machine's own sessions: no sound server, no speech server of another.
    qputenv("HOME", root.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("run")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", root.filePath(QStringLiteral("cache")).toLocal8Bit());
    qputenv("PULSE_SERVER", "unix:" + root.filePath(QStringLiteral("run/no-pulse")).toLocal8Bit());
    // A speech server that is not there: the voice is loaded and finds nobody to speak to.
    qputenv("SPEECHD_ADDRESS",
            "unix_socket:" + root.filePath(QStringLiteral("run/no-speechd.sock")).toLocal8Bit());
}

void SpeechLoadTest::nothingOfSpeechIsLoadedBeforeTheFirstRequest()
{
    RecordingFeedback feedback;
    QRandomGenerator random(6);
    LazySpeech speech;
    Program program(feedback, speech, random);
    program.start();
    program.finishSplash();
    ChooserWindow* chooser = program.chooser();
    QVERIFY(chooser && QTest::qWaitForWindowExposed(chooser, WindowWaitMs));
    click(chooser, rowOf(Exercise::Ex1a).chooserButton);
    auto* window = qobject_cast<WordDrillWindow*>(program.exerciseWindow());
    QVERIFY(window && QTest::qWaitForWindowExposed(window, WindowWaitMs));
    click(window, "Command1");
    // Options, opened from the menu bar, looks whether speech is installed, without loading it.
    auto* options = window->findChild<QMenu*>(QStringLiteral("mnuOptions"));
    QVERIFY(options);
    QMenuBar* bar = window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(options->menuAction()).center());
    QTRY_VERIFY_WITH_TIMEOUT(options->isVisible(), 10000);
    QTest::keyClick(options, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!options->isVisible(), 10000);
    QCOMPARE(speechLibrariesLoaded(), QStringList());
    QCOMPARE(speech.state(), Speech::State::NotLoaded);

    QTest::keyClick(window->focusWidget(), Qt::Key_F5);
    QCOMPARE(speech.state(), Speech::State::Loading);
    // With no speech server to answer, the voice loads and finds it missing.
    QTRY_COMPARE_WITH_TIMEOUT(speech.state(), Speech::State::Unavailable, 90000);
    const QStringList loaded = speechLibrariesLoaded();
    QVERIFY2(loaded.contains(u"liblumex_speech") && loaded.contains(u"libspeechd"),
             qPrintable(loaded.join(u' ')));
}

QTEST_MAIN(SpeechLoadTest)
#include "tst_speechload.moc"
