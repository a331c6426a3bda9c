// The gallery's page of the screens around imports and base files: the class and group changes
// after an import, the timetable import's correspondence of teachers, the hosting files, the mail to the support service, the new base's source
// frame, the base information and counters windows and the file search.
#pragma once

#include "program/ihm/GalerieControles.h"

namespace qv {

void PagePeripherie(const TEcrireImage& AEcrire);

}  // namespace qv
