// A numeric edit field with a number of decimals and a permitted range. An entry that is not
// a number or lies outside the range is reported through invalidEntry.
#pragma once

#include <QLineEdit>
#include <optional>

namespace zelt::platform {

class NumericEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit NumericEdit(QWidget* parent = nullptr);

    int Decimals() const { return decimals_; }
    void setDecimals(int decimals);
    double MinValue() const { return min_; }
    double MaxValue() const { return max_; }
    void setRange(double minValue, double maxValue);
    // Whether a ',' may stand for the decimal point in an entry (off at first); validate()
    // then writes an accepted entry's commas as points.
    void setDecimalComma(bool accepted) { decimalComma_ = accepted; }

    double value() const;
    void setValue(double value);
    // True when the text is a number within the range; otherwise emits invalidEntry.
    bool validate();

  signals:
    void invalidEntry();

  private:
    std::optional<double> parsed() const;

    bool decimalComma_ = false;
    int decimals_ = 0;
    double min_ = 0;
    double max_ = 0;
    double value_ = 0;
};

}  // namespace zelt::platform
