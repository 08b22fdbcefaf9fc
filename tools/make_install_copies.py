#!/usr/bin/env python3
"""Writes the installation copies of the five settings files into install/.

The copies are the settings a fresh installation starts from: "ZELTSystem.vmz" (the named
settings), "ZELTstan.vmz", "ZELTpres.vmz", "ZELTcust.vmz" (the Standard, Presentation and
Custom display sets) and "ZELTcomm.vmz" (the common set). Each display set and the common set
is 300 integers, one per line; colours are 0x00BBGGRR integers.

Run from the repository root: tools/make_install_copies.py
"""

import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
INSTALL = ROOT / "install"
SLOTS = 300


def colour(rgb):
    """'#RRGGBB' as the 0x00BBGGRR integer a display set stores."""
    r, g, b = int(rgb[1:3], 16), int(rgb[3:5], 16), int(rgb[5:7], 16)
    return (b << 16) | (g << 8) | r


# List indices used by the display sets.
TOP_BOTTOM, BOTTOM_TOP, LEFT_RIGHT, RIGHT_LEFT, FROM_CENTER = 0, 1, 2, 3, 4
SOLID, NO_BRUSH, HORIZONTAL, VERTICAL, DIAGONAL, BACK_DIAGONAL, CROSS, DIAGONAL_CROSS = range(8)


def display_set(p, wide):
    """One display set from the palette `p`; `wide` makes every plot line two pixels wide."""
    s = [0] * SLOTS
    w = 1 if wide else 0

    # Time diagrams of the main window.
    s[0] = p["line"]          # parameter line
    s[1] = p["panel"]         # chart panel, gradient end
    s[2] = p["back"]          # plot back
    s[3] = p["grid"]
    s[4] = p["axis"]
    s[5] = p["title"]         # chart title font
    s[6] = p["marker1"]
    s[7] = p["marker2"]
    s[8] = p["cursor"]
    s[9] = 0                  # back wall drawn
    s[10] = 1                 # panel gradient shown
    s[17] = p["segment"]      # time-segment bars
    s[45] = TOP_BOTTOM
    s[46] = w                 # wider pen
    s[47] = p["gradient"]     # gradient start

    # Summary statistics table.
    s[19] = p["table"]
    s[20] = p["table_head"]
    s[21] = p["title"]
    s[22] = p["table_text"]

    # Segmented statistics.
    s[33] = 0                 # mean + SD
    s[34] = 1                 # mean
    s[35] = 1                 # tachogram
    s[36] = 1                 # segment marks
    s[37] = 1                 # grid
    s[38] = w
    s[39] = 0
    s[40] = 1
    s[101] = p["back"]
    s[102] = p["panel"]
    s[103] = p["gradient"]
    s[104] = TOP_BOTTOM
    s[105] = p["mean"]
    s[106] = p["band_lf"]
    s[107] = p["band_hf"]
    s[108] = p["source"]
    s[109] = p["segment"]
    s[110] = p["marker1"]     # circle around the nearest segment
    s[111] = p["axis"]
    s[112] = p["axis"]
    s[113] = p["title"]
    s[115] = p["sd"]

    # Trend.
    s[116] = p["back"]
    s[117] = p["panel"]
    s[118] = p["gradient"]
    s[119] = p["mean"]        # whole-record line
    s[120] = p["sd"]          # segment lines
    s[121] = p["source"]      # tachogram
    s[122] = p["segment"]
    s[123] = p["marker1"]     # selected segment
    s[124] = p["grid"]
    s[125] = p["axis"]
    s[126] = p["title"]
    s[127] = TOP_BOTTOM
    s[128] = 0
    s[129] = 1
    s[130] = w
    s[139] = p["marker2"]     # line of the zoomed range

    # Histogram.
    s[146] = p["back"]
    s[147] = p["panel"]
    s[148] = p["gradient"]
    s[149] = p["bars"]
    s[150] = p["line"]
    s[151] = p["mean"]        # Gauss curve
    s[152] = colour("#FFFFE1")  # background of the statistics marks, under their black text
    s[153] = p["cursor"]
    s[154] = p["grid"]
    s[155] = p["axis"]
    s[156] = p["title"]
    s[157] = TOP_BOTTOM
    s[158] = 0
    s[159] = 1
    s[160] = w
    s[161] = 0                # plain bars
    s[162] = 1                # step line as stairs
    s[163] = w
    s[164] = SOLID
    s[169] = 1                # bars shown

    # Poincare plot.
    s[50] = p["back"]
    s[51] = p["panel"]
    s[52] = p["gradient"]
    s[53] = p["points"]
    s[54] = p["axis"]         # identity and cross lines
    s[55] = p["cursor"]
    s[56] = p["grid"]
    s[57] = p["axis"]
    s[58] = TOP_BOTTOM
    s[59] = 0
    s[60] = 1
    s[61] = w
    s[63] = p["point_border"]
    s[64] = p["band_lf"]      # SD1
    s[65] = p["band_hf"]      # SD2
    s[66] = w
    s[67] = p["marker1"]      # ellipse
    s[68] = w

    # Spectra: band colours ULF, VLF, LF, HF, VHF and their brushes.
    bands = [p["band_ulf"], p["band_vlf"], p["band_lf"], p["band_hf"], p["band_vhf"]]
    for slot, value in zip([14, 87, 88, 89, 15], bands):      # FFT
        s[slot] = value
    for slot, value in zip([16, 199, 200, 201, 18], bands):   # autoregressive
        s[slot] = value
    for slot in [30, 170, 171, 172, 24, 41, 212, 213, 214, 29]:
        s[slot] = SOLID

    # FFT spectrum.
    s[77] = p["line"]
    s[78] = p["panel"]
    s[79] = p["back"]
    s[80] = p["grid"]
    s[81] = p["axis"]
    s[82] = p["title"]
    s[83] = p["cursor"]
    s[85] = p["gradient"]
    s[86] = p["bars"]
    s[91] = p["axis"]         # chart foot
    s[92] = 0
    s[93] = 1
    s[94] = w
    s[95] = TOP_BOTTOM
    s[96] = p["marker1"]      # smoothed curve
    s[97] = w

    # Autoregressive spectrum.
    s[197] = p["line"]
    s[198] = p["axis"]        # chart foot
    s[202] = p["cursor"]
    s[203] = p["grid"]
    s[204] = p["axis"]
    s[205] = p["title"]
    s[206] = p["back"]
    s[207] = p["panel"]
    s[208] = p["gradient"]
    s[209] = 0
    s[210] = 1
    s[211] = w
    s[215] = TOP_BOTTOM

    # Data-editor page (edited, read by no window): the colours of the statistics table.
    editor = [p["table_text"], p["table"], p["table_head"], p["grid"], p["title"], p["marker1"],
              p["marker2"], p["line"]]
    for i, value in enumerate(editor + editor):
        s[219 + i] = value
    return s


