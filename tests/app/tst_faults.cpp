#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// A handler that throws is a fault of the program: a test or debug build logs it and stops at
// once, so that the fault fails the test run instead of passing unseen.
class FaultsTest : public QObject {
    Q_OBJECT

private slots:
    void throwingHandlerStopsTheBuild_data();
    void throwingHandlerStopsTheBuild();
};

void FaultsTest::throwingHandlerStopsTheBuild_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("logged");
    QTest::newRow("std::exception") << "standard" << "Lumex: fault: thrown by the test handler";
    QTest::newRow("other type") << "other" << "Lumex: fault: an exception of unknown type";
}

void FaultsTest::throwingHandlerStopsTheBuild()
{
    QFETCH(QString, kind);
    QFETCH(QString, logged);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LUMEX_THROWING_HANDLER), {kind});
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
