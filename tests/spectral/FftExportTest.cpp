// The three layouts of the FFT window's text export, byte for byte against golden files, and
// the write through a temporary file.
#include "spectral/FftExport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/Errors.h"
#include "common/TextFile.h"
#include "spectral/SpectralFixture.h"

namespace zelt {
namespace {

using namespace spectral_testing;

std::string FixturePath(const std::string& name) {
    return std::string(ZELT_FIXTURES) + "/" + name;
}

void ExpectGolden(const std::string& text, const char* golden) {
    if (std::getenv("ZELT_WRITE_GOLDEN")) WriteFileAtomic(FixturePath(golden), text);
    EXPECT_EQ(text, ReadWholeFile(FixturePath(golden)));
}

struct GoldenCase {
    const char* name;
    FftExportLayout layout;
    bool normalized;
    bool fixedFrequencyAxis;  // 0.04 .. 0.4 Hz
    const char* golden;
};

class FftExportGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(FftExportGolden, MatchesTheGoldenFileByteForByte) {
    const GoldenCase& c = GetParam();
    LoadBandLines();
    FftState().normalized = c.normalized;
    if (c.fixedFrequencyAxis) {
        Var.FFTAutoScale[3] = 0;
        FftState().xMin = 0.04;
        FftState().xMax = 0.4;
    }
    ComputeBothGraphs();
    ExpectGolden(FftExportText(c.layout, FftState(), FftResultsState(), Var), c.golden);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FftExportGolden,
    testing::Values(
        // Automatic frequency axis: every bin from 0 to the last, never beyond it.
        GoldenCase{"SpectrumAutomatic", FftExportLayout::Spectrum, false, false,
                   "fft_spectrum_automatic.txt"},
        // Fixed range in n.u.: from the first bin at or above 0.04 Hz to the last at or below
        // 0.4 Hz, each graph divided by its own reference.
        GoldenCase{"SpectrumFixedNu", FftExportLayout::Spectrum, true, true,
                   "fft_spectrum_fixed_nu.txt"},
        GoldenCase{"BandTable", FftExportLayout::BandTable, false, false, "fft_band_table.txt"},
        GoldenCase{"BandTableNoHeader", FftExportLayout::BandTableNoHeader, false, false,
                   "fft_band_table_no_header.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FftExport, TheTitleOfAZoomedRangeEndsAtTheAnalysedLengthAfterItsStart) {
    struct Case {
        FftExportLayout layout;
        double from, to;
        const char* title;
    };
    // 129 sample steps in each range: 64 samples analysed, 32 s.
    for (const Case& c : {Case{FftExportLayout::Spectrum, 10, 74.5,
                               "Power Spectrum of SYNTHETIC.OUT from 10 to 42 s"},
                          Case{FftExportLayout::BandTable, 12.5, 77,
                               "Power Spectrum of SYNTHETIC.OUT from 12.5 to 44.5 s"}}) {
        LoadBandLines();
        ZoomRecording(c.from, c.to);
        ComputeBothGraphs();
        ASSERT_EQ(FftResultsState().points, 64);
        const std::string text = FftExportText(c.layout, FftState(), FftResultsState(), Var);
        EXPECT_EQ(text.substr(0, text.find('\n')), c.title);
    }
}

// A pseudo-random series in -1..1, the same on every run.
class Noise {
  public:
    double Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 52) - 1;
    }

  private:
    unsigned long long state_ = 12345;
};

// The Chebyshev window on 2,048 samples, with lines between the bins and noise, so that its
// side lobes shape every bin the export prints.
TEST(FftExport, ChebyshevWindowSpectrumMatchesTheGoldenFile) {
    Noise rr, sp;
    LoadSpectralRecording(
        2100, 1025.0,
        [&](int i) {
            return 800 + 30 * std::sin(0.0523 * i) + 12 * std::sin(1.2871 * i + 0.4) +
                   5 * rr.Next();
        },
        [&](int i) {
            return 120 + 6 * std::sin(0.0311 * i) + 2 * std::sin(0.9137 * i) + sp.Next();
        });
    FftState().spectrumType = 3;
    FftState().windowIndex = 9;
    ComputeBothGraphs();
    ASSERT_EQ(FftResultsState().points, 2048);
    ExpectGolden(FftExportText(FftExportLayout::Spectrum, FftState(), FftResultsState(), Var),
                 "fft_spectrum_chebyshev.txt");
}

TEST(FftExport, GraphWithoutPowerHasNoBandRowsAndNoNuValues) {
    LoadSpectralRecording(
        200, 64.5, [](int i) { return 8 + Sine(2, 3, 64, i); }, [](int) { return 12.0; });
    FftState() = PowerSpectrumState();
    FftState().normalized = true;
    ComputeBothGraphs();
    const std::string noHeader =
        FftExportText(FftExportLayout::BandTableNoHeader, FftState(), FftResultsState(), Var);
    // Graph 1: five band rows; then the two blank lines; graph 2 (constant SP): nothing.
    const auto lines = SplitLines(noHeader);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[5], " ");
    EXPECT_EQ(lines[6], " ");
    EXPECT_EQ(lines[0].substr(0, 13), " 0.000  0.003");
    // In n.u. mode without a reference graph 2's spectrum has no rows either.
    const std::string spectrum =
        FftExportText(FftExportLayout::Spectrum, FftState(), FftResultsState(), Var);
    EXPECT_TRUE(spectrum.ends_with("Freq.(Hz)\tNormalized units(n.u.)\n"));
}

TEST(FftExport, FilterIndexChoosesTheLayout) {
    EXPECT_EQ(FftExportLayoutOf(1), FftExportLayout::Spectrum);
    EXPECT_EQ(FftExportLayoutOf(2), FftExportLayout::BandTable);
    EXPECT_EQ(FftExportLayoutOf(3), FftExportLayout::BandTableNoHeader);
    EXPECT_EQ(FftExportLayoutOf(7), FftExportLayout::Spectrum);
}

TEST(FftExport, AFailedWriteLeavesTheTargetAsItWas) {
    LoadBandLines();
    ComputeBothGraphs();
    const auto dir = std::filesystem::temp_directory_path() / "zelt_fft_export_test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "spectrum.txt").string();
    WriteFftExport(path, FftExportLayout::Spectrum, FftState(), FftResultsState(), Var);
    EXPECT_EQ(ReadWholeFile(path),
              FftExportText(FftExportLayout::Spectrum, FftState(), FftResultsState(), Var));
    const std::string missing = (dir / "no" / "such" / "folder.txt").string();
    EXPECT_THROW(
        WriteFftExport(missing, FftExportLayout::BandTable, FftState(), FftResultsState(), Var),
        EInOutError);
    EXPECT_FALSE(std::filesystem::exists(missing));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zelt
