/*
 * Binds every key of "ZELTSystem.cfg" to the Variable member it fills, in one table built on first
 * use. Each binding holds the section, the key, a typed reference that finds the member in any
 * Variable, and whether the close writes it back. Reading walks the whole table, converts each key
 * by its reference's type and then keeps the values in range. Writing emits a fixed head, then the
 * band keys, then every closing key from "FP Scale" on. The table's build order is therefore the
 * file order, and it decides which keys the writer's tail covers.
 */
#include "model/SystemSettings.h"

#include <cmath>
#include <functional>
#include <variant>

#include "common/NumberText.h"
#include "model/FileHelpers.h"
#include "model/IniFile.h"
#include "model/SettingsRanges.h"
#include "model/Variable.h"

namespace zelt {

namespace {

// A reference is a function from a Variable to one of its members, so one table serves any
// Variable instance, including the writer's.
template <typename T>
using Ref = std::function<T&(Variable&)>;

// "resolution" is a number key that fills the integer PointsPerHz through 1 / value.
struct ResolutionRef {
    // It has its own variant type so that reading and writing convert through
    // PointsPerHzFromResolution and ResolutionText instead of storing the number as read.
    Ref<int32_t> points;
};

using Target = std::variant<Ref<int32_t>, Ref<uint8_t>, Ref<bool>, Ref<std::string>, Ref<double>,
                            ResolutionRef>;

// Written keys are emitted by WriteSystemSettings. NotWritten keys are still read but are left in
// the INI object as other commands put them.
enum class AtClose { Written, NotWritten };

struct Binding {
    std::string section, key;
    Target target;
    AtClose atClose;
};

// A global of the model by its member pointer.
template <typename T, typename Owner>
Ref<T> Field(T Owner::*member) {
    // Owner is the base struct that declares the member; v.*member reaches it because Variable
    // derives from every such base.
    return [member](Variable& v) -> T& { return v.*member; };
}

// Entry `index` of an array global.
template <typename T, size_t N, typename Owner>
Ref<T> Entry(std::array<T, N> Owner::*member, size_t index) {
    // There is no bounds check; every caller here passes an index within its array (a slot, a
    // band, a FormatIndex or an FFTAutoScale entry).
    return [member, index](Variable& v) -> T& { return (v.*member)[index]; };
}

// Entry `index` of table `type` of an array of tables (the FFT scales by spectrum type).
template <typename Owner>
Ref<double> TableEntry(std::array<FormatParamTable, 4> Owner::*member, int type, size_t index) {
    // `type` is 1..3 (amplitude, RMS, power); entry 0 of the outer array has no key.
    return [member, type, index](Variable& v) -> double& { return (v.*member)[type][index]; };
}

// Used for any resolution outside 0.0001..1 Hz; it gives 100 points per Hz.
constexpr double DefaultResolution = 0.01;

// Abbreviations that the per-parameter key names are built from.
const std::vector<std::string> FormatOneAbbrevs = {"RR", "HR", "SP", "MP", "DP", "PP", "SV",
                                                   "CO", "ET", "PR", "AI", "AC", "NE", "PI"};
// Used only for the "NIC AR" keys; the "NIC FFT" keys are built from FormatOneAbbrevs.
const std::vector<std::string> FormatTwoAbbrevs = {"RR", "HR",  "SV",  "CO",  "ETR", "PEP", "LVE",
                                                   "HI", "SVR", "LVW", "AIC", "VI",  "PT",  "PW"};
// The scale keys of format 2 keep their historical spellings.
const std::vector<std::string> NiccomoScaleKeys = {
    "RRmin",  "RRmax",  "HRmin",  "HRmax",  "SVmin",  "SVmax",  "COmin",
    "COmax",  "ETRmin", "ETRmax", "PEPmin", "PEPmax", "LVEmin", "LVEImax",
    "HImin",  "HImax",  "SVRmin", "SVRmax", "LCWmin", "LCWmax", "AICMin",
    "AICMax", "VImin",  "VImax",  "PTmin",  "PTmax",  "PWVmin", "PWVmax"};
const std::vector<std::string> NiccomoHistogramKeys = {
    "RRbin", "HRbin",  "SVbin",  "CObin",  "ETRbin", "PEPbin", "LVEbin",
    "HIbin", "SVRbin", "LVWbin", "AICbin", "VIbin",  "PTbin",  "PWbin"};
// Bands 1..5 in order, so BandNames[b - 1] names band b.
const std::vector<std::string> BandNames = {"ulf", "vlf", "lf", "hf", "vhf"};
const char* const FrequencyLimitsSection = "Freq. Limits";
// Letter type - 1 ends each FFT scale key of spectrum type 1..3.
const std::string SpectrumTypeLetters = "ARP";  // amplitude, RMS, power

constexpr AtClose Written = AtClose::Written;
constexpr AtClose NotWritten = AtClose::NotWritten;

// Every key in file (and reading) order.
class KeyTable {
  public:
    // The order of these calls is the reading order and the order SystemSettingKeys returns.
    // WriteSystemSettings writes its tail from the first "FP Scale" binding on, so a key added
    // before Scales is written only when its head or band loop names it.
    KeyTable() {
        System();
        Formats();
        FrequencyLimits();
        Scales();
        Histograms();
        Autoregressive(1, "FP AR", FormatOneAbbrevs);
        Autoregressive(2, "NIC AR", FormatTwoAbbrevs);
        FFTAutoScaleKeys();
        Fourier(1, "FP FFT");
        Fourier(2, "NIC FFT");
    }