STANDARD = {k: colour(v) for k, v in dict(
    line="#1F4E79", panel="#E9EEF4", back="#FFFFFF", grid="#D3DAE3", axis="#3B4A5A",
    title="#1F3A5F", marker1="#C0392B", marker2="#2E7D32", cursor="#7B3F99",
    segment="#9AA9BA", gradient="#FFFFFF", table="#FFFFFF", table_head="#E3EAF2",
    table_text="#1B1B1B", mean="#1F4E79", sd="#8E5BA8", source="#7F93AA", bars="#8DB3D9",
    points="#3C78B4", point_border="#1F4E79",
    band_ulf="#D9D9D9", band_vlf="#C6DBEF", band_lf="#FDD0A2", band_hf="#C7E9C0",
    band_vhf="#E5D8EE").items()}

PRESENTATION = {k: colour(v) for k, v in dict(
    line="#FFD400", panel="#0B1F3A", back="#000000", grid="#3A4A5C", axis="#FFFFFF",
    title="#FFFFFF", marker1="#FF4D4D", marker2="#4DFF4D", cursor="#00E5FF",
    segment="#8FA3B8", gradient="#000000", table="#000000", table_head="#1C3252",
    table_text="#FFFFFF", mean="#FFD400", sd="#FF8C1A", source="#9CC3FF", bars="#3D8BFF",
    points="#FFD400", point_border="#FFFFFF",
    band_ulf="#7F7F7F", band_vlf="#2F7FD0", band_lf="#F07A1A", band_hf="#2FB34A",
    band_vhf="#9B6BD3").items()}


