#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// A handler that throws, or a design that the built window contradicts, is a fault of the program:
// a test or debug build logs it and stops at once, so that the fault fails the test run instead of
// passing unseen.
class FaultsTest : public QObject {
    Q_OBJECT

private slots:
    void faultStopsTheBuild_data();
    void faultStopsTheBuild();
};

void FaultsTest::faultStopsTheBuild_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("logged");
    QTest::newRow("std::exception") << "standard" << "Lumex: fault: thrown by the test handler";
    QTest::newRow("other type") << "other" << "Lumex: fault: an exception of unknown type";
    // What the compile-time design check cannot see: the class a window takes a part as, and
    // the names the frame gives its go-to buttons beside the design's own.
    QTest::newRow("part of the wrong class")
        << "wrong-part" << "Lumex: fault: design of faulty: part 0 is no QPushButton";
    QTest::newRow("two controls of one name")
        << "repeated-name" << "Lumex: fault: design of faulty: two controls are named Command1";
}

void FaultsTest::faultStopsTheBuild()
{
    QFETCH(QString, kind);
    QFETCH(QString, logged);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LUMEX_FAULTY_PROGRAM), {kind});
    QVERIFY2(program.waitForStarted(10'000), qPrintable(program.errorString()));
    // Start-up under the sanitizers is slow on a busy machine.
    if (!program.waitForFinished(60'000)) {
        program.kill();
        program.waitForFinished(5000);
        QFAIL("the program neither stopped nor ended");
    }
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(err.contains(logged), qPrintable(err));
    QVERIFY2(!out.contains(QStringLiteral("went on")), qPrintable(out));
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
}

QTEST_GUILESS_MAIN(FaultsTest)
#include "tst_faults.moc"
