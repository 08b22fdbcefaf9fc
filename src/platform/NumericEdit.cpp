/*
 * A line edit that keeps a last accepted value beside its text. setValue writes the value rounded
 * to the decimals, value() parses the text and falls back to the stored value, and validate()
 * stores an entry only when it parses and is in range.
 */
#include "platform/NumericEdit.h"

#include "common/NumberParse.h"
#include "common/NumberText.h"
#include "platform/QtText.h"

namespace zelt::platform {

NumericEdit::NumericEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void NumericEdit::setDecimals(int decimals) {
    decimals_ = decimals;
    // The stored value is rewritten so that the text shows the new number of decimals.
    setValue(value_);
}

void NumericEdit::setRange(double minValue, double maxValue) {
    min_ = minValue;
    max_ = maxValue;
}

std::optional<double> NumericEdit::parsed() const {
    const std::string entry = ToStd(text());
    return decimalComma_ ? ParseDoubleAnySeparator(entry) : ParseDouble(entry);
}

double NumericEdit::value() const {
    return parsed().value_or(value_);
}

void NumericEdit::setValue(double value) {
    value_ = value;
    setText(ToQ(FixedText(value, decimals_)));
}

bool NumericEdit::validate() {
    const std::optional<double> entry = parsed();
    // Equal bounds mean no range check. Both start at 0, so any number passes until setRange sets
    // two different bounds.
    bool inRange = entry && (min_ == max_ || (*entry >= min_ && *entry <= max_));
    if (!inRange) {
        emit invalidEntry();
        return false;
    }
    value_ = *entry;
    // Whoever reads the text after this finds the decimal point it expects.
    if (decimalComma_ && text().contains(',')) setText(text().replace(',', '.'));
    return true;
}

}  // namespace zelt::platform
