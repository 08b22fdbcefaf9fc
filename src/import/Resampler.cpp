// Resampling of a beat series: natural cubic splines through the beats of overlapping time
// windows (30 s long, 20 s apart for the 0.5 s grid), sampled on an even grid. Window 0
// samples the grid times l = 0..50, window g >= 1 the times g*S + l*step for l = 11..50, so
// the windows tile the grid and every grid time has one window that owns it.
#include "import/Resampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/Errors.h"
#include "common/NumberText.h"
#include "import/ImportError.h"

namespace zelt {
namespace {

// A divisor of at most this magnitude counts as zero; the quotient is then this value.
constexpr float kTinyDivisor = 1e-20f;
// Two beats at the same time are treated as this far apart.
constexpr float kZeroWidthReplacement = 0.0001f;

// The window constants in grid steps: a window is 60 steps long and the next one starts 40
// steps later; window 0 samples l = 0..50, the others l = 11..50.
constexpr int64_t kStepsPerAdvance = 40;
constexpr int64_t kLastSampleOfWindow = 50;
constexpr int64_t kFirstSampleOfLaterWindow = 11;
// Grid times are single precision: beyond this many steps they are no longer exact.
constexpr double kGridIndexLimit = 16777216.0;  // 2^24
// Windows fitted together: their tridiagonal solves are chains of dependent divisions, and
// running several side by side keeps the processor busy.
constexpr size_t kWindowsPerBatch = 8;

float GuardedQuotient(float numerator, float divisor) {
    return std::fabs(divisor) <= kTinyDivisor ? kTinyDivisor : numerator / divisor;
}

// ---- Tridiagonal systems -------------------------------------------------------------------

// Rows 1..m of one system and room for its solution c[1..m] (index 0 of both unused).
struct TridiagonalSystem {
    std::span<TridiagonalRow> rows;
    std::span<float> c;
    int m = 0;
};

void EliminateBelow(std::span<TridiagonalRow> rows, int i) {
    TridiagonalRow& below = rows[i + 1];
    const float factor = GuardedQuotient(below.lower, rows[i].diagonal);
    if (std::fabs(factor) <= kTinyDivisor) {
        below.lower = 0;
        return;
    }
    below.lower = factor;
    below.diagonal -= factor * rows[i].upper;
    below.rhs -= factor * rows[i].rhs;
}

// Solves each system as SolveTridiagonal does, all in lockstep so that their chains overlap.
void SolveTridiagonalSystems(std::span<const TridiagonalSystem> systems) {
    int longest = 0;
    for (const TridiagonalSystem& s : systems) longest = std::max(longest, s.m);
    for (int i = 1; i < longest; ++i)
        for (const TridiagonalSystem& s : systems)
            if (i < s.m) EliminateBelow(s.rows, i);
    for (const TridiagonalSystem& s : systems)
        if (s.m >= 1) s.c[s.m] = GuardedQuotient(s.rows[s.m].rhs, s.rows[s.m].diagonal);
    for (int back = 1; back < longest; ++back)
        for (const TridiagonalSystem& s : systems)
            if (const int i = s.m - back; i >= 1)
                s.c[i] = GuardedQuotient(s.rows[i].rhs - s.rows[i].upper * s.c[i + 1],
                                         s.rows[i].diagonal);
}

// ---- Natural cubic splines -----------------------------------------------------------------

// The arrays of one spline through knots 0..n: widths h, slopes and cubic terms d [0..n-1],
// rows 1..n-1, c[0..n] and slots 0..n.
struct SplineArrays {
    std::span<const float> x, y;
    std::span<float> h, slopes, d;
    std::span<TridiagonalRow> rows;
    std::span<float> c;
    std::span<CubicCoefficients> slots;
    int n = 0;