def common_set():
    s = [0] * SLOTS
    s[0] = 0          # time segments hidden on the time diagrams
    s[4] = 300        # time-segment length, s
    s[6] = 2          # decimals of SDANN, SDNN index, SDASD
    s[8] = 1          # segmented statistics: mean +/- SD shown
    s[44] = 0         # segmented statistics: SD hidden
    # FFT window.
    s[9], s[10] = 0, 50      # frequency axis 0 .. 0.5 Hz, times 100
    s[13] = 3                # power spectrum
    s[14] = 1                # Hanning window
    s[15] = 1                # linear
    s[16] = 1                # absolute log type
    s[17] = 1                # mean removed
    s[18] = 0                # log span
    s[19], s[20] = 0, 1      # line, no bars
    s[21] = 1                # band areas shown (both spectra)
    s[37] = 1                # spectrum grid (both spectra)
    s[41] = 0                # no smoothed curve
    s[42] = 10               # smoothing half-width
    s[43] = 0                # bands from the spectrum itself
    s[45] = 1                # band tables shown
    s[86] = 1                # export filter
    s[87] = 0                # absolute units
    # Trend window.
    s[47], s[48], s[49], s[50], s[51], s[52] = 1, 0, 1, 0, 1, 1
    # Histogram window: line, Gauss, statistics, grid, bar width.
    s[53], s[54], s[55], s[56], s[57], s[59] = 0, 1, 1, 1, 0, 100
    # Autoregressive window.
    s[60] = 0                # absolute units
    s[70] = 4000             # n.u. reference from 0.04 Hz, times 100000
    s[71] = 1                # value axes automatic
    s[77] = 0                # frequency axis fixed ...
    s[78], s[79] = 0, 50     # ... to 0 .. 0.5 Hz, times 100
    s[80] = 16               # model order
    s[81] = 1                # band tables shown
    s[85] = 1                # export filter
    # Time diagrams.
    s[84] = 1                # grid
    s[101] = 0               # time axis in seconds
    # Poincare plot: point size, points, identity lines, grid, horizontal cursor line, SD, ellipse.
    s[90], s[91], s[92], s[93], s[94], s[96], s[97], s[98] = 6, 1, 1, 1, 0, 1, 1, 1
    return s


FORMAT1 = ["RR", "HR", "SP", "MP", "DP", "PP", "SV", "CO", "ET", "PR", "AI", "AC", "NE", "PI"]
FORMAT2 = ["RR", "HR", "SV", "CO", "ETR", "PEP", "LVE", "HI", "SVR", "LVW", "AIC", "VI", "PT", "PW"]
NIC_SCALE_KEYS = ["RRmin", "RRmax", "HRmin", "HRmax", "SVmin", "SVmax", "COmin", "COmax",
                  "ETRmin", "ETRmax", "PEPmin", "PEPmax", "LVEmin", "LVEImax", "HImin", "HImax",
                  "SVRmin", "SVRmax", "LCWmin", "LCWmax", "AICMin", "AICMax", "VImin", "VImax",
                  "PTmin", "PTmax", "PWVmin", "PWVmax"]
NIC_HIST_KEYS = ["RRbin", "HRbin", "SVbin", "CObin", "ETRbin", "PEPbin", "LVEbin", "HIbin",
                 "SVRbin", "LVWbin", "AICbin", "VIbin", "PTbin", "PWbin"]

# Per parameter, in slot order: axis range, histogram class width, and the largest power
# spectral density expected (units^2/Hz) for the spectrum axes.
FORMAT1_RANGES = [
    ((400, 1400), 20, 40000),    # RR interval, ms
    ((40, 140), 2, 60),          # heart rate, bpm
    ((60, 200), 2, 60),          # systolic pressure, mmHg
    ((40, 160), 2, 40),          # mean pressure
    ((30, 130), 2, 30),          # diastolic pressure
    ((10, 100), 2, 30),          # pulse pressure
    ((20, 150), 2, 60),          # stroke volume, ml
    ((1, 12), 0.2, 0.6),         # cardiac output, lpm
    ((150, 450), 5, 300),        # ejection time, ms
    ((0.2, 3), 0.05, 0.05),      # peripheral resistance, MU
    ((10, 150), 2, 60),          # aortic impedance, mMU
    ((0.5, 4), 0.05, 0.05),      # arterial compliance, MU
    ((100, 1000), 10, 30000),    # non-ejection time, ms
    ((0, 200), 5, 60),           # pulse impact, mmHg
]
FORMAT2_RANGES = [
    ((400, 1400), 20, 40000),    # RR interval, ms
    ((40, 140), 2, 60),          # heart rate, bpm
    ((20, 150), 2, 60),          # stroke volume, ml
    ((1, 12), 0.2, 0.6),         # cardiac output, lpm
    ((20, 60), 1, 10),           # ejection time ratio, %
    ((50, 200), 5, 300),         # pre-ejection period, ms
    ((150, 450), 5, 300),        # LV ejection time, ms
    ((0, 30), 0.5, 5),           # Heather index
    ((500, 2500), 50, 50000),    # systemic vascular resistance
    ((2, 12), 0.2, 1),           # left cardiac work, kg*m
    ((20, 200), 5, 200),         # acceleration index
    ((20, 100), 2, 60),          # velocity index
    ((50, 300), 5, 300),         # propagation time, ms
    ((2, 15), 0.2, 1),           # pulse wave velocity, m/s
]


def number(x):
    text = repr(float(x))
    return text[:-2] if text.endswith(".0") else text


