// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayList>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace fixture {

using Qt::StringLiterals::operator""_s;

/// The print module of the build, which the programs find beside them; the tests run elsewhere.
inline QString printModule()
{
    return QStringLiteral(PRINT_MODULE);
}

/// A print scheduler (cupsd) of the test's own, run as the user who runs the test, on a socket in
/// a temporary folder, with one queue that is the default and keeps its jobs' files. While it
/// lives, CUPS_SERVER names it, for the test and for what the test runs; it ends it by its
/// process id. No queue of the machine is touched.
class TestScheduler {
public:
    explicit TestScheduler(const QString &queue = u"Classroom"_s) : m_queue(queue)
    {
        m_previousServer = qgetenv("CUPS_SERVER");
        m_serverWasSet = qEnvironmentVariableIsSet("CUPS_SERVER");
        if (start())
            qputenv("CUPS_SERVER", QFile::encodeName(socket()));
    }
    ~TestScheduler()
    {
        stop();
        if (m_serverWasSet)
            qputenv("CUPS_SERVER", m_previousServer);
        else
            qunsetenv("CUPS_SERVER");
    }
    TestScheduler(const TestScheduler &) = delete;
    TestScheduler &operator=(const TestScheduler &) = delete;

    /// Empty when the scheduler runs with its queue set up; else why not.
    const QString &failure() const { return m_failure; }
    const QString &queue() const { return m_queue; }
    QString socket() const { return m_dir.filePath(u"cups.sock"_s); }

    /// Runs one of CUPS's commands (lpadmin, cupsreject, cupsdisable) on this scheduler; false
    /// when it failed.
    bool command(const QString &program, const QStringList &arguments) const
    {
        return run(program, arguments).has_value();
    }

    /// The numbers of the queue's jobs, done or waiting.
    QList<int> jobs() const { return jobsListed(u"all"_s); }
    /// The numbers of the queue's jobs not yet printed.
    QList<int> waitingJobs() const { return jobsListed(u"not-completed"_s); }
    /// The document of a job, as the scheduler keeps it.
    QByteArray document(int job) const { return read(u"spool/d%1-001"_s.arg(job, 5, 10, QChar(u'0'))); }

    /// Ends the scheduler by its process id: the print service stops answering.
    void stop()
    {
        if (m_cupsd.state() == QProcess::NotRunning)
            return;
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(5000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(5000);
        }
    }

private:
    // The numbers of the queue's jobs that lpstat lists as `which` (its -W).
    QList<int> jobsListed(const QString &which) const
    {
        QList<int> numbers;
        const QString listed = run(u"lpstat"_s, {u"-W"_s, which, u"-o"_s, m_queue}).value_or(QString());
        for (const QString &line : listed.split(u'\n', Qt::SkipEmptyParts))
            numbers << line.section(u' ', 0, 0).section(u'-', -1).toInt();
        return numbers;
    }

    // What the command wrote, or nothing when it failed.
    std::optional<QString> run(const QString &program, const QStringList &arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"CUPS_SERVER"_s, socket());
        process.setProcessEnvironment(environment);
        process.start(find(program), arguments);
        if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(u' ')),
                     process.readAllStandardError().constData());
            return std::nullopt;
        }
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    static QString find(const QString &program)
    {
        const QString found = QStandardPaths::findExecutable(program);
        return found.isEmpty() ? QStandardPaths::findExecutable(program, {u"/usr/sbin"_s, u"/sbin"_s}) : found;
    }

    bool start()
    {
        const QString cupsd = find(u"cupsd"_s);
        if (cupsd.isEmpty()) {
            m_failure = u"cupsd is not installed (cups-daemon)"_s;
            return false;
        }
        const QDir dir(m_dir.path());
        for (const char16_t *folder : {u"root", u"spool", u"cache", u"state", u"logs"})
            dir.mkpath(QString::fromUtf16(folder));
        // cupsd takes no "User root": run by root, it gives its jobs to lp, whose group must reach its
        // folders.
        QByteArray user = "lp";
        QByteArray group = "lp";
        if (geteuid() != 0) {
            const passwd *self = getpwuid(geteuid());
            const ::group *own = getgrgid(getegid());
            user = self ? QByteArray(self->pw_name) : QByteArray::number(geteuid());
            group = own ? QByteArray(own->gr_name) : QByteArray::number(getegid());
        } else if (const ::group *lp = getgrnam("lp")) {
            chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
            for (const char *folder : {"spool", "cache", "state"}) {
                const QByteArray path = QFile::encodeName(dir.filePath(QString::fromLatin1(folder)));
                if (chown(path.constData(), 0, lp->gr_gid) != 0 || chmod(path.constData(), 0775) != 0) {
                    m_failure = u"the scheduler's folders could not be given to lp"_s;
                    return false;
                }
            }
        }
        const QByteArray d = QFile::encodeName(m_dir.path());
        write(u"root/cups-files.conf"_s,
              {"ServerRoot " + d + "/root", "RequestRoot " + d + "/spool", "CacheDir " + d + "/cache",
               "StateDir " + d + "/state", "TempDir " + d + "/spool", "ErrorLog " + d + "/logs/error_log",
               "AccessLog " + d + "/logs/access_log", "PageLog " + d + "/logs/page_log", "User " + user,
               "Group " + group, "FileDevice Yes"});
        write(u"root/cupsd.conf"_s,
              {"Listen " + d + "/cups.sock", "LogLevel warn", "PreserveJobFiles Yes", "<Location />", "Allow all",
               "</Location>", "<Policy default>", "<Limit All>", "Order deny,allow", "</Limit>", "</Policy>"});
        m_cupsd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_cupsd.start(
            cupsd,
            {u"-f"_s, u"-c"_s, dir.filePath(u"root/cupsd.conf"_s), u"-s"_s, dir.filePath(u"root/cups-files.conf"_s)});
        if (!m_cupsd.waitForStarted(5000)) {
            m_failure = u"cupsd did not start: "_s + m_cupsd.errorString();
            return false;
        }
        // It listens once its socket is there.
        for (QDeadlineTimer deadline(10000); !QFileInfo(socket()).exists(); QTest::qWait(5)) {
            if (deadline.hasExpired() || m_cupsd.state() == QProcess::NotRunning) {
                m_failure = u"cupsd made no socket: "_s + QString::fromUtf8(read(u"logs/error_log"_s));
                return false;
            }
        }
        // A queue without a driver, on Letter paper, that prints into nothing: the scheduler
        // keeps what it was sent.
        if (!command(u"lpadmin"_s,
                     {u"-p"_s, m_queue, u"-v"_s, u"file:///dev/null"_s, u"-m"_s, u"raw"_s, u"-o"_s,
                      u"media-default=na_letter_8.5x11in"_s, u"-E"_s}) ||
            !command(u"lpadmin"_s, {u"-d"_s, m_queue})) {
            m_failure = u"the queue could not be set up: "_s + QString::fromUtf8(read(u"logs/error_log"_s));
            return false;
        }
        return true;
    }

    void write(const QString &name, const QByteArrayList &lines) const
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(lines.join('\n') + '\n');
    }
    QByteArray read(const QString &name) const
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString m_queue;
    QTemporaryDir m_dir {QDir::tempPath() + u"/cups-XXXXXX"_s};
    QProcess m_cupsd;
    QByteArray m_previousServer;
    bool m_serverWasSet = false;
    QString m_failure;
};

} // namespace fixture