    const std::vector<Binding>& Bindings() const { return bindings_; }

  private:
    // Duplicates are not checked; Find returns the first binding that matches.
    void Add(const std::string& section, const std::string& key, Target target, AtClose atClose) {
        bindings_.push_back({section, key, std::move(target), atClose});
    }

    void System() {
        // ApplySystemPage writes this key and "Report format" into the INI object, so the close
        // leaves them alone.
        Add("settings", "savesett.", Field(&Variable::SaveSettings), NotWritten);
        Add("System", "Data directory", Field(&Variable::DataDir), Written);
        Add("System", "Results directory", Field(&Variable::ResultsDir), Written);
        Add("System", "default format", Field(&Variable::ChosenInputFormat), Written);
        Add("System", "screen", Field(&Variable::ActiveDisplaySet), Written);
        Add("System", "Report format", Field(&Variable::ReportFormat), NotWritten);
        Add("System", "auto", Field(&Variable::YAutoScale), Written);
        Add("System", "channel1", Field(&Variable::Channel1), Written);
        Add("System", "channel2", Field(&Variable::Channel2), Written);
        // The file holds a resolution in Hz, while the model keeps the integer PointsPerHz.
        Add("System", "resolution", ResolutionRef{Field(&Variable::PointsPerHz)}, Written);
        Add("Statistics", "decimals1", Field(&Variable::Decimals1), Written);
        Add("Statistics", "decimals2", Field(&Variable::Decimals2), Written);
    }

    void Formats() {
        const std::string fp = "Finometer Format";
        Add(fp, "file extension", Field(&Variable::FinometerExt), NotWritten);
        // Slot 6 (PP) is computed and has no key.
        const std::vector<std::pair<std::string, int>> columns = {
            {"RRI", 1}, {"HR", 2}, {"SP", 3},  {"MP", 4},  {"DP", 5}, {"SV", 7},
            {"CO", 8},  {"ET", 9}, {"PR", 10}, {"AI", 11}, {"AC", 12}};
        // Each key fills the FinometerColumns slot paired with it; for example, "CO column" fills
        // slot 8. Slots 13 and 14 have no key.
        for (const auto& [name, slot] : columns)
            Add(fp, name + " column", Entry(&Variable::FinometerColumns, slot), NotWritten);
        Add(fp, "offset", Field(&Variable::FinometerOffset), NotWritten);
        const std::string nic = "Niccomo Format";
        Add(nic, "file extension", Field(&Variable::NiccomoExt), NotWritten);
        Add(nic, "offset", Field(&Variable::NiccomoOffset), NotWritten);
    }

