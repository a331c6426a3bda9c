// What a council sheet finds for a participant at a place: one finding per value, a cell holding
// a set of them (one byte, bit k for value k). The class-council service takes such a set as the
// constraints to look at.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

// In another council there; that council imposed; obligatory in it; unavailable; a teacher in
// another council or a person unavailable; a hindering lesson; an other-staff member elsewhere.
QV_ENUMERATION(TypeDiagnosticConseil, DConseil, DConseilVerrouille, DConseilObligatoire, DIndisponible, DConseilProf,
               DCoursGenant, DConseilAutre)
using TypeDiagnosticsConseil = TEnsemble<TypeDiagnosticConseil>;

}  // namespace qv
