// Maxima, minima and zero crossings of the time analysis's result.
#include <algorithm>
#include <cmath>
#include <functional>

#include "signal/SignalErrors.h"
#include "signal/SpectrumMath.h"
#include "signal/TimeAnalysis.h"

namespace zelt {

// Both checks come before NearestBin, which divides t by the sample step.
void TTimeAnalysis::CheckResultReadable() const {
    if (resultData_.Length() == 0) throw EDataLengthIsZero("ResultData.Length = 0");
    if (resultData_.SampleTime() == 0) throw ESampleTimeIsZero("ResultData.SampleTime = 0");
}

template <typename Further>
void TTimeAnalysis::ClimbTo(double& t, Further further) const {
    CheckResultReadable();
    const int length = resultData_.Length();
    if (length < 2) return;
    const double step = resultData_.SampleStep();
    const double* re = resultData_.Re();
    // The search starts at least at bin 1 and moves down to bin 1 at the lowest. Example with
    // greater on re = [0, 1, 3, 2] and t at bin 3: re[2] = 3 > 2 gives a = 2; re[1] = 1 does not
    // beat 3 and neither does re[3], so t = 2 step.
    int a = NearestBin(t, step, 1, length - 1);
    while (a > 1 && further(re[a - 1], re[a])) --a;
    while (a < length - 1 && further(re[a + 1], re[a])) ++a;
    t = a * step;
}

void TTimeAnalysis::Maximum(double& t) const {
    ClimbTo(t, std::greater<double>());
}

void TTimeAnalysis::Minimum(double& t) const {
    ClimbTo(t, std::less<double>());
}

void TTimeAnalysis::ZeroCrossing(double& t, double& v) const {
    CheckResultReadable();
    const int length = resultData_.Length();
    const double step = resultData_.SampleStep();
    const double* re = resultData_.Re();
    // A negative time is treated as 0.
    if (t < 0) t = 0;
    const int a = NearestBin(t, step, 0, length - 1);
    v = re[a];
    if (length < 2) return;
    // b stays in 1..length-2, so b + 1 is always a valid index.
    int b = std::min(std::max(a, 1), length - 2);
    const auto rising = [re](int i) { return re[i] <= 0 && 0 <= re[i + 1]; };
    const auto falling = [re](int i) { return re[i] >= 0 && 0 >= re[i + 1]; };
    const double c = re[b];
    const double r = re[b + 1];
    bool found = false;
    // Forward searches end at the last pair of samples, backward ones at the first.
    const auto forward = [&](auto crossing) {
        while (b < length - 2 && !crossing(b)) ++b;
        found = crossing(b);
    };
    const auto backward = [&](auto crossing) {
        while (b > 0 && !crossing(b)) --b;
        found = crossing(b);
    };
    // Rising through or below 0 searches forward for a rising crossing, and falling from above
    // searches forward for a falling one. Rising from above 0 or falling from below searches
    // backward for the crossing already passed. A flat pair (c == r) matches no case, so t stays.
    if (c <= 0 && c < r)
        forward(rising);
    else if (c >= 0 && c > r)
        forward(falling);
    else if (c >= 0 && c < r)
        backward(rising);
    else if (c < 0 && c > r)
        backward(falling);
    if (!found) return;
    const double y0 = re[b];
    const double y1 = re[b + 1];
    // Linear between the two samples; a flat pair lies on 0 from its first sample.
    const double offset = y1 == y0 ? 0 : -y0 / (y1 - y0);
    t = (b + offset) * step;
    v = y0 + offset * (y1 - y0);
}

}  // namespace zelt
