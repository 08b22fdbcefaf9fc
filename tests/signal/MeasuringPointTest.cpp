/*
 * Checks how TSpectrumPoint sizes its time signal and spectrum, carries sample time and settings,
 * and how a TFFTAnalysis bound to it reacts when either side is destroyed. Length rounds up to a
 * power of two. A real record gets half as many bins and no imaginary part, while a complex record
 * gets as many bins as samples.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/Errors.h"
#include "signal/FFTAnalysis.h"
#include "signal/MeasuringPoint.h"
#include "signal/SignalErrors.h"

namespace zelt {
namespace {

TEST(SpectrumPoint, LengthRoundsUpToAPowerOfTwo) {
    struct Case {
        bool complex;
        int previous;
        int requested;
        int length;
        int bins;
    };
    const Case cases[] = {
        {false, 0, 1000, 1024, 512}, {false, 0, 1024, 1024, 512}, {false, 0, 1025, 2048, 1024},
        {false, 0, 1, 1, 1},         {false, 0, 3, 4, 2},         {false, 64, 0, 64, 32},
        {true, 0, 1000, 1024, 1024}, {true, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        TSpectrumPoint point;
        point.SetComplex(c.complex);
        if (c.previous) point.SetLength(c.previous);
        point.SetLength(c.requested);
        EXPECT_EQ(point.Length(), c.length) << c.requested;
        EXPECT_EQ(point.TimeSignal().Length(), c.length) << c.requested;
        EXPECT_EQ(point.Spectrum().Length(), c.bins) << c.requested;
        EXPECT_EQ(point.TimeSignal().Im() != nullptr, c.complex) << c.requested;
    }
}

TEST(SpectrumPoint, NegativeLengthIsAnInvalidOperationAndChangesNothing) {
    TSpectrumPoint point;
    point.SetLength(256);
    try {
        point.SetLength(-1);
        FAIL() << "no exception";
    } catch (const EInvalidOp& error) {
        EXPECT_STREQ(error.what(), "Invalid floating point operation");
    }
    // The failed call leaves the length and both buffers unchanged.
    EXPECT_EQ(point.Length(), 256);
    EXPECT_EQ(point.TimeSignal().Length(), 256);
    EXPECT_EQ(point.Spectrum().Length(), 128);
}

TEST(SpectrumPoint, ComplexFlagSwitchesTheSpectrumLength) {
    TSpectrumPoint point;
    point.SetLength(16);
    // Toggling the complex flag resizes the spectrum and adds or drops the imaginary part without
    // a new SetLength.
    point.SetComplex(true);
    EXPECT_EQ(point.Spectrum().Length(), 16);
    EXPECT_NE(point.TimeSignal().Im(), nullptr);
    point.SetComplex(false);
    EXPECT_EQ(point.Spectrum().Length(), 8);
    EXPECT_EQ(point.TimeSignal().Im(), nullptr);
}

TEST(SpectrumPoint, ZeroSampleTimeReachesTheSpectrumButNotTheSignal) {
    TSpectrumPoint point;
    point.SetLength(8);
    point.SetSampleTime(4);
    // A sample time of 0 zeroes the spectrum's span and bin width, but the time signal keeps the
    // previous 4.
    point.SetSampleTime(0);
    EXPECT_EQ(point.SampleTime(), 0);
    EXPECT_EQ(point.Spectrum().Span(), 0);
    EXPECT_EQ(point.Spectrum().BinWidth(), 0);
    EXPECT_EQ(point.TimeSignal().SampleTime(), 4);
}

TEST(SpectrumPoint, AssignCopiesSettingsAndDescriptions) {
    TSpectrumPoint source;
    source.SetLength(32);
    source.SetSampleTime(16);
    source.SetSensorUnits("ms");
    source.SetActive(false);
    TSpectrumPoint target;
    // Assign copies length, sample time, units and the active flag, and resizes the target's
    // spectrum and time signal to match.
    target.Assign(source);
    EXPECT_EQ(target.Length(), 32);
    EXPECT_EQ(target.SampleTime(), 16);
    EXPECT_EQ(target.SensorUnits(), "ms");
    EXPECT_FALSE(target.Active());
    EXPECT_EQ(target.Spectrum().Length(), 16);
    EXPECT_EQ(target.TimeSignal().SampleTime(), 16);
}

TEST(SpectrumPoint, AnAnalysisLetsGoOfAPointThatIsDestroyed) {
    TFFTAnalysis analysis;
    {
        TSpectrumPoint point;
        analysis.SetMPoint(&point);
        EXPECT_EQ(analysis.MPoint(), &point);
    }
    // Destroying the point unbinds it from the analysis, which then throws EMPointIsNil.
    EXPECT_EQ(analysis.MPoint(), nullptr);
    EXPECT_THROW(analysis.AnalyzeData(), EMPointIsNil);

    // The other way round: a point outlives the analyses bound to it.
    auto point = std::make_unique<TSpectrumPoint>();
    {
        TFFTAnalysis first;
        TFFTAnalysis second;
        first.SetMPoint(point.get());
        second.SetMPoint(point.get());
        second.SetMPoint(nullptr);
    }
    // The point is destroyed after both analyses, one of which had already unbound itself. The
    // test expects this to finish without error.
    point.reset();
}

}  // namespace
}  // namespace zelt
