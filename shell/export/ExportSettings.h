// The export options the user chose last, kept between runs in the group
// "Export" of the program's settings.
#pragma once

#include "FigureExport.h"

// The stored options, each brought into the range the options dialog offers
// (a hand-edited or broken value gives the nearest sound one, or the default).
FigureOptions ReadExportOptions();
void WriteExportOptions(const FigureOptions& options);
