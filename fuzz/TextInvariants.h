// What every text the analyses write must satisfy: no "nan" or "inf" word in any case, as a
// number formatted from a NaN or an infinity would show. A violation stops the run as a crash
// so that libFuzzer keeps the input.
#pragma once

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/AnalysisReportTexts.h"

namespace zelt::fuzz {

inline bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

inline bool SameLetters(std::string_view word, std::string_view lower) {
    if (word.size() != lower.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(word[k])) != lower[k]) return false;
    return true;
}

// True when `text` holds the word nan, inf or infinity (letters in any case, bounded by
// characters that are not letters or digits).
inline bool HasNonFiniteWord(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsWordChar(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsWordChar(text[end])) ++end;
        const std::string_view word = text.substr(i, end - i);
        if (SameLetters(word, "nan") || SameLetters(word, "inf") || SameLetters(word, "infinity"))
            return true;
        i = end;
    }
    return false;
}

// Aborts, naming the text, when it holds a non-finite word.
inline void RequireFiniteText(std::string_view what, std::string_view text) {
    if (!HasNonFiniteWord(text)) return;
    std::fprintf(stderr, "non-finite number in %.*s:\n%.*s\n", static_cast<int>(what.size()),
                 what.data(), static_cast<int>(text.size()), text.data());
    std::abort();
}

inline void RequireFiniteTexts(std::string_view what, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) RequireFiniteText(what, text);
}

inline void RequireFiniteReport(const AnalysisReportTexts& report) {
    for (const auto& [name, caption] : report.labels) RequireFiniteText(name, caption);
    for (const auto& [name, lines] : report.memos) RequireFiniteTexts(name, lines);
}

}  // namespace zelt::fuzz
