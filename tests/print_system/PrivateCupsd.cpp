/*
 * Runs a private CUPS scheduler for tests and drives it through the CUPS command-line tools and
 * libcups. The constructor saves CUPS_SERVER and calls start(), which checks root and the needed
 * binaries, builds a folder tree in the temporary folder, writes the scheduler and cups-pdf
 * configuration, and points this process and its children at the scheduler's socket. It then
 * launches cupsd, polls until it answers, and adds the default cups-pdf queue. Any failed step
 * sets whyNot_ and returns, so later steps never run. The destructor stops cupsd, deletes the
 * instance file and restores the previous server setting.
 */
#include "print_system/PrivateCupsd.h"

#include <cups/cups.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include "gui_support/FileBytes.h"

namespace zelt::testing {

namespace {

const char* const kCupsd = "/usr/sbin/cupsd";
const char* const kLpadmin = "/usr/sbin/lpadmin";
const char* const kCupsPdfBackend = "/usr/lib/cups/backend/cups-pdf";
const char* const kCupsPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
const char* const kCupsConfigFolder = "/etc/cups";

bool WriteText(const QString& path, const QString& text) {
    return WriteFileBytes(path, text.toUtf8());
}

QString ReadText(const QString& path) {
    return QString::fromUtf8(FileBytes(path));
}

}  // namespace

// The queue name carries the process id, so test processes running at once get distinct queues and
// distinct instance files under /etc/cups. The old CUPS_SERVER is read before start() overwrites
// it, and start()'s result is kept only in whyNot_.
PrivateCupsd::PrivateCupsd() : queue_(QString("zelt-test-%1").arg(::getpid())) {
    previousServer_ = qgetenv("CUPS_SERVER");
    start();
}

bool PrivateCupsd::start() {
    // Checked first, so a non-root run writes nothing, not even the instance file under /etc/cups.
    if (::geteuid() != 0) {
        whyNot_ =
            "the private cupsd needs root: it runs the cups-pdf backend, which only root may run";
        return false;
    }
    for (const char* file : {kCupsd, kLpadmin, kCupsPdfBackend, kCupsPdfPpd})
        if (!QFileInfo::exists(file)) {
            whyNot_ = QString(
                          "%1 is missing (scripts/install-deps installs cups, cups-client and "
                          "cups-pdf)")
                          .arg(file);
            return false;
        }
    if (!dir_.isValid()) {
        whyNot_ = "no temporary folder: " + dir_.errorString();
        return false;
    }
    // The scheduler's filters run as its own user, which must reach the spool below.
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::ExeOther);
    // mkpath also makes missing parents, so "spool/tmp" creates the spool that RequestRoot names
    // below.
    for (const char* folder : {"etc", "spool/tmp", "cache", "state", "log", "out", "pdf-spool"})
        QDir(dir_.path()).mkpath(folder);

    const QString socket = path("cups.sock");
    // && short-circuits: if cupsd.conf cannot be written, cups-files.conf is not attempted.
    const bool written =
        WriteText(path("etc/cupsd.conf"), QString("Listen %1\n"
                                                  "Browsing No\n"
                                                  "BrowseLocalProtocols none\n"
                                                  "DefaultAuthType None\n"
                                                  "WebInterface No\n"
                                                  "LogLevel info\n"
                                                  "<Policy default>\n"
                                                  "  <Limit All>\n"
                                                  "    Order deny,allow\n"
                                                  "  </Limit>\n"
                                                  "</Policy>\n")
                                              .arg(socket)) &&
        WriteText(path("etc/cups-files.conf"), QString("ServerRoot %1/etc\n"
                                                       "RequestRoot %1/spool\n"
                                                       "TempDir %1/spool/tmp\n"
                                                       "CacheDir %1/cache\n"
                                                       "StateDir %1/state\n"
                                                       "Printcap %1/printcap\n"
                                                       "AccessLog %1/log/access_log\n"
                                                       "ErrorLog %1/log/error_log\n"
                                                       "PageLog %1/log/page_log\n")
                                                   .arg(dir_.path()));
    // cups-pdf takes the settings of the queue cups-pdf:/NAME from its own folder only, under a
    // name no other queue uses.
    instanceConfig_ = QString("%1/cups-pdf-%2.conf").arg(kCupsConfigFolder, queue_);
    // instanceConfig_ is set before this write, so the destructor removes the file even when a
    // write fails.
    const bool instanceWritten = WriteText(instanceConfig_, QString("Out %1/out\n"
                                                                    "AnonDirName %1/out\n"
                                                                    "Spool %1/pdf-spool\n"
                                                                    "Log %1/log\n"
                                                                    "Label 1\n")
                                                                .arg(dir_.path()));
    if (!written || !instanceWritten) {
        whyNot_ = "the scheduler's configuration could not be written";
        return false;
    }

    // Clients of this process, Qt's printer list included, talk to this scheduler only.
    qputenv("CUPS_SERVER", socket.toLocal8Bit());
    // The variable reaches child processes such as lpstat and lpadmin, and cupsSetServer covers
    // libcups calls made in this process.
    cupsSetServer(socket.toLocal8Bit().constData());

