#include "platform/CupsJob.h"

#include <cups/cups.h>

#include <memory>

#include "platform/PrintError.h"
#include "platform/QtText.h"

namespace zelt::platform {

namespace {

class CupsOptions {
  public:
    ~CupsOptions() { cupsFreeOptions(count_, options_); }
    void add(const char* name, const QByteArray& value) {
        count_ = cupsAddOption(name, value.constData(), count_, &options_);
    }
    // The options saved for a destination (lpoptions), before the job's own.
    void addSaved(const cups_dest_t& dest) {
        for (int index = 0; index < dest.num_options; ++index)
            count_ = cupsAddOption(dest.options[index].name, dest.options[index].value, count_,
                                   &options_);
    }
    int count() const { return count_; }
    cups_option_t* options() const { return options_; }

  private:
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};

[[noreturn]] void Refused(const QString& printer, bool unknown) {
    // A queue removed since it was chosen: the job then fails with the text of whatever system
    // call failed last, which names no printer.
    if (unknown)
        throw EPrinterError(
            ToStd(QString("The printer \"%1\" is no longer available. Nothing was printed.")
                      .arg(printer)));
    throw EPrinterError(ToStd(QString("Printing to \"%1\" failed: %2")
                                  .arg(printer, QString::fromUtf8(cupsLastErrorString()))));
}

}  // namespace

void SubmitCupsJob(const QString& printer, const PrintJob& job) {
    const qsizetype slash = printer.indexOf('/');
    const QByteArray queue = printer.left(slash).toUtf8();
    const QByteArray instance = slash < 0 ? QByteArray() : printer.mid(slash + 1).toUtf8();

    CupsOptions options;
    const std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(
        CUPS_HTTP_DEFAULT, queue.constData(), instance.isEmpty() ? nullptr : instance.constData()));
    // The print system knows no destination of that name (any more).
    const bool unknown = !dest && cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
    if (dest) options.addSaved(*dest);
    if (!job.media.isEmpty()) options.add("media", job.media.toUtf8());
    options.add("copies", QByteArray::number(job.copies));

    const int jobId =
        cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.constData(), job.pdfFile.toLocal8Bit().constData(),
                       job.title.toUtf8().constData(), options.count(), options.options());
    if (jobId <= 0) Refused(printer, unknown);
}

}  // namespace zelt::platform
