// Writers of the two text formats for synthetic beats. Numbers are printed with std::to_chars,
// which ignores the locale; the decimal separator is then chosen per file.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "samplegen/Random.h"
#include "samplegen/SyntheticRecording.h"

namespace zelt::samplegen {

namespace {

// Turns a vector of synthetic beats into the bytes of a Finometer or Niccomo text export. Every
// numeric field goes through Fixed or Integer, which format with std::to_chars and then swap the
// decimal point for the file's separator. One LineJoiner per file joins, pads and ends each line.
// FinometerText writes five header lines and 14 fields per beat, and NiccomoText writes two header
// lines and 17 fields, several derived from beat values, using its own Random to blank the pulse
// fields on some beats; both report the header count in headerLines.
std::string Fixed(double value, int decimals, char point) {
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // to_chars fails only when the 64-char buffer is too short for the fixed notation, and a
    // truncated field is never written.
    if (result.ec != std::errc{}) throw std::range_error("number too long for a sample field");
    std::string text(buffer, result.ptr);
    // Example: 0.853 with point ',' becomes "0,853".
    if (point != '.') std::replace(text.begin(), text.end(), '.', point);
    return text;
}

std::string Integer(double value) {
    // std::round settles halves, away from zero, before printing with no decimals, so the point
    // character never appears.
    return Fixed(std::round(value), 0, '.');
}

std::string TwoDigits(long long value) {
    // Only 0 to 9 get a leading zero: 7 gives "07".
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// hh:mm:ss.mmm, wrapping at midnight.
std::string ClockText(double secondsOfDay) {
    constexpr long long msPerDay = 24LL * 3600 * 1000;
    // The remainder wraps past midnight: 90061.5 s is 90061500 ms, minus one day 3661500 ms,
    // printed as "01:01:01.500".
    long long ms = std::llround(secondsOfDay * 1000.0) % msPerDay;
    std::string millis = std::to_string(ms % 1000);
    // Pads milliseconds to three digits: 5 becomes "005".
    millis.insert(0, 3 - millis.size(), '0');
    long long seconds = ms / 1000;
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" +
           TwoDigits(seconds % 60) + "." + millis;
}

// Joins the fields of one line and appends it with its line end.
class LineJoiner {
  public:
    LineJoiner(char separator, std::vector<int> widths, bool crlf)
        : separator_(separator), widths_(std::move(widths)), lineEnd_(crlf ? "\r\n" : "\n") {}

    void Append(std::string& out, const std::vector<std::string>& fields) const {
        for (size_t k = 0; k < fields.size(); ++k) {
            if (k > 0) out += separator_;
            // Pads on the left only when the column has a width and the field is shorter; longer
            // fields and columns beyond widths_ are written unpadded.
            if (k < widths_.size() && fields[k].size() < static_cast<size_t>(widths_[k]))
                out.append(widths_[k] - fields[k].size(), ' ');
            out += fields[k];
        }
        out += lineEnd_;
    }
    // Header text lines get no separator or padding, only the line end.
    void AppendText(std::string& out, std::string_view text) const {
        out += text;
        out += lineEnd_;
    }

  private:
    char separator_;
    std::vector<int> widths_;  // right-aligned column widths; empty for unpadded fields
    std::string lineEnd_;
};

// Only Blanks gets widths, one for each of the 14 Finometer columns. Comma falls out of the switch
// to the return below.
LineJoiner FinometerJoiner(const FinometerTextOptions& options) {
    switch (options.separator) {
        case FinometerSeparator::Blanks:
            return LineJoiner(' ', {12, 4, 4, 4, 4, 6, 6, 6, 6, 6, 6, 6, 5, 5}, options.crlf);
        case FinometerSeparator::Tab:
            return LineJoiner('\t', {}, options.crlf);
        case FinometerSeparator::Comma:
            break;
    }
    return LineJoiner(',', {}, options.crlf);
}

}  // namespace

RecordingText FinometerText(const std::vector<Beat>& beats, const FinometerTextOptions& options) {
    const LineJoiner joiner = FinometerJoiner(options);
    // A decimal comma is used only when commas do not also separate the fields.
    const char point =
        options.decimalComma && options.separator != FinometerSeparator::Comma ? ',' : '.';

    RecordingText result;
    std::string& out = result.bytes;
    out.reserve(beats.size() * 100 + 1024);
    joiner.AppendText(out, options.title);
    joiner.AppendText(out, "Comment: synthetic data from the ZELT sample generator with seed " +
                               std::to_string(options.seed) + "; not a recording of any person");
    // substr keeps hh:mm:ss and drops the milliseconds.
    joiner.AppendText(out, "Start time: " + ClockText(options.startSecondsOfDay).substr(0, 8));
    joiner.Append(out, {"Time", "SP", "DP", "MP", "HR", "RRI", "SV", "CO", "ET", "PR", "AI", "AC",
                        "Mark", "Flag"});
    joiner.Append(out, {"hh:mm:ss.mmm", "mmHg", "mmHg", "mmHg", "bpm", "s", "ml", "l/min", "s",
                        "MU", "mMU", "MU", "-", "-"});
    // Title, comment, start time, column names and units.
    result.headerLines = 5;

    std::vector<std::string> fields(14);
    for (const Beat& beat : beats) {
        fields[0] = ClockText(options.startSecondsOfDay + beat.time);
        fields[1] = Integer(beat.sp);  // an integer here ends the header count
        fields[2] = Integer(beat.dp);
        fields[3] = Integer(beat.mp);
        fields[4] = Integer(beat.hr);
        fields[5] = Fixed(beat.rri, 3, point);
        fields[6] = Fixed(beat.sv, 1, point);
        fields[7] = Fixed(beat.co, 2, point);
        fields[8] = Fixed(beat.et, 3, point);
        fields[9] = Fixed(beat.pr, 3, point);
        fields[10] = Fixed(beat.ai, 1, point);
        fields[11] = Fixed(beat.ac, 2, point);
        // 0 on beats without an event.
        fields[12] = std::to_string(beat.marker);
        fields[13] = beat.ectopic ? "1" : "0";
        joiner.Append(out, fields);
    }
    return result;
}

RecordingText NiccomoText(const std::vector<Beat>& beats, const NiccomoTextOptions& options) {
    // Always TAB-separated and unpadded, so a decimal comma never clashes with the separator.
    const LineJoiner joiner('\t', {}, options.crlf);
    const char point = options.decimalComma ? ',' : '.';
    const std::string missing = "---";
    // XOR with a fixed constant keeps this stream apart from the one GenerateBeats draws from the
    // same seed.
    Random random(options.seed ^ 0x4E6963636F6D6FULL);  // independent of the beat generator's

    RecordingText result;
    std::string& out = result.bytes;
    out.reserve(beats.size() * 120 + 512);
    joiner.Append(out, {"time", "ACI", "HPD", "HR", "SV", "CO", "ETR", "PEP", "LVET", "Heather",
                        "SVR", "LCW", "VI", "PT", "PWV", "TFC", "CI"});
    joiner.Append(out, {"s", "1/100/s2", "ms", "bpm", "ml", "l/min", "%", "ms", "ms", "Ohm/s2",
                        "dyn.s/cm5", "kg.m", "1/1000/s", "ms", "m/s", "1/kOhm", "l/min/m2"});
    result.headerLines = 2;

    constexpr double centralVenousPressure = 5.0, wedgePressure = 6.0;  // mmHg
    constexpr double pulsePathLength = 1.3;                             // m
    constexpr double bodySurfaceArea = 1.9;                             // m2
    std::vector<std::string> fields(17);
    for (const Beat& beat : beats) {
        // One draw per beat, so which beats lose their pulse depends only on the seed and the beat
        // index; 4 per thousand blanks about 4 of 1000 beats.
        bool pulseMissing = random.Uniform() * 1000.0 < options.missingPerThousand;
        fields[0] = Fixed(beat.time, 3, point);
        fields[1] = Fixed(beat.aci, 1, point);
        // Seconds to whole milliseconds: 0.853 gives "853".
        fields[2] = Integer(beat.rri * 1000.0);
        fields[3] = Fixed(beat.hr, 1, point);
        fields[4] = Fixed(beat.sv, 1, point);
        fields[5] = Fixed(beat.co, 2, point);
        // Ejection time as a percentage of the interval: 0.300 / 0.850 gives "35.3".
        fields[6] = Fixed(100.0 * beat.et / beat.rri, 1, point);
        fields[7] = Integer(beat.pep * 1000.0);
        fields[8] = Integer(beat.et * 1000.0);
        fields[9] = Fixed(beat.heather, 1, point);
        // Resistance in dyn.s/cm5: MP 90 and CO 5 give 80 * 85 / 5 = 1360.
        fields[10] = Integer(80.0 * (beat.mp - centralVenousPressure) / beat.co);
        // Left cardiac work in kg.m: 0.0144 * (90 - 6) * 5 gives "6.05".
        fields[11] = Fixed(0.0144 * (beat.mp - wedgePressure) * beat.co, 2, point);
        fields[12] = Fixed(beat.vi, 1, point);
        fields[13] = pulseMissing ? missing : Integer(beat.pt * 1000.0);
        // Velocity is path length over propagation time: 1.3 / 0.190 gives "6.84". It shares
        // pulseMissing with PT, so both are blanked together.
        fields[14] = pulseMissing ? missing : Fixed(pulsePathLength / beat.pt, 2, point);
        fields[15] = Fixed(beat.tfc, 1, point);
        // Cardiac index: 5 l/min over 1.9 m2 gives "2.63".
        fields[16] = Fixed(beat.co / bodySurfaceArea, 2, point);
        joiner.Append(out, fields);
    }
    return result;
}

}  // namespace zelt::samplegen
