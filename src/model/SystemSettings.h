// The named settings of "ZELTSystem.cfg": every key bound to its global, with the conversion it
// is read and written with (integer, byte, flag, text, number).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelt {

class IniFile;
struct Variable;

// Reads every key in file order into `v`, then keeps the values within their ranges.
// A missing integer, byte, flag or text key leaves its global as it was; a missing number
// key reads as 0.
void ReadSystemSettings(const IniFile& ini, Variable& v);

// Writes the keys that the close writes back, in the close's order. Keys that only other
// commands write ("savesett.", "Report format", the two format sections, the correction
// factors) are left as they stand in `ini`.
void WriteSystemSettings(IniFile& ini, const Variable& v);

// The integer nearest to 1 / resolution (halves to even). A resolution that is not a finite
// value within 0.0001..1 Hz counts as 0.01 Hz, so the result stays within 1..10000.
int32_t PointsPerHzFromResolution(double resolution);
// The "resolution" text written for `pointsPerHz`: the general decimal text of 1 / value.
std::string ResolutionText(int32_t pointsPerHz);

struct SettingKey {
    std::string section, key;
};
// Every key of the file, in reading order.
std::vector<SettingKey> SystemSettingKeys();
// The keys of the band limits: "f-ulf-min", "f-ulf-max", ... "f-vhf-max" of "Freq. Limits".
std::vector<SettingKey> BandLimitKeys();

}  // namespace zelt
