#include "ui/desktop/X11.h"

#include <QProcess>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

#if LUMEX_X11
#include <xcb/xcb.h>
#endif

// The one seam through which Lumex reads X11 itself, on every pass and platform: whether an X
// display answers (a private X server the test starts, then the same display gone), and which
// window a native event of the learner's is for. Built without X11, the seam answers nothing.
class X11SeamTest : public QObject {
    Q_OBJECT
private slots:
    void aDisplayAnswersWhileItsServerRuns();
    void learnerEventsNameTheirWindow_data();
    void learnerEventsNameTheirWindow();
};

void X11SeamTest::aDisplayAnswersWhileItsServerRuns()
{
#if !LUMEX_X11
    QCOMPARE(x11::displayAnswers(":0"), std::nullopt);
#else
    QProcess server;
    // The server ends with the test, also when the test is aborted.
    server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Xvfb picks a free display and writes its number once it listens.
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY2(server.waitForStarted(10000), "Xvfb does not start");
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 60000);
    const QByteArray display = ':' + server.readLine().trimmed();
    QCOMPARE(x11::displayAnswers(display), std::optional<bool>(true));
    server.terminate();
    QVERIFY(server.waitForFinished(10000));
    QCOMPARE(x11::displayAnswers(display), std::optional<bool>(false));
#endif
}

void X11SeamTest::learnerEventsNameTheirWindow_data()
{
    QTest::addColumn<QByteArray>("eventType");
    QTest::addColumn<int>("responseType");
    QTest::addColumn<bool>("named");
#if LUMEX_X11
    QTest::newRow("a click") << QByteArray("xcb_generic_event_t") << int(XCB_BUTTON_PRESS) << true;
    QTest::newRow("a key press") << QByteArray("xcb_generic_event_t") << int(XCB_KEY_PRESS) << true;
    // The X server marks an event sent by another client with the high bit.
    QTest::newRow("a sent click") << QByteArray("xcb_generic_event_t") << int(XCB_BUTTON_PRESS | 0x80)
                                  << true;
    QTest::newRow("a focus change") << QByteArray("xcb_generic_event_t") << int(XCB_FOCUS_IN) << true;
    QTest::newRow("a release") << QByteArray("xcb_generic_event_t") << int(XCB_BUTTON_RELEASE) << false;
    QTest::newRow("an exposure") << QByteArray("xcb_generic_event_t") << int(XCB_EXPOSE) << false;
    QTest::newRow("another platform's click") << QByteArray("windows_generic_MSG")
                                              << int(XCB_BUTTON_PRESS) << false;
#else
    QTest::newRow("a click") << QByteArray("xcb_generic_event_t") << 4 << false;
#endif
}

void X11SeamTest::learnerEventsNameTheirWindow()
{
    QFETCH(QByteArray, eventType);
    QFETCH(int, responseType);
    QFETCH(bool, named);
    const WId window = 0x1234567;
#if LUMEX_X11
    // Button, key and focus events alike carry their window at the same place.
    xcb_button_press_event_t event{};
    event.response_type = uint8_t(responseType);
    event.event = xcb_window_t(window);
    if (responseType == XCB_FOCUS_IN) {
        auto* focus = reinterpret_cast<xcb_focus_in_event_t*>(&event);
        focus->event = xcb_window_t(window);
    }
#else
    struct {
        std::uint8_t responseType;
    } event{std::uint8_t(responseType)};
#endif
    const std::optional<WId> seen = x11::learnerEventWindow(eventType, &event);
    QCOMPARE(seen, named ? std::optional<WId>(window) : std::nullopt);
}

QTEST_GUILESS_MAIN(X11SeamTest)
#include "tst_x11seam.moc"
