// The frequency-band limits read at start: they pass the band-limit dialog's checks, or the
// band limits and the n.u. limit are replaced, as a whole, by those of the installation
// copies. Which bands are enabled stays as stored.
#pragma once

#include <functional>

#include "model/BandLimitCheck.h"

namespace zelt {

class IniFile;
struct Variable;

// The band limits `system` holds (keys of "ZELTSystem.cfg") with the n.u. limit of the common
// set `common`.
BandLimitEntry BandLimitsOf(const IniFile& system, const DisplaySet& common);

// The band limits of the installation copy of "ZELTSystem.cfg" with the n.u. limit of the
// copy of "ZELTcomm.cfg". Throws EInOutError when a copy cannot be had.
BandLimitEntry InstallCopyBandLimits();

// Keeps the band limits `ini` gave `v` and the n.u. limit of v.CommonSet when every limit
// `ini` holds is a number and the set passes CheckBandLimits; otherwise replaces the limits and
// the n.u. limit by those of `fallback()`, which is asked only then. A set without an enabled
// band is no reason: the boxes stay as stored, and nothing else is checked then. Throws
// EInOutError when the fallback's limits fail too.
void KeepBandLimitsValid(const IniFile& ini, Variable& v,
                         const std::function<BandLimitEntry()>& fallback);

}  // namespace zelt
