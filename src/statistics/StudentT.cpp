#include "statistics/StudentT.h"

#include <array>
#include <stdexcept>

#include "common/Errors.h"

namespace zelt {

namespace {

// Three decimals as in the printed tables; the last row holds the normal quantiles.
constexpr std::array<StudentTValues, StudentTRowCount + 1> kStudentTTable = {{
    {0, 0},            // unused
    {12.706, 63.657},  // 1: df 1
    {4.303, 9.925},    // 2: df 2
    {3.182, 5.841},    // 3: df 3
    {2.776, 4.604},    // 4: df 4
    {2.571, 4.032},    // 5: df 5
    {2.447, 3.707},    // 6: df 6
    {2.365, 3.499},    // 7: df 7
    {2.306, 3.355},    // 8: df 8
    {2.262, 3.250},    // 9: df 9
    {2.228, 3.169},    // 10: df 10
    {2.201, 3.106},    // 11: df 11
    {2.179, 3.055},    // 12: df 12
    {2.160, 3.012},    // 13: df 13
    {2.145, 2.977},    // 14: df 14
    {2.131, 2.947},    // 15: df 15
    {2.120, 2.921},    // 16: df 16
    {2.110, 2.898},    // 17: df 17
    {2.101, 2.878},    // 18: df 18
    {2.093, 2.861},    // 19: df 19
    {2.086, 2.845},    // 20: df 20
    {2.080, 2.831},    // 21: df 21
    {2.074, 2.819},    // 22: df 22
    {2.069, 2.807},    // 23: df 23
    {2.064, 2.797},    // 24: df 24
    {2.060, 2.787},    // 25: df 25
    {2.056, 2.779},    // 26: df 26
    {2.052, 2.771},    // 27: df 27
    {2.048, 2.763},    // 28: df 28
    {2.045, 2.756},    // 29: df 29
    {2.042, 2.750},    // 30: df 30
    {2.040, 2.744},    // 31: df 31
    {2.037, 2.738},    // 32: df 32
    {2.035, 2.733},    // 33: df 33
    {2.032, 2.728},    // 34: df 34
    {2.030, 2.724},    // 35: df 35
    {2.028, 2.719},    // 36: df 36
    {2.026, 2.715},    // 37: df 37
    {2.024, 2.712},    // 38: df 38
    {2.023, 2.708},    // 39: df 39
    {2.021, 2.704},    // 40: df 40
    {2.018, 2.698},    // 41: df 42
    {2.015, 2.692},    // 42: df 44
    {2.013, 2.687},    // 43: df 46
    {2.011, 2.682},    // 44: df 48
    {2.009, 2.678},    // 45: df 50
    {2.007, 2.674},    // 46: df 52
    {2.005, 2.670},    // 47: df 54
    {2.003, 2.667},    // 48: df 56
    {2.002, 2.663},    // 49: df 58
    {2.000, 2.660},    // 50: df 60
    {1.999, 2.657},    // 51: df 62
    {1.998, 2.655},    // 52: df 64
    {1.997, 2.652},    // 53: df 66
    {1.995, 2.650},    // 54: df 68
    {1.994, 2.648},    // 55: df 70
    {1.993, 2.646},    // 56: df 72
    {1.993, 2.644},    // 57: df 74
    {1.992, 2.642},    // 58: df 76
    {1.991, 2.640},    // 59: df 78
    {1.990, 2.639},    // 60: df 80
    {1.987, 2.632},    // 61: df 90
    {1.984, 2.626},    // 62: df 100
    {1.980, 2.617},    // 63: df 120
    {1.977, 2.611},    // 64: df 140
    {1.975, 2.607},    // 65: df 160
    {1.973, 2.603},    // 66: df 180
    {1.972, 2.601},    // 67: df 200
    {1.960, 2.5758},   // 68: large df
}};

}  // namespace

int StudentTRow(int degreesOfFreedom) {
    const int df = degreesOfFreedom;
    if (df < 1) throw std::out_of_range("degrees of freedom below 1");
    if (df <= 40) return df;
    if (df <= 79) return 20 + df / 2;
    if (df <= 89) return 60;
    if (df <= 99) return 61;
    if (df <= 200) return df / 20 + 57;
    return StudentTRowCount;
}

StudentTValues StudentTTableRow(int row) {
    if (row < 1 || row > StudentTRowCount) throw std::out_of_range("t table row outside 1..68");
    return kStudentTTable[row];
}

StudentTValues StudentT(int n) {
    if (n < 2) throw EInvalidOp();
    return kStudentTTable[StudentTRow(n - 1)];
}

}  // namespace zelt
