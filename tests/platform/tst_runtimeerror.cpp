#include "platform/RuntimeError.h"

#include <QtTest>

class TestRuntimeError : public QObject {
    Q_OBJECT
private slots:
    void carriesNumberAndDescription_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::newRow("type mismatch") << RuntimeError::TypeMismatch().number() << RuntimeError::TypeMismatch().description();
        QTest::newRow("overflow") << RuntimeError::Overflow().number() << RuntimeError::Overflow().description();
        QTest::newRow("subscript") << RuntimeError::SubscriptOutOfRange().number() << RuntimeError::SubscriptOutOfRange().description();
    }
    void carriesNumberAndDescription()
    {
        QFETCH(int, number);
        QFETCH(QString, description);
        const QHash<int, QString> expected{{13, "Type mismatch"}, {6, "Overflow"}, {9, "Subscript out of range"}};
        QCOMPARE(description, expected.value(number));
    }
    void whatJoinsNumberAndDescription()
    {
        QCOMPARE(QString::fromStdString(RuntimeError(13, "Type mismatch").what()), QStringLiteral("13 : Type mismatch"));
    }
};

QTEST_GUILESS_MAIN(TestRuntimeError)
#include "tst_runtimeerror.moc"
