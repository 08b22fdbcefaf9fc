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
    setValue(value_);
}

void NumericEdit::setRange(double minValue, double maxValue) {
    min_ = minValue;
    max_ = maxValue;
}

double NumericEdit::value() const {
    auto parsed = ParseDouble(ToStd(text()));
    return parsed ? *parsed : value_;
}

void NumericEdit::setValue(double value) {
    value_ = value;
    setText(ToQ(FixedText(value, decimals_)));
}

bool NumericEdit::validate() {
    auto parsed = ParseDouble(ToStd(text()));
    bool inRange = parsed && (min_ == max_ || (*parsed >= min_ && *parsed <= max_));
    if (!inRange) {
        emit invalidEntry();
        return false;
    }
    value_ = *parsed;
    return true;
}

}  // namespace zelt::platform