    TridiagonalSystem System() const { return {rows, c, n - 1}; }
};

// Widths and rows of the spline (n >= 1); c is cleared, which gives the natural ends. The
// divisions sit in loops of their own, where they do not wait for each other.
void PrepareSpline(const SplineArrays& s) {
    const int n = s.n;
    for (int i = 0; i < n; ++i) {
        const float width = s.x[i + 1] - s.x[i];
        s.h[i] = width == 0 ? kZeroWidthReplacement : width;
    }
    for (int i = 0; i < n; ++i) s.slopes[i] = (s.y[i + 1] - s.y[i]) / s.h[i];
    for (int i = 1; i < n; ++i)
        s.rows[i] = {2 * (s.h[i - 1] + s.h[i]), s.h[i], 3 * (s.slopes[i] - s.slopes[i - 1]),
                     s.h[i - 1]};
    std::fill(s.c.begin(), s.c.begin() + n + 1, 0.0f);
}

// Slots 0..n-1 from the solved c (n >= 1); c[n] = 0.
void FinishSpline(const SplineArrays& s) {
    const int n = s.n;
    const auto& h = s.h;
    const auto& c = s.c;
    for (int i = 0; i < n; ++i) s.d[i] = (c[i + 1] - c[i]) / (3 * h[i]);
    s.slots[0] = {s.y[0], s.slopes[0] - h[0] * c[1] / 3, 0, s.d[0]};
    for (int i = 1; i < n; ++i)
        s.slots[i] = {s.y[i], s.slots[i - 1].b + (c[i - 1] + c[i]) * h[i - 1], c[i], s.d[i]};
}

// ---- Finding the piece of a time -----------------------------------------------------------

// The piece EvaluateSpline's search finds for t (the first k < n with x[k] <= t < x[k+1],
// else n), for knots in time order and rising times: `cursor` moves forward from where the
// previous time left it.
int PieceInOrder(std::span<const float> x, int n, float t, int& cursor) {
    if (!(x[0] <= t)) return n;
    while (cursor < n && x[cursor + 1] <= t) ++cursor;
    return cursor;
}

bool InTimeOrder(std::span<const float> x, int n) {
    for (int i = 0; i < n; ++i)
        if (!(x[i] <= x[i + 1])) return false;
    return true;
}

// The same search for knots out of time order (a file whose times go back), for rising
// times: a sweep over the pieces sorted by their start, with a heap of the pieces open at t
// and the smallest k on top.
class SweepLocator {
  public:
    void Reserve(size_t knots) {
        order_.reserve(knots);
        open_.reserve(knots);
    }

    void Reset(std::span<const float> x, int n) {
        x_ = x;
        n_ = n;
        order_.clear();
        for (int k = 0; k < n; ++k)
            if (x[k] < x[k + 1]) order_.push_back(k);
        std::sort(order_.begin(), order_.end(), [x](int a, int b) { return x[a] < x[b]; });
        nextPiece_ = 0;
        open_.clear();
    }

    int Find(float t) {
        if (std::isnan(t)) return n_;
        const std::greater<int> smallestOnTop;
        while (nextPiece_ < order_.size() && x_[order_[nextPiece_]] <= t) {
            open_.push_back(order_[nextPiece_++]);
            std::push_heap(open_.begin(), open_.end(), smallestOnTop);
        }
        // A piece that ended at or before t has ended for every later time too.
        while (!open_.empty() && x_[open_.front() + 1] <= t) {
            std::pop_heap(open_.begin(), open_.end(), smallestOnTop);
            open_.pop_back();
        }
        return open_.empty() ? n_ : open_.front();
    }

  private:
    std::span<const float> x_;
    int n_ = 0;
    std::vector<int> order_;
    size_t nextPiece_ = 0;
    std::vector<int> open_;
};

// ---- The grid ------------------------------------------------------------------------------

// Index m lies at TimeAt(m). It belongs to window 0 for m <= 50, otherwise to window
// (m - 11) / 40 as its sample l = m - 40 * g.
class SampleGrid {
  public:
    explicit SampleGrid(double step) : step_(step) {
        const double r = std::nearbyint(0.5 / step);
        if (!(step > 0) || r < 1 || std::fabs(r * step - 0.5) > 1e-12)
            throw std::invalid_argument("the grid step must be 0.5 s divided by a whole number");
        windowLength_ = 30 / r;
        windowAdvance_ = 2 * windowLength_ / 3;
        for (size_t l = 0; l < offsets_.size(); ++l) offsets_[l] = static_cast<double>(l) * step;
    }

