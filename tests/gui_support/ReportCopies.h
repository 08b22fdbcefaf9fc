// The chart copies a report makes live only as long as the report: tests check they are gone.
#pragma once

#include <QApplication>
#include <QStringList>

#include "platform/Chart.h"

namespace zelt::testing {

// Series names of every report copy that still exists anywhere in the program.
inline QStringList LiveCopies() {
    QStringList names;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* chart = qobject_cast<platform::Chart*>(widget))
            for (int index = 0; index < chart->seriesCount(); ++index)
                if (chart->series(index).name().endsWith("copy"))
                    names << chart->series(index).name();
    return names;
}

}  // namespace zelt::testing