def system_file():
    lines = ["[settings]", "savesett.=0", "", "[System]",
             "Data directory=", "Results directory=", "default format=1", "screen=1",
             "Report format=0", "auto=1", "channel1=1", "channel2=3", "resolution=0.01", "",
             "[Statistics]", "decimals1=1", "decimals2=3", "",
             "[Finometer Format]", "file extension=OUT"]
    for name, column in [("RRI", 6), ("HR", 5), ("SP", 2), ("MP", 4), ("DP", 3), ("SV", 7),
                         ("CO", 8), ("ET", 9), ("PR", 10), ("AI", 11), ("AC", 12)]:
        lines.append(f"{name} column={column}")
    lines += ["offset=5", "", "[Niccomo Format]", "file extension=TXT", "offset=2", ""]

    lines.append("[Freq. Limits]")
    bands = [("ulf", 0, 0.0033, 0), ("vlf", 0.0033, 0.04, 1), ("lf", 0.04, 0.15, 1),
             ("hf", 0.15, 0.4, 1), ("vhf", 0.4, 1.0, 0)]
    for name, low, high, _ in bands:
        lines += [f"f-{name}-min={number(low)}", f"f-{name}-max={number(high)}"]
    for name, _, _, enabled in bands:
        lines.append(f"{name}-enable={enabled}")
    lines.append("")

    lines.append("[FP Scale]")
    for abbrev, ((low, high), _, _) in zip(FORMAT1, FORMAT1_RANGES):
        lines += [f"{abbrev}min={number(low)}", f"{abbrev}max={number(high)}"]
    lines += ["", "[NIC Scale]"]
    for k, ((low, high), _, _) in enumerate(FORMAT2_RANGES):
        lines += [f"{NIC_SCALE_KEYS[2 * k]}={number(low)}", f"{NIC_SCALE_KEYS[2 * k + 1]}={number(high)}"]
    lines += ["", "[FP Histogram]"]
    for abbrev, (_, width, _) in zip(FORMAT1, FORMAT1_RANGES):
        lines.append(f"{abbrev}bin={number(width)}")
    lines += ["", "[NIC Histogram]"]
    for key, (_, width, _) in zip(NIC_HIST_KEYS, FORMAT2_RANGES):
        lines.append(f"{key}={number(width)}")
    lines.append("")

    for section, abbrevs, ranges in [("FP AR", FORMAT1, FORMAT1_RANGES),
                                     ("NIC AR", FORMAT2, FORMAT2_RANGES)]:
        lines.append(f"[{section}]")
        lines += [f"ARcorindex{slot}=1" for slot in range(1, 15)]
        for abbrev, (_, _, psd) in zip(abbrevs, ranges):
            lines += [f"ar{abbrev}min=0", f"ar{abbrev}max={number(psd)}"]
        for abbrev in abbrevs:
            lines += [f"nuar{abbrev}min=0", f"nuar{abbrev}max=1000"]
        lines.append("")

    lines += ["[FFT]", "X autoscale=0", "YAS autoscale=1", "YRS autoscale=1", "YPS autoscale=1", ""]

    for section, ranges in [("FP FFT", FORMAT1_RANGES), ("NIC FFT", FORMAT2_RANGES)]:
        lines.append(f"[{section}]")
        lines += [f"FFTcorindex{slot}=1" for slot in range(1, 15)]
        for letter in "ARP":
            for prefix in ("FFT", "nuFFT"):
                for abbrev, (_, _, psd) in zip(FORMAT1, ranges):
                    if prefix == "nuFFT":
                        high = 1000 if letter == "P" else 100
                    else:
                        high = psd if letter == "P" else round(psd ** 0.5, 3)
                    lines += [f"{prefix}{abbrev}min{letter}=0",
                              f"{prefix}{abbrev}max{letter}={number(high)}"]
        lines.append("")
    return "\n".join(lines)


def integer_file(values):
    assert len(values) == SLOTS
    return "".join(f"{v}\n" for v in values)


def main():
    INSTALL.mkdir(exist_ok=True)
    standard = display_set(STANDARD, wide=False)
    (INSTALL / "ZELTSystem.vmz").write_text(system_file(), newline="\n")
    (INSTALL / "ZELTstan.vmz").write_text(integer_file(standard), newline="\n")
    (INSTALL / "ZELTpres.vmz").write_text(integer_file(display_set(PRESENTATION, wide=True)),
                                          newline="\n")
    (INSTALL / "ZELTcust.vmz").write_text(integer_file(standard), newline="\n")
    (INSTALL / "ZELTcomm.vmz").write_text(integer_file(common_set()), newline="\n")


if __name__ == "__main__":
    main()