    void FrequencyLimits() {
        // The limit keys come in pairs, "from" then "to", band by band.
        const std::vector<SettingKey> limits = BandLimitKeys();
        // An even i is a band's "-min" key and fills BandMin; an odd i is its "-max" key and fills
        // BandMax. For example, i = 3 is "f-vlf-max" and fills BandMax[3 / 2 + 1] = BandMax[2].
        for (size_t i = 0; i < limits.size(); ++i) {
            const size_t b = i / 2 + 1;
            Add(limits[i].section, limits[i].key,
                Entry(i % 2 == 0 ? &Variable::BandMin : &Variable::BandMax, b), Written);
        }
        for (size_t b = 1; b <= BandCount; ++b)
            Add(FrequencyLimitsSection, BandNames[b - 1] + "-enable",
                Entry(&Variable::BandEnabled, b), Written);
    }

    void Scales() {
        for (int slot = 1; slot <= ParamCount; ++slot) {
            size_t i = FormatIndex(1, slot);
            const std::string& a = FormatOneAbbrevs[slot - 1];
            Add("FP Scale", a + "min", Entry(&Variable::ScaleMin, i), Written);
            Add("FP Scale", a + "max", Entry(&Variable::ScaleMax, i), Written);
        }
        for (int slot = 1; slot <= ParamCount; ++slot) {
            // Format-2 slot s uses NiccomoScaleKeys[2(s-1)] and [2(s-1)+1]. For example, slot 2
            // gives "HRmin" and "HRmax" for ScaleMin and ScaleMax[FormatIndex(2, 2)] = [15].
            size_t i = FormatIndex(2, slot);
            Add("NIC Scale", NiccomoScaleKeys[2 * (slot - 1)], Entry(&Variable::ScaleMin, i),
                Written);
            Add("NIC Scale", NiccomoScaleKeys[2 * (slot - 1) + 1], Entry(&Variable::ScaleMax, i),
                Written);
        }
    }

    void Histograms() {
        for (int slot = 1; slot <= ParamCount; ++slot)
            Add("FP Histogram", FormatOneAbbrevs[slot - 1] + "bin",
                Entry(&Variable::HistClassWidth, FormatIndex(1, slot)), Written);
        // Both formats share HistClassWidth, and format 2 fills it from index 14 on.
        for (int slot = 1; slot <= ParamCount; ++slot)
            Add("NIC Histogram", NiccomoHistogramKeys[slot - 1],
                Entry(&Variable::HistClassWidth, FormatIndex(2, slot)), Written);
    }

    void Autoregressive(int format, const std::string& section,
                        const std::vector<std::string>& abbrevs) {
        // Correction factors are read but are never written by the close.
        for (int slot = 1; slot <= ParamCount; ++slot)
            Add(section, "ARcorindex" + std::to_string(slot),
                Entry(&Variable::ARCorrection, FormatIndex(format, slot)), NotWritten);
        for (const std::string& prefix : {std::string("ar"), std::string("nuar")}) {
            // Both alternatives have the same member-pointer type, so one loop fills the plain and
            // the "nu" tables. For example, format 2, slot 5 with FormatTwoAbbrevs gives
            // "arETRmin" for ARScaleMin[FormatIndex(2, 5)] = ARScaleMin[18].
            auto minimum = prefix == "ar" ? &Variable::ARScaleMin : &Variable::NuARScaleMin;
            auto maximum = prefix == "ar" ? &Variable::ARScaleMax : &Variable::NuARScaleMax;
            for (int slot = 1; slot <= ParamCount; ++slot) {
                size_t i = FormatIndex(format, slot);
                const std::string& a = abbrevs[slot - 1];
                Add(section, prefix + a + "min", Entry(minimum, i), Written);
                Add(section, prefix + a + "max", Entry(maximum, i), Written);
            }
        }
    }

    void FFTAutoScaleKeys() {
        // FFTAutoScale holds amplitude, RMS, power and the frequency axis, in this order.
        Add("FFT", "X autoscale", Entry(&Variable::FFTAutoScale, 3), Written);
        Add("FFT", "YAS autoscale", Entry(&Variable::FFTAutoScale, 0), Written);
        Add("FFT", "YRS autoscale", Entry(&Variable::FFTAutoScale, 1), Written);
        Add("FFT", "YPS autoscale", Entry(&Variable::FFTAutoScale, 2), Written);
    }

