// The program itself, started as a shell starts it.

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <optional>

#include <sys/resource.h>

namespace {

// The signals a running process ignores, as the system shows them.
std::optional<quint64> ignoredSignals(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigIgn:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16);
    return std::nullopt;
}

} // namespace

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    // Started from a shell with "ulimit -f 8", where the signal of a write
    // past the limit would end it, the program ignores that signal from its
    // start and runs on: a save under the limit then fails with "File too
    // large" and is reported like a full disk (the proposal writer's tests
    // show the report), and the entries stay.
    void ignoresTheFileSizeSignalFromItsStart()
    {
        QProcess program;
        program.setProgram(QStringLiteral(UZOVIRI_PROGRAM));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 8 * 1024;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        program.start();
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        const quint64 fileSizeSignal = quint64(1) << (SIGXFSZ - 1);
        bool ignored = false;
        const QDeadlineTimer deadline(30 * 1000);
        while (!ignored && !deadline.hasExpired() && program.state() == QProcess::Running) {
            ignored = (ignoredSignals(program.processId()).value_or(0) & fileSizeSignal) != 0;
            if (!ignored)
                QTest::qWait(20);
        }
        // Its start-up under the limit goes on.
        QTest::qWait(500);
        const bool running = program.state() == QProcess::Running;
        program.kill();
        program.waitForFinished();
        QVERIFY2(running, qPrintable(QStringLiteral("the program ended: %1").arg(QString::fromLocal8Bit(program.readAllStandardError()))));
        QVERIFY2(ignored, "the program does not ignore the signal of a write past the file size limit");
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
