/*
 * Allocates zero-filled sample arrays with calloc, which FreeSamples releases, and routes
 * out-of-memory messages through one notifier held in a function-local static.
 * InstallOutOfMemoryNotifier swaps that notifier and returns the old one. NotifyOutOfMemory calls
 * it only when one is set, so messages raised before installation are dropped.
 */
#include "signal/SignalMemory.h"

#include <cstdint>
#include <new>
#include <utility>

namespace zelt {
namespace {

OutOfMemoryNotifier& Notifier() {
    static OutOfMemoryNotifier notifier;
    return notifier;
}

}  // namespace

SampleArray AllocateSamples(int length) {
    // calloc hands out zeroed pages lazily, so a fresh array costs nothing until it is written.
    const auto count = static_cast<std::size_t>(length) + 4;
    SampleArray samples(static_cast<double*>(std::calloc(count, sizeof(double))));
    if (!samples) throw std::bad_alloc();
    return samples;
}

OutOfMemoryNotifier InstallOutOfMemoryNotifier(OutOfMemoryNotifier notifier) {
    return std::exchange(Notifier(), std::move(notifier));
}

std::string OutOfMemoryText(int length, const std::string& consequence) {
    // Four bytes per sample for the message, computed in 64 bits so a large length cannot overflow
    // int; length 1000 reports 4000 bytes.
    const std::int64_t bytes = std::int64_t{4} * length;
    return "Out of memory! Attempted to allocate " + std::to_string(bytes) + " bytes. " +
           consequence;
}

void NotifyOutOfMemory(const std::string& message) {
    if (Notifier()) Notifier()(message);
}

void EndProgramOutOfMemory() {
    // std::_Exit ends the process at once, running neither destructors nor atexit handlers.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace zelt