    // Both formats use the format-1 key names; `format` chooses the entries they fill. The
    // correction factors of both sections fill the same shared table, so the later wins.
    void Fourier(int format, const std::string& section) {
        // FFTCorrection is indexed by slot 1..14 alone, without the format.
        for (size_t slot = 1; slot <= ParamCount; ++slot)
            Add(section, "FFTcorindex" + std::to_string(slot),
                Entry(&Variable::FFTCorrection, slot), NotWritten);
        // Keys run by spectrum type, then plain before "nu", then by slot. For example, format 2,
        // type 3, "nuFFT", slot 1 gives "nuFFTRRminP" for NuFFTScaleMin[3][14].
        for (int type = 1; type <= 3; ++type) {
            const std::string letter(1, SpectrumTypeLetters[type - 1]);
            for (const std::string& prefix : {std::string("FFT"), std::string("nuFFT")}) {
                auto minimum = prefix == "FFT" ? &Variable::FFTScaleMin : &Variable::NuFFTScaleMin;
                auto maximum = prefix == "FFT" ? &Variable::FFTScaleMax : &Variable::NuFFTScaleMax;
                for (int slot = 1; slot <= ParamCount; ++slot) {
                    size_t i = FormatIndex(format, slot);
                    const std::string& a = FormatOneAbbrevs[slot - 1];
                    Add(section, prefix + a + "min" + letter, TableEntry(minimum, type, i),
                        Written);
                    Add(section, prefix + a + "max" + letter, TableEntry(maximum, type, i),
                        Written);
                }
            }
        }
    }