    cupsd_.setProgram(kCupsd);
    // -f keeps cupsd in the foreground so QProcess can track and stop it; -c and -s name the two
    // files written above.
    cupsd_.setArguments({"-f", "-c", path("etc/cupsd.conf"), "-s", path("etc/cups-files.conf")});
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // The scheduler ends with this process, even when a test crashes.
    cupsd_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    cupsd_.start();
    if (!cupsd_.waitForStarted(10000)) {
        whyNot_ = "cupsd could not be started: " + cupsd_.errorString();
        return false;
    }
    QString status;
    const QDeadlineTimer deadline(15000);
    // Polls lpstat -r every 100 ms for up to 15 s, and gives up early if cupsd exits, reporting
    // its merged output and error log.
    while (!run("lpstat", {"-r"}, &status) || !status.contains("scheduler is running")) {
        if (deadline.hasExpired() || cupsd_.state() != QProcess::Running) {
            whyNot_ =
                "cupsd did not start: " + QString::fromLocal8Bit(cupsd_.readAll()) + errorLog();
            return false;
        }
        QThread::msleep(100);
    }
    QString output;
    // -E enables the queue and makes it accept jobs; -d then makes it the default destination. The
    // second call's output replaces the first's.
    if (!run(kLpadmin, {"-p", queue_, "-v", "cups-pdf:/" + queue_, "-P", kCupsPdfPpd, "-E"},
             &output) ||
        !run(kLpadmin, {"-d", queue_}, &output)) {
        whyNot_ = "the cups-pdf queue could not be added: " + output;
        return false;
    }
    return true;
}

PrivateCupsd::~PrivateCupsd() {
    // Asks cupsd to terminate, and kills it only if it has not finished within 10 s.
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }
    if (!instanceConfig_.isEmpty()) QFile::remove(instanceConfig_);
    cupsSetServer(nullptr);
    // qgetenv gives a null array when the variable was unset, which tells an unset variable from
    // one set to an empty value.
    if (previousServer_.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", previousServer_);
}

// Counts as success only when the program finishes within 30 s, exits normally and returns code 0.
// Output is still filled on failure, for error messages.
bool PrivateCupsd::run(const QString& program, const QStringList& arguments, QString* output) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(30000);
    if (output) *output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool PrivateCupsd::reject(const QString& reason) {
    return run("/usr/sbin/cupsreject", {"-r", reason, queue_});
}

bool PrivateCupsd::accept() {
    return run("/usr/sbin/cupsaccept", {queue_});
}

bool PrivateCupsd::addQueue(const QString& name) {
    // The device is cups-pdf:/ plus the main queue's name, so the added queue uses the same
    // instance settings and writes into the same out folder.
    return run(kLpadmin, {"-p", name, "-v", "cups-pdf:/" + queue_, "-P", kCupsPdfPpd, "-E"});
}

bool PrivateCupsd::removeQueue(const QString& name) {
    return run(kLpadmin, {"-x", name});
}

int PrivateCupsd::jobCountOfEveryQueue() const {
    cups_job_t* jobs = nullptr;
    // A null destination takes jobs of every queue, and myjobs 0 with CUPS_WHICHJOBS_ALL counts
    // every user's jobs, completed ones included.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(count, jobs);
    return count;
}

std::vector<int> PrivateCupsd::jobIds() const {
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue_.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    std::vector<int> ids;
    for (int index = 0; index < count; ++index) ids.push_back(jobs[index].id);
    cupsFreeJobs(count, jobs);
    return ids;
}

// Example: for queue Q and id 7, the line "Q root 7 [t] total 3 x y My Doc A4 one-sided" gives
// pages 3, title "My Doc" and media "A4". The greedy title group lets the title hold spaces.
std::optional<CupsJobRecord> PrivateCupsd::finishedJob(int id) const {
    // The page log's closing line of a job: queue user id [time] total pages ... title media sides
    const QRegularExpression total(
        QString(R"(^%1 \S+ %2 \[[^\]]*\] total (\d+) \S+ \S+ (.*) (\S+) \S+$)")
            .arg(QRegularExpression::escape(queue_))
            .arg(id),
        QRegularExpression::MultilineOption);
    // The non-digit bounds stop id 1 from matching a file named with job_12.
    const QRegularExpression pdfName(QString(R"((^|\D)job_%1(\D|$))").arg(id));
    const QDeadlineTimer deadline(60000);
    // Rereads the whole page log every 100 ms until the line shows up; after 60 s it returns
    // nullopt.
    while (!deadline.hasExpired()) {
        const auto match = total.match(ReadText(dir_.filePath("log/page_log")));
        if (match.hasMatch()) {
            CupsJobRecord record;
            record.id = id;
            record.pages = match.captured(1).toInt();
            record.title = match.captured(2);
            record.media = match.captured(3);
            // If several file names match, the last one listed wins; pdf stays empty when none
            // does.
            for (const QFileInfo& file : QDir(dir_.filePath("out")).entryInfoList(QDir::Files))
                if (file.fileName().contains(pdfName)) record.pdf = file.filePath();
            return record;
        }
        QThread::msleep(100);
    }
    return std::nullopt;
}

QString PrivateCupsd::errorLog() const {
    return ReadText(dir_.filePath("log/error_log"));
}

}  // namespace zelt::testing
