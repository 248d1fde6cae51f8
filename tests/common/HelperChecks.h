#pragma once

#include <QTest>

// QVERIFY and QCOMPARE return only from the function they stand in, so in a helper they would let
// the calling test go on after a failure. A helper checks with these instead and gives bool: the
// failure is logged where it happened, the helper returns false, and the caller stops the test
// with QVERIFY(helper(...)).

#define HELPER_VERIFY(statement)                                                                  \
    do {                                                                                          \
        if (!QTest::qVerify(static_cast<bool>(statement), #statement, "", __FILE__, __LINE__))    \
            return false;                                                                         \
    } while (false)

#define HELPER_VERIFY2(statement, description)                                                    \
    do {                                                                                          \
        if (!QTest::qVerify(static_cast<bool>(statement), #statement, (description), __FILE__,    \
                            __LINE__))                                                            \
            return false;                                                                         \
    } while (false)

#define HELPER_COMPARE(actual, expected)                                                          \
    do {                                                                                          \
        if (!QTest::qCompare((actual), (expected), #actual, #expected, __FILE__, __LINE__))       \
            return false;                                                                         \
    } while (false)
