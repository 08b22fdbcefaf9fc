/*
 * Tests of TTimeSignal, a real or complex sample buffer: how the length, sample time, rate and
 * step are kept consistent, and how errors leave the signal unchanged. Fill and ReOf let each test
 * set and read the real part as a vector. The block operations are checked on hand-traced numbers:
 * reversed copies, interleaving, mean and scaling, and differentiation and integration carried
 * across blocks. The last test caps the process's address space to check the out-of-memory path.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "common/Errors.h"
#include "signal/MemoryLimit.h"
#include "signal/SignalMemory.h"
#include "signal/TimeSignal.h"

namespace zelt {
namespace {

// SetLength runs before writing because the buffer is only as long as the current length.
void Fill(TTimeSignal& signal, const std::vector<double>& re) {
    signal.SetLength(static_cast<int>(re.size()));
    for (size_t i = 0; i < re.size(); ++i) signal.Re()[i] = re[i];
}

// Copies exactly Length() real samples, so a test also sees a wrong length.
std::vector<double> ReOf(const TTimeSignal& signal) {
    return {signal.Re(), signal.Re() + signal.Length()};
}

TEST(TimeSignal, SizingKeepsTheSampleStep) {
    TTimeSignal signal;
    EXPECT_EQ(signal.Re(), nullptr);
    signal.SetLength(1024);
    // A sample time of 512 over 1024 samples gives a step of 512 / 1024 = 0.5 and a rate of 2.
    signal.SetSampleTime(512);
    EXPECT_DOUBLE_EQ(signal.SampleRate(), 2);
    EXPECT_DOUBLE_EQ(signal.SampleStep(), 0.5);
    EXPECT_DOUBLE_EQ(signal.TimeSpan(), 512);

    // Resizing keeps the step, so the duration scales with the length: 2048 × 0.5 = 1024.
    signal.SetLength(2048);
    EXPECT_DOUBLE_EQ(signal.SampleTime(), 1024);
    EXPECT_DOUBLE_EQ(signal.SampleStep(), 0.5);

    // The time span is set apart from the sample time, and the zero and negative sample times
    // below are ignored.
    signal.SetTimeSpan(7);
    signal.SetSampleTime(0);
    signal.SetSampleTime(-3);
    EXPECT_DOUBLE_EQ(signal.SampleTime(), 1024);
    EXPECT_DOUBLE_EQ(signal.TimeSpan(), 7);

    // Length 0 leaves no duration while rate and step keep the last values.
    signal.SetLength(0);
    EXPECT_EQ(signal.Length(), 0);
    EXPECT_DOUBLE_EQ(signal.SampleTime(), 0);
    EXPECT_DOUBLE_EQ(signal.SampleRate(), 2);
    EXPECT_DOUBLE_EQ(signal.SampleStep(), 0.5);
}

TEST(TimeSignal, NegativeLengthIsRefusedAndChangesNothing) {
    TTimeSignal signal;
    Fill(signal, {1, 2, 3});
    signal.SetSampleTime(3);
    try {
        signal.SetLength(-5);
        // Reached only if SetLength(-5) did not throw.
        FAIL() << "no exception";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Invalid memory size: -5");
    }
    // The refused call must leave the length, samples and sample time as they were.
    EXPECT_EQ(signal.Length(), 3);
    EXPECT_EQ(ReOf(signal), (std::vector<double>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(signal.SampleTime(), 3);
}

TEST(TimeSignal, ComplexFlagAllocatesAndReleasesTheImaginaryPart) {
    TTimeSignal signal;
    Fill(signal, {1, 2});
    EXPECT_EQ(signal.Im(), nullptr);
    signal.SetComplex(true);
    ASSERT_NE(signal.Im(), nullptr);
    EXPECT_EQ(ReOf(signal), (std::vector<double>{1, 2}));  // same length: Re is kept
    signal.SetComplex(false);
    EXPECT_EQ(signal.Im(), nullptr);
}

TEST(TimeSignal, CopyToTailReversesIntoTheEnd) {
    struct Case {
        std::vector<double> source;
        std::vector<double> expected;
    };
    // Three samples into five fill the last three slots as 12, 11, 10. Eight into five reverse
    // only the first five source samples, 4 down to 0.
    const Case cases[] = {
        {{10, 11, 12}, {-1, -2, 12, 11, 10}},
        {{0, 1, 2, 3, 4, 5, 6, 7}, {4, 3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        TTimeSignal source;
        Fill(source, c.source);
        TTimeSignal target;
        // Negative markers show which target slots were left untouched.
        Fill(target, {-1, -2, -3, -4, -5});
        target.CopyToTail(source);
        EXPECT_EQ(ReOf(target), c.expected);
    }
}

TEST(TimeSignal, InterleaveAndDeinterleaveRoundTrip) {
    TTimeSignal complexSignal;
    complexSignal.SetComplex(true);
    complexSignal.SetLength(3);
    for (int i = 0; i < 3; ++i) {
        complexSignal.Re()[i] = i + 1;
        complexSignal.Im()[i] = -(i + 1);
    }
    TTimeSignal packed;
    // Room for three complex samples as re, im pairs, 3 × 2 = 6.
    packed.SetLength(6);
    packed.InterleaveFrom(complexSignal);
    EXPECT_EQ(ReOf(packed), (std::vector<double>{1, -1, 2, -2, 3, -3}));

    TTimeSignal unpacked;
    unpacked.SetComplex(true);
    unpacked.SetLength(3);
    unpacked.DeinterleaveFrom(packed);
    EXPECT_EQ(ReOf(unpacked), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ((std::vector<double>(unpacked.Im(), unpacked.Im() + 3)),
              (std::vector<double>{-1, -2, -3}));

    // A real source into a real signal is not interleaving: nothing happens.
    TTimeSignal real;
    Fill(real, {9, 9});
    real.InterleaveFrom(packed);
    EXPECT_EQ(ReOf(real), (std::vector<double>{9, 9}));
}

// {1, 5, 3} has mean 3, giving {-2, 2, 0}; scaling by 2 gives extremes of -4 and 4.
TEST(TimeSignal, MeanExtremesAndScale) {
    TTimeSignal signal;
    Fill(signal, {1, 5, 3});
    signal.CalcMean();
    signal.RemoveMean();
    EXPECT_EQ(ReOf(signal), (std::vector<double>{-2, 2, 0}));
    signal.Scale(2);
    signal.CalcMinMax();
    EXPECT_EQ(signal.MinValue(), -4);
    EXPECT_EQ(signal.MaxValue(), 4);

    TTimeSignal empty;
    // An empty signal yields zero for its mean and its extremes.
    empty.CalcMean();
    empty.CalcMinMax();
    EXPECT_EQ(empty.MeanRe(), 0);
    EXPECT_EQ(empty.MaxValue(), 0);
}

TEST(TimeSignal, DifferentiateContinuesABlockThroughItsHistory) {
    // A ramp of slope 1 per sample with dt = 1 s: every difference is 1 once the history
    // carries the samples before the block.
    TTimeSignal signal;
    Fill(signal, {0, 1, 2, 3});
    // 4 s over 4 samples gives dt = 1 s.
    signal.SetSampleTime(4);
    // The history stands for the two samples before the block, -2 and -1, which continue the ramp.
    double lastRe = -1, prevRe = -2, lastIm = 0, prevIm = 0;
    signal.Differentiate(lastRe, lastIm, prevRe, prevIm);
    EXPECT_EQ(ReOf(signal), (std::vector<double>{1, 1, 1, 1}));
    // After the call the history holds the block's last two inputs, 3 and 2, ready for the next
    // block.
    EXPECT_EQ(lastRe, 3);
    EXPECT_EQ(prevRe, 2);

    Fill(signal, {4, 5, 6, 7});
    signal.Differentiate(lastRe, lastIm, prevRe, prevIm);
    EXPECT_EQ(ReOf(signal), (std::vector<double>{1, 1, 1, 1}));
}

TEST(TimeSignal, IntegrateSumsSimpsonCells) {
    TTimeSignal signal;
    Fill(signal, {1, 1, 1, 1});
    signal.SetSampleTime(4);
    // With dt = 1, each constant sample of 1 adds 1 to the running sum: 1, 2, 3, 4.
    signal.Integrate(1, 1, 0);
    EXPECT_EQ(ReOf(signal), (std::vector<double>{1, 2, 3, 4}));
}

TEST(TimeSignal, OneSampleDifferentiatesAndIntegratesToZero) {
    TTimeSignal signal;
    Fill(signal, {5});
    signal.SetSampleTime(1);
    double lastRe = 4, prevRe = 3, lastIm = 0, prevIm = 0;
    // A single sample gives 0 even though the history differs from it. The history still advances
    // to 5 and 4.
    signal.Differentiate(lastRe, lastIm, prevRe, prevIm);
    EXPECT_EQ(signal.Re()[0], 0);
    EXPECT_EQ(lastRe, 5);
    EXPECT_EQ(prevRe, 4);

    Fill(signal, {5});
    signal.Integrate(1, 2, 0);
    EXPECT_EQ(signal.Re()[0], 0);
}

// With no sample time set, dt is zero, and the call throws EZeroDivide.
TEST(TimeSignal, DifferentiatingWithoutDurationIsADivisionByZero) {
    TTimeSignal signal;
    Fill(signal, {1, 2, 3});
    double last = 0, prev = 0, lastIm = 0, prevIm = 0;
    EXPECT_THROW(signal.Differentiate(last, lastIm, prev, prevIm), EZeroDivide);
}

TEST(TimeSignalDeathTest, OutOfMemoryShowsTheMessageAndKeepsTheSignal) {
    if (!test::kAddressSpaceCapUsable) GTEST_SKIP() << test::kAddressSpaceCapSkipReason;
    // Each death test runs in a child process, so the address-space cap never reaches the test
    // runner.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::string shown;
            InstallOutOfMemoryNotifier([&shown](const std::string& text) { shown = text; });
            TTimeSignal signal;
            signal.SetLength(8);
            signal.SetSampleTime(4);
            test::LimitAddressSpace(1ul << 30);
            try {
                signal.SetLength(200000000);
            } catch (const EOutOfMemory&) {
                std::cerr << shown << '\n';
                const bool kept = signal.Length() == 8 && signal.SampleTime() == 4;
                // Exit code 0 means the length and sample time survived. Code 2 means they
                // changed, and code 3 means no exception was thrown.
                std::_Exit(kept ? 0 : 2);
            }
            std::_Exit(3);
        },
        testing::ExitedWithCode(0),
        "Out of memory! Attempted to allocate 800000000 bytes. You should close the "
        "applications and restart the computer!");
}

}  // namespace
}  // namespace zelt
