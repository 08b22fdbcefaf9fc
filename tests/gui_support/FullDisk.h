// A full disk for one stretch of a test: files of this process cannot grow beyond a size.
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace zelt::testing {

// While it lives, a file of this process cannot grow beyond `bytes`: writes fail as on a full
// disk (the signal such a write raises is ignored). Child processes inherit the limit, so run
// no tool while it lives.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, previous_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        ::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    sighandler_t previousHandler_ = SIG_DFL;
};

}  // namespace zelt::testing