    double Step() const { return step_; }
    double WindowLength() const { return windowLength_; }
    double WindowAdvance() const { return windowAdvance_; }

    // g*S + l*step in single precision.
    float TimeAt(int64_t m) const {
        const int64_t g = WindowOf(m);
        return TimeOf(g, m - kStepsPerAdvance * g);
    }

    // Calls visit(t) for the times of the indices from..stop-1 in order.
    template <typename Visit>
    void ForEachTime(int64_t from, int64_t stop, Visit visit) const {
        int64_t g = WindowOf(from);
        int64_t l = from - kStepsPerAdvance * g;
        for (int64_t m = from; m < stop; ++m) {
            visit(TimeOf(g, l));
            if (++l > kLastSampleOfWindow) {
                ++g;
                l = kFirstSampleOfLaterWindow;
            }
        }
    }

    static int64_t FirstOfWindow(int64_t g) {
        return g == 0 ? 0 : kStepsPerAdvance * g + kFirstSampleOfLaterWindow;
    }

    // The first index whose time is at or after t; t must lie within kGridIndexLimit steps.
    int64_t FirstAtOrAfter(float t) const {
        if (!(t > 0)) return 0;
        auto m = static_cast<int64_t>(std::ceil(t / step_));
        while (m > 0 && TimeAt(m - 1) >= t) --m;
        while (TimeAt(m) < t) ++m;
        return m;
    }

  private:
    static int64_t WindowOf(int64_t m) {
        return m <= kLastSampleOfWindow ? 0 : (m - kFirstSampleOfLaterWindow) / kStepsPerAdvance;
    }

    float TimeOf(int64_t g, int64_t l) const {
        return static_cast<float>(static_cast<double>(g) * windowAdvance_ + offsets_[l]);
    }

    double step_;
    double windowLength_ = 0;
    double windowAdvance_ = 0;
    std::array<double, kLastSampleOfWindow + 1> offsets_{};  // l * step
};

// The grid indices the record gets, [first, end): from the first grid time at or after the
// first knot (beat 1; beat 0 is never a knot) to the last grid time before the last beat.
struct GridRange {
    int64_t first = 0;
    int64_t end = 0;
    int64_t Count() const { return end - first; }
};

std::string Number(double value) {
    return FixedText(value, 0);
}

void CheckArraysHoldTheBeats(const Recording& rec, int slot) {
    const auto beats = static_cast<size_t>(rec.LastBeatIndex) + 1;
    if (rec.BeatTime.size() < beats || rec.BeatSeries[slot].size() < beats)
        throw std::invalid_argument("the beat arrays are shorter than the record");
}

GridRange PlanGridRange(const Recording& rec, int slot, const SampleGrid& grid) {
    using Kind = ImportError::Kind;
    const int last = rec.LastBeatIndex;
    if (last < 2)
        throw ImportError(Kind::TooFewBeats,
                          "The recording has too few beats to resample: at least 3 are needed, "
                          "it has " +
                              Number(std::max(last, -1) + 1) + ".");
    if (last >= MaxBeats)
        throw ImportError(Kind::Capacity, "The recording has " + Number(last + 1.0) +
                                              " beats, more than the limit of " + Number(MaxBeats) +
                                              ".");
    CheckArraysHoldTheBeats(rec, slot);
    const float endTime = rec.BeatTime[last];
    if (!(endTime > 0))
        throw ImportError(Kind::TooFewBeats,
                          "The recording cannot be resampled: its last beat time is not above 0.");
    if (endTime / grid.Step() >= kGridIndexLimit)
        throw ImportError(Kind::Capacity,
                          "The recording is too long to resample: its last beat time of " +
                              Number(endTime) + " s is beyond the limit of " +
                              Number(kGridIndexLimit * grid.Step()) + " s.");
    const float firstKnotTime = rec.BeatTime[1];
    GridRange range;
    range.end = grid.FirstAtOrAfter(endTime);
    range.first = firstKnotTime < endTime ? grid.FirstAtOrAfter(firstKnotTime) : range.end;
    if (range.Count() <= 0)
        throw ImportError(Kind::TooFewBeats,
                          "The recording is too short to resample: no grid time lies between "
                          "its first and its last beat.");
    if (range.Count() > MaxBeats)
        throw ImportError(Kind::Capacity, "The recording is too long to resample: it needs " +
                                              Number(static_cast<double>(range.Count())) +
                                              " samples, more than the limit of " +
                                              Number(MaxBeats) + ".");
    return range;
}

// ---- Windows -------------------------------------------------------------------------------

// One window of a batch: its knots are first..first+n of the batch's arrays.
struct BatchWindow {
    int64_t g = 0;
    size_t first = 0;
    int n = 0;
    // Whether the collection stopped at a beat after the window's end, so another window
    // follows; and the first knot of the next window.
    bool stoppedAtBeat = false;
    float nextFirstKnot = 0;
};

// Consecutive windows with their knots in shared arrays, fitted together.
class WindowBatch {
  public:
    explicit WindowBatch(size_t maxKnots) {
        for (auto* v : {&x_, &y_, &h_, &slopes_, &d_, &c_}) v->reserve(maxKnots);
        rows_.reserve(maxKnots);
        slots_.reserve(maxKnots);
        windows_.reserve(kWindowsPerBatch);
        systems_.reserve(kWindowsPerBatch);
    }

