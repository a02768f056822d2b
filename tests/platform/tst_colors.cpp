/*
 * Checks the two conversions between QColor and a colour packed into one 32-bit number, with red
 * in the low byte and blue in the third. Each slot runs once per row of its _data table through
 * QFETCH. toBGR also converts its expected number back, so every colour must survive the round
 * trip.
 */
#include "platform/Colors.h"

#include <QtTest>

using namespace colors;

class TestColors : public QObject {
    Q_OBJECT
private slots:
    void fromBGR_data()
    {
        QTest::addColumn<quint32>("bbggrr");
        QTest::addColumn<QColor>("expected");
        // 0x669DC6 has C6 in its low byte, so red is C6, green 9D and blue 66.
        QTest::newRow("main window") << quint32(0x669DC6) << QColor(0xC6, 0x9D, 0x66);
        QTest::newRow("form back colour") << quint32(0xF2F8FF) << QColor(0xFF, 0xF8, 0xF2);
        QTest::newRow("focus colour") << quint32(0xD3EBED) << QColor(0xED, 0xEB, 0xD3);
        QTest::newRow("red") << quint32(0x0000FF) << QColor(255, 0, 0);
        QTest::newRow("blue") << quint32(0xFF0000) << QColor(0, 0, 255);
        QTest::newRow("black") << quint32(0) << QColor(0, 0, 0);
        // With the top bit set the number is not read as packed bytes: index 0xF gives 240 grey,
        // and the other indices shown give white.
        QTest::newRow("system 9") << quint32(0x80000009) << QColor(255, 255, 255);
        QTest::newRow("system 5 window") << quint32(0x80000005) << QColor(255, 255, 255);
        QTest::newRow("system 15 button face") << quint32(0x8000000F) << QColor(240, 240, 240);
        QTest::newRow("other system colour") << quint32(0x80000012) << QColor(255, 255, 255);
    }
    void fromBGR()
    {
        QFETCH(quint32, bbggrr);
        QFETCH(QColor, expected);
        QCOMPARE(FromBGR(bbggrr), expected);
    }

    void toBGR_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<quint32>("expected");
        QTest::newRow("red") << QColor(255, 0, 0) << quint32(0x0000FF);
        QTest::newRow("blue") << QColor(0, 0, 255) << quint32(0xFF0000);
        QTest::newRow("main window") << QColor(0xC6, 0x9D, 0x66) << quint32(0x669DC6);
        QTest::newRow("named colour") << QColor(Qt::green) << quint32(0x00FF00);
        QTest::newRow("hsv colour") << QColor::fromHsv(0, 255, 255) << quint32(0x0000FF);
    }
    void toBGR()
    {
        QFETCH(QColor, color);
        QFETCH(quint32, expected);
        QCOMPARE(ToBGR(color), expected);
        // Compared with toRgb() because QColor equality also compares the colour spec, and the HSV
        // row's colour is not in RGB form.
        QCOMPARE(FromBGR(expected), color.toRgb());
    }
};

QTEST_GUILESS_MAIN(TestColors)
#include "tst_colors.moc"
