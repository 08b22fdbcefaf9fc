// A private CUPS scheduler for the print-system tests: its own configuration, spool, logs and
// socket in a temporary folder, one cups-pdf queue that writes its PDF files into that folder,
// and CUPS_SERVER pointing at its socket, so no test reaches the machine's print service. The one
// file outside that folder is the queue's cups-pdf settings, /etc/cups/cups-pdf-QUEUE.conf under
// a name of this process's own (cups-pdf reads them from there only), removed at the end.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <vector>

namespace zelt::testing {

// What the scheduler did with one job.
struct CupsJobRecord {
    int id = 0;
    QString title;
    int pages = 0;  // pages the scheduler counted for the whole job, every copy
    QString media;  // as the page log names it
    QString pdf;    // the file cups-pdf wrote; empty when none
};

class PrivateCupsd {
  public:
    // Starts the scheduler and adds the queue as its default destination. When that fails,
    // running() is false and whyNot() says why.
    PrivateCupsd();
    // Stops the scheduler and removes everything it was given.
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    bool running() const { return whyNot_.isEmpty(); }
    const QString& whyNot() const { return whyNot_; }
    const QString& queue() const { return queue_; }

    // The queue refuses (or takes again) new jobs, as cupsreject and cupsaccept do.
    bool reject(const QString& reason);
    bool accept();

    // A second queue of the same kind, named `name`, and its removal from the print system, as
    // lpadmin -p and lpadmin -x make them.
    bool addQueue(const QString& name);
    bool removeQueue(const QString& name);

    // The ids of every job the scheduler has been given so far on the queue.
    std::vector<int> jobIds() const;
    // How many jobs the scheduler has been given on any of its queues.
    int jobCountOfEveryQueue() const;
    // Waits (at most a minute) until job `id` has finished and its page count is logged.
    std::optional<CupsJobRecord> finishedJob(int id) const;
    // The scheduler's error log, for messages of failed checks.
    QString errorLog() const;

  private:
    // False, with whyNot() set, when the scheduler or its queue could not be set up.
    bool start();
    bool run(const QString& program, const QStringList& arguments, QString* output = nullptr);
    QString path(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    QString queue_;
    QString instanceConfig_;  // cups-pdf reads an instance's settings from its own config folder
    QByteArray previousServer_;
    QProcess cupsd_;
    QString whyNot_;
};

}  // namespace zelt::testing
