// Named pipes for a test that must not block on them. Once the patience has run out, each pipe
// is opened for writing and closed again, over and over, so that a reader blocked on it sees its
// end and the test goes on to fail instead of hanging.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zelt::testing {

inline bool IsPipe(const QString& path) {
    struct stat st {};
    return ::lstat(path.toStdString().c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

class PipeRelease {
  public:
    explicit PipeRelease(std::chrono::milliseconds patience = std::chrono::seconds(10))
        : watcher_([this, patience] { Watch(patience); }) {}
    ~PipeRelease() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        watcher_.join();
    }
    PipeRelease(const PipeRelease&) = delete;
    PipeRelease& operator=(const PipeRelease&) = delete;

    // Makes a named pipe at `path`; false when it cannot be made.
    bool Make(const QString& path) {
        std::lock_guard lock(mutex_);
        paths_.push_back(path.toStdString());
        return ::mkfifo(paths_.back().c_str(), 0600) == 0;
    }
    // True once a reader had to be released: something blocked on a pipe.
    bool Released() const { return released_; }

  private:
    void Watch(std::chrono::milliseconds patience) {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, patience, [this] { return stopping_; })) return;
        while (!stopping_) {
            for (const std::string& path : paths_) {
                // Succeeds only while a reader has the pipe open.
                const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd < 0) continue;
                released_ = true;
                ::close(fd);
            }
            wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stopping_; });
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<std::string> paths_;
    std::atomic<bool> released_{false};
    // Last, so that it starts once the members it uses exist.
    std::thread watcher_;
};

}  // namespace zelt::testing