    bool Full() const { return windows_.size() == kWindowsPerBatch; }
    const std::vector<BatchWindow>& Windows() const { return windows_; }

    void Clear() {
        windows_.clear();
        x_.clear();
        y_.clear();
    }

    BatchWindow& Open(int64_t g) {
        windows_.push_back({g, x_.size()});
        return windows_.back();
    }

    void Append(float t, float v) {
        x_.push_back(t);
        y_.push_back(v);
    }

    void Append(std::span<const float> times, std::span<const float> values) {
        x_.insert(x_.end(), times.begin(), times.end());
        y_.insert(y_.end(), values.begin(), values.end());
    }

    // Fits every window; slot n of each holds the constant y[n], so a time on or after the
    // last knot gives the last value and a window of one knot is a constant.
    void Fit() {
        for (size_t w = 0; w < windows_.size(); ++w) {
            BatchWindow& window = windows_[w];
            const size_t end = w + 1 < windows_.size() ? windows_[w + 1].first : x_.size();
            window.n = static_cast<int>(end - window.first) - 1;
        }
        for (auto* v : {&h_, &slopes_, &d_, &c_}) v->resize(x_.size());
        rows_.resize(x_.size());
        slots_.resize(x_.size());
        systems_.clear();
        for (const BatchWindow& window : windows_) {
            const SplineArrays s = Arrays(window);
            if (s.n >= 1) PrepareSpline(s);
            if (s.n >= 2) systems_.push_back(s.System());
        }
        SolveTridiagonalSystems(systems_);
        for (const BatchWindow& window : windows_) {
            const SplineArrays s = Arrays(window);
            if (s.n >= 1) FinishSpline(s);
            s.slots[s.n] = {s.y[s.n], 0, 0, 0};
        }
    }

    std::span<const float> X(const BatchWindow& w) const { return Span(x_, w); }
    std::span<const float> Y(const BatchWindow& w) const { return Span(y_, w); }
    std::span<const CubicCoefficients> Slots(const BatchWindow& w) const { return Span(slots_, w); }

  private:
    template <typename T>
    static std::span<T> Span(std::vector<T>& v, const BatchWindow& w) {
        return std::span<T>(v).subspan(w.first, static_cast<size_t>(w.n) + 1);
    }
    template <typename T>
    static std::span<const T> Span(const std::vector<T>& v, const BatchWindow& w) {
        return std::span<const T>(v).subspan(w.first, static_cast<size_t>(w.n) + 1);
    }

