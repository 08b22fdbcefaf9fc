/*
 * Works out the version text the program shows. It shortens the build's version and compares it
 * with a version recorded in the registry. VersionNumber reads both texts. ChooseVersion keeps the
 * program's text unless both texts read as numbers and the registry's is larger.
 */
#include "model/Version.h"

#include <cstdint>
#include <optional>

#include "common/NumberParse.h"

namespace zelt {

namespace {

constexpr size_t MaxVersionTextLength = 20;

std::optional<uint16_t> VersionNumber(const std::string& version) {
    std::string digits;
    for (char c : version)
        if (c != '.') digits += c;
    // Blanks are trimmed only after the dots are removed, so blanks at either end pass, but a
    // blank inside the digits fails the digit check below.
    digits = std::string(TrimBlanks(digits));
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    auto value = ParseInteger(digits);
    if (!value) return std::nullopt;
    return static_cast<uint16_t>(*value);
}

}  // namespace

std::string ProgramVersion() {
    std::string full = ZELT_VERSION;
    size_t lastDot = full.rfind('.');
    return lastDot == std::string::npos ? full : full.substr(0, lastDot);
}

std::string ChooseVersion(const std::string& programVersion, const std::string& registryVersion) {
    auto own = VersionNumber(programVersion);
    auto recorded = VersionNumber(registryVersion);
    // Equal values keep the program's text.
    if (own && recorded && *recorded > *own) return registryVersion;
    return programVersion;
}

std::string MakeVersionText(const std::string& version) {
    // "Ver. " takes 5 characters, so only versions of up to 15 characters show whole.
    return ("Ver. " + version).substr(0, MaxVersionTextLength);
}

}  // namespace zelt
