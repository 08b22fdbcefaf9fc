// Synthetic beat-to-beat recordings for the bundled samples, the benchmarks and the tests:
// a generator of physiologically plausible beats and writers for the two text formats the
// program reads. Everything is deterministic: the same options give the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelt::samplegen {

// One heart beat. `rri` is the interval that ends with this beat, so time[i] = time[i-1] +
// rri[i] and time[0] = 0, as the readers build their time axis.
struct Beat {
    double time = 0;                // s from beat 0
    double rri = 0;                 // s, whole milliseconds
    double hr = 0;                  // bpm
    double sp = 0, dp = 0, mp = 0;  // mmHg
    double sv = 0;                  // ml
    double co = 0;                  // l/min, hr * sv / 1000
    double et = 0;                  // left ventricular ejection time, s
    double pep = 0;                 // pre-ejection period, s
    double pr = 0;                  // total peripheral resistance, MU (mmHg s/ml)
    double ai = 0;                  // aortic characteristic impedance, mMU
    double ac = 0;                  // arterial compliance, MU (ml/mmHg)
    double heather = 0;             // impedance-cardiography contractility index, Ohm/s2
    double aci = 0;                 // acceleration index, 1/100/s2
    double vi = 0;                  // velocity index, 1/1000/s
    double pt = 0;                  // pulse propagation time, s
    double tfc = 0;                 // thoracic fluid content, 1/kOhm
    int marker = 0;                 // event number on the first beat after each marker time, else 0
    bool ectopic = false;           // premature beat
};

struct GeneratorOptions {
    long beatCount = 0;              // when > 0, exactly this many beats ...
    double durationSeconds = 3600;   // ... else beats up to this time
    double meanBeatInterval = 0.85;  // s
    uint64_t seed = 1;
    double ectopicsPerHour = 3;     // premature beats, each followed by a compensatory pause
    double markerEverySeconds = 0;  // 0: no event markers
};

std::vector<Beat> GenerateBeats(const GeneratorOptions& options);

// Finometer beat export ("*.OUT"): a few header lines (title, comment, start time, column
// names, units), then one line of 14 fields per beat: time of day, SP, DP, MP, HR, RRI (s),
// SV, CO, ET (s), PR, AI, AC, marker, flag (1 on premature beats).
enum class FinometerSeparator {
    Blanks,  // right-aligned columns padded with blanks
    Tab,
    Comma,  // decimal points always, whatever decimalComma says
};

struct FinometerTextOptions {
    FinometerSeparator separator = FinometerSeparator::Blanks;
    bool decimalComma = true;
    bool crlf = true;
    double startSecondsOfDay = 10 * 3600;
    std::string title = "ZELT synthetic beat-to-beat recording";
    uint64_t seed = 1;  // named in the comment line only
};

struct RecordingText {
    std::string bytes;
    int headerLines = 0;  // lines before the first beat
};

RecordingText FinometerText(const std::vector<Beat>& beats, const FinometerTextOptions& options);

// Niccomo text export ("*.TXT"): line 1 the TAB-separated column names starting "time", "ACI",
// line 2 the units, then one TAB-separated line per beat. HPD (heart period, ms) gives the time
// axis. Propagation time and pulse wave velocity are "---" on the beats where the pulse was
// not detected.
struct NiccomoTextOptions {
    bool decimalComma = true;
    bool crlf = true;
    double missingPerThousand = 4;  // beats with "---" in PT and PWV, per 1000 beats
    uint64_t seed = 1;              // chooses those beats
};

RecordingText NiccomoText(const std::vector<Beat>& beats, const NiccomoTextOptions& options);

}  // namespace zelt::samplegen