    SplineArrays Arrays(const BatchWindow& w) {
        return {Span(std::as_const(x_), w),
                Span(std::as_const(y_), w),
                Span(h_, w),
                Span(slopes_, w),
                Span(d_, w),
                Span(rows_, w),
                Span(c_, w),
                Span(slots_, w),
                w.n};
    }

    std::vector<float> x_, y_, h_, slopes_, d_, c_;
    std::vector<TridiagonalRow> rows_;
    std::vector<CubicCoefficients> slots_;
    std::vector<BatchWindow> windows_;
    std::vector<TridiagonalSystem> systems_;
};

// Reads the beats window by window and hands each window's late beats on to the next one.
class BeatCollector {
  public:
    BeatCollector(std::span<const float> times, std::span<const float> values, int lastBeat)
        : times_(times), values_(values), lastBeat_(lastBeat) {
        carry_.reserve(static_cast<size_t>(lastBeat));
    }

    // Fills a new window of the batch: the carried knots, then beats until the first one
    // after `stopAfter`; beats after `carryAfter` are carried on to the next window as well.
    void Collect(WindowBatch& batch, int64_t g, double stopAfter, double carryAfter) {
        BatchWindow& window = batch.Open(g);
        for (int beat : carry_) batch.Append(times_[beat], values_[beat]);
        carry_.clear();
        const int first = nextBeat_;
        int beat = first;
        for (; beat <= lastBeat_; ++beat) {
            const float t = times_[beat];
            if (t > carryAfter) carry_.push_back(beat);
            if (t > stopAfter) break;
        }
        window.stoppedAtBeat = beat <= lastBeat_;
        nextBeat_ = window.stoppedAtBeat ? beat + 1 : beat;
        const auto count = static_cast<size_t>(nextBeat_ - first);
        batch.Append(times_.subspan(first, count), values_.subspan(first, count));
        if (window.stoppedAtBeat) window.nextFirstKnot = times_[carry_.front()];
    }

  private:
    std::span<const float> times_, values_;
    int lastBeat_;
    int nextBeat_ = 1;
    std::vector<int> carry_;
};

// Fills the grid range in order. Each window fills the grid times it owns; a grid time before
// the first knot of the window that owns it lies in a gap that window does not cover, and the
// window before fills it from its spline, which spans the gap. The last window fills every
// grid time left below the last beat.
class GridFiller {
  public:
    GridFiller(const SampleGrid& grid, const GridRange& range, float endTime, size_t maxKnots)
        : grid_(grid), range_(range), endTime_(endTime), next_(range.first) {
        samples_.resize(static_cast<size_t>(range.Count()));
        sweep_.Reserve(maxKnots);
    }

    void Fill(const WindowBatch& batch) {
        for (const BatchWindow& window : batch.Windows()) Fill(batch, window);
    }

    std::vector<float> Take() {
        if (!std::all_of(samples_.begin(), samples_.end(),
                         [](float v) { return std::isfinite(v); }))
            throw EInvalidOp();
        return std::move(samples_);
    }

  private:
    void Fill(const WindowBatch& batch, const BatchWindow& window) {
        int64_t stop = range_.end;
        if (window.stoppedAtBeat && window.nextFirstKnot < endTime_)
            stop = std::min(stop, std::max(SampleGrid::FirstOfWindow(window.g + 1),
                                           grid_.FirstAtOrAfter(window.nextFirstKnot)));
        if (next_ >= stop) return;
        const auto x = batch.X(window);
        const int n = window.n;
        if (InTimeOrder(x, n)) {
            int cursor = 0;
            FillRange(stop, x, batch.Slots(window),
                      [&](float t) { return PieceInOrder(x, n, t, cursor); });
        } else {
            sweep_.Reset(x, n);
            FillRange(stop, x, batch.Slots(window), [&](float t) { return sweep_.Find(t); });
        }
    }