    std::vector<Binding> bindings_;
};

// Built on the first call and kept for the rest of the run; a function-local static is initialised
// only once, even when several threads call it.
const KeyTable& Table() {
    static const KeyTable table;
    return table;
}

// A linear search. Only WriteSystemSettings calls it, and only with fixed names, so a name absent
// from the table throws std::logic_error.
const Binding& Find(const std::string& section, const std::string& key) {
    for (const Binding& b : Table().Bindings())
        if (b.section == section && b.key == key) return b;
    throw std::logic_error("unknown settings key " + section + "/" + key);
}

// Numbers are read through the key's text rather than as a typed read with a default, so a missing
// key gives 0.0 instead of the current value.
double ReadNumber(const IniFile& ini, const Binding& b) {
    auto text = ini.Value(b.section, b.key);
    return text ? ParseFloatAnySeparator(*text) : 0.0;
}

void ReadBinding(const IniFile& ini, const Binding& b, Variable& v) {
    std::visit(
        [&](const auto& ref) {
            using R = std::decay_t<decltype(ref)>;
            if constexpr (std::is_same_v<R, Ref<int32_t>>) {
                int32_t& g = ref(v);
                // The current value is passed as the default, so a missing key leaves it
                // unchanged; the byte, flag and text reads below do the same.
                g = ini.ReadInteger(b.section, b.key, g);
            } else if constexpr (std::is_same_v<R, Ref<uint8_t>>) {
                uint8_t& g = ref(v);
                // The integer is narrowed to a byte modulo 256, so 300 becomes 44 before the range
                // check.
                g = static_cast<uint8_t>(ini.ReadInteger(b.section, b.key, g));
            } else if constexpr (std::is_same_v<R, Ref<bool>>) {
                bool& g = ref(v);
                g = ini.ReadBool(b.section, b.key, g);
            } else if constexpr (std::is_same_v<R, Ref<std::string>>) {
                std::string& g = ref(v);
                g = ini.ReadString(b.section, b.key, g);
            } else if constexpr (std::is_same_v<R, Ref<double>>) {
                ref(v) = ReadNumber(ini, b);
            } else {
                // A missing key reads as 0, which PointsPerHzFromResolution replaces by 0.01 Hz,
                // giving 100.
                ref.points(v) = PointsPerHzFromResolution(ReadNumber(ini, b));
            }
        },
        b.target);
}

void WriteBinding(IniFile& ini, const Binding& b, const Variable& constVar) {
    // The references are shared with the reader; writing only reads through them.
    Variable& v = const_cast<Variable&>(constVar);
    std::visit(
        [&](const auto& ref) {
            using R = std::decay_t<decltype(ref)>;
            if constexpr (std::is_same_v<R, Ref<int32_t>> || std::is_same_v<R, Ref<uint8_t>>) {
                // A byte is widened and written as an integer, matching how the reader reads it.
                ini.WriteInteger(b.section, b.key, ref(v));
            } else if constexpr (std::is_same_v<R, Ref<bool>>) {
                ini.WriteBool(b.section, b.key, ref(v));
            } else if constexpr (std::is_same_v<R, Ref<std::string>>) {
                ini.WriteString(b.section, b.key, ref(v));
            } else if constexpr (std::is_same_v<R, Ref<double>>) {
                ini.WriteString(b.section, b.key, FloatToStr(ref(v)));
            } else {
                ini.WriteString(b.section, b.key, ResolutionText(ref.points(v)));
            }
        },
        b.target);
}

}  // namespace

int32_t PointsPerHzFromResolution(double resolution) {
    // For example, 0.3 Hz gives nearbyint(3.33) = 3, and 0.0001 gives 10000. A value of 0 or NaN
    // counts as 0.01 and gives 100.
    if (!std::isfinite(resolution) || resolution < 0.0001 || resolution > 1)
        resolution = DefaultResolution;
    return static_cast<int32_t>(std::nearbyint(1.0 / resolution));
}

std::string ResolutionText(int32_t pointsPerHz) {
    if (pointsPerHz < 1)
        pointsPerHz = static_cast<int32_t>(std::nearbyint(1.0 / DefaultResolution));
    return FloatToStr(1.0 / pointsPerHz);
}

void ReadSystemSettings(const IniFile& ini, Variable& v) {
    for (const Binding& b : Table().Bindings()) ReadBinding(ini, b, v);
    // Range keeping runs only after every key has been read.
    KeepSystemSettingsInRange(v);
}

void WriteSystemSettings(IniFile& ini, const Variable& v) {
    // These come first, in this order; then every written key from "FP Scale" on, in file order.
    const std::vector<std::pair<std::string, std::string>> head = {
        {"System", "Results directory"}, {"System", "Data directory"},
        {"System", "default format"},    {"System", "auto"},
        {"System", "channel1"},          {"System", "channel2"},
        {"System", "resolution"},        {"Statistics", "decimals1"},
        {"Statistics", "decimals2"},     {"System", "screen"}};
    // Find throws for a name missing from the table, so these names must match the Add calls
    // exactly.
    for (const auto& [section, key] : head) WriteBinding(ini, Find(section, key), v);
    // Per band this writes "ulf-enable", "f-ulf-min" and "f-ulf-max", on through vhf. The reading
    // order instead puts all the limits before the enable keys.
    for (const std::string& band : BandNames)
        for (const std::string& key :
             {band + "-enable", "f-" + band + "-min", "f-" + band + "-max"})
            WriteBinding(ini, Find(FrequencyLimitsSection, key), v);
    const auto& bindings = Table().Bindings();
    bool inTail = false;
    for (const Binding& b : bindings) {
        // Once the first "FP Scale" binding is met the flag stays set, so the System, format and
        // band bindings before it are never written here. In the tail, only the correction factors
        // are skipped.
        inTail = inTail || b.section == "FP Scale";
        if (inTail && b.atClose == Written) WriteBinding(ini, b, v);
    }
}

std::vector<SettingKey> BandLimitKeys() {
    std::vector<SettingKey> keys;
    // Ten keys, with "-min" before "-max" for each band; FrequencyLimits relies on this order to
    // choose between BandMin and BandMax.
    for (const std::string& band : BandNames)
        for (const char* end : {"-min", "-max"})
            keys.push_back({FrequencyLimitsSection, "f-" + band + end});
    return keys;
}

std::vector<SettingKey> SystemSettingKeys() {
    std::vector<SettingKey> keys;
    // One entry per binding, in the table's order.
    for (const Binding& b : Table().Bindings()) keys.push_back({b.section, b.key});
    return keys;
}

}  // namespace zelt
