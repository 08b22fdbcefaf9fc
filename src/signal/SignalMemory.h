// The sample arrays of time signals and spectra, and the out-of-memory message shown when one
// cannot be had. The core shows no windows: the program installs a notifier that shows the
// message in a box; until then the message goes nowhere.
#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace zelt {

struct FreeSamples {
    void operator()(double* samples) const { std::free(samples); }
};
using SampleArray = std::unique_ptr<double[], FreeSamples>;

// An array of `length` + 4 doubles, all 0 (the spare values let callers read a little past the
// end). Throws std::bad_alloc when the memory cannot be had.
SampleArray AllocateSamples(int length);

using OutOfMemoryNotifier = std::function<void(const std::string& message)>;

// Installs the notifier and returns the one it replaces; an empty one shows nothing.
OutOfMemoryNotifier InstallOutOfMemoryNotifier(OutOfMemoryNotifier notifier);

// "Out of memory! Attempted to allocate <4 * length> bytes. " followed by `consequence`.
std::string OutOfMemoryText(int length, const std::string& consequence);
inline const std::string kTimeSignalMemoryConsequence =
    "You should close the applications and restart the computer!";
inline const std::string kSpectrumMemoryConsequence = "The application will terminate!";

// Passes the message to the installed notifier.
void NotifyOutOfMemory(const std::string& message);

// Ends the program at once after a spectrum could not be sized.
[[noreturn]] void EndProgramOutOfMemory();

}  // namespace zelt