    // Evaluates the window's spline from the next grid time up to `stop`; the times rise.
    template <typename FindPiece>
    void FillRange(int64_t stop, std::span<const float> x, std::span<const CubicCoefficients> slots,
                   FindPiece findPiece) {
        float* out = samples_.data() + Index(next_);
        grid_.ForEachTime(next_, stop, [&](float t) {
            const int k = findPiece(t);
            *out++ = EvaluateCubic(slots[k], t - x[k]);
        });
        next_ = stop;
    }

    size_t Index(int64_t m) const { return static_cast<size_t>(m - range_.first); }

    const SampleGrid& grid_;
    GridRange range_;
    float endTime_;
    int64_t next_;
    std::vector<float> samples_;
    SweepLocator sweep_;
};

std::vector<float> ResampleWindows(std::span<const float> times, std::span<const float> values,
                                   int lastBeat, const SampleGrid& grid, const GridRange& range) {
    // No window holds more knots than beats 1..lastBeat, nor a batch more than twice that.
    const auto maxKnots = static_cast<size_t>(lastBeat);
    BeatCollector collector(times, values, lastBeat);
    WindowBatch batch(2 * maxKnots);
    GridFiller filler(grid, range, times[lastBeat], maxKnots);
    int64_t g = 0;
    bool more = true;
    while (more) {
        batch.Clear();
        while (more && !batch.Full()) {
            const double start = static_cast<double>(g) * grid.WindowAdvance();
            collector.Collect(batch, g++, start + grid.WindowLength(),
                              start + grid.WindowAdvance());
            more = batch.Windows().back().stoppedAtBeat;
        }
        batch.Fit();
        filler.Fill(batch);
    }
    return filler.Take();
}

}  // namespace

void SolveTridiagonal(std::span<TridiagonalRow> rows, int m, std::span<float> c) {
    if (m < 1) return;
    if (rows.size() <= static_cast<size_t>(m) || c.size() <= static_cast<size_t>(m))
        throw std::invalid_argument("tridiagonal arrays shorter than the rows");
    const TridiagonalSystem system{rows, c, m};
    SolveTridiagonalSystems({&system, 1});
}

void ComputeSplineCoefficients(std::span<const float> x, std::span<const float> y, int n,
                               std::span<CubicCoefficients> slots) {
    const auto knots = static_cast<size_t>(n) + 1;
    if (n < 0 || x.size() < knots || y.size() < knots || slots.size() < std::max<size_t>(n, 1))
        throw std::invalid_argument("spline arrays shorter than the knots");
    if (n == 0) {
        slots[0] = {y[0], 0, 0, 0};
        return;
    }
    std::vector<float> h(n), slopes(n), d(n), c(knots);
    std::vector<TridiagonalRow> rows(n);
    const SplineArrays s{x, y, h, slopes, d, rows, c, slots, n};
    PrepareSpline(s);
    if (n >= 2) SolveTridiagonal(rows, n - 1, c);
    FinishSpline(s);
}

float EvaluateCubic(const CubicCoefficients& k, float u) {
    return k.a + u * (k.b + u * (k.c + u * k.d));
}

float EvaluateSpline(std::span<const float> x, std::span<const CubicCoefficients> slots, int n,
                     float t) {
    // Piece n (outside the knots) must be supplied too: slots and knots need n + 1 entries.
    if (n < 0 || slots.size() <= static_cast<size_t>(n) || x.size() <= static_cast<size_t>(n))
        throw std::invalid_argument("EvaluateSpline needs n + 1 knots and pieces");
    int k = 0;
    while (k < n && !(x[k] <= t && t < x[k + 1])) ++k;
    return EvaluateCubic(slots[k], t - x[k]);
}

void ResampleBeatSeries(Recording& rec, int slot, double step) {
    if (slot < 1 || slot > ParamCount) throw std::out_of_range("slot outside 1..14");
    const SampleGrid grid(step);
    const GridRange range = PlanGridRange(rec, slot, grid);
    std::vector<float> samples =
        ResampleWindows(rec.BeatTime, rec.BeatSeries[slot], rec.LastBeatIndex, grid, range);
    rec.ResampledCount = static_cast<int32_t>(samples.size());
    rec.ResampledSeries[slot] = std::move(samples);
}

}  // namespace zelt
