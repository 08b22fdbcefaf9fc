// The version shown by the program: its own, from the build, unless the registry records a
// larger one.
#pragma once

#include <string>

namespace zelt {

// The build's version ("2.2.0.0") without its last part ("2.2.0").
std::string ProgramVersion();

// Both texts with every "." removed are read as integers and compared as unsigned 16-bit
// values; the registry's text is returned when its value is the larger, else the program's.
// A text that is not a whole number after removing the dots keeps the program's version.
std::string ChooseVersion(const std::string& programVersion, const std::string& registryVersion);

// "Ver. " followed by the version, cut to 20 characters.
std::string MakeVersionText(const std::string& version);

}  // namespace zelt
