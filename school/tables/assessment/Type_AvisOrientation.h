// The class council's opinion on a student's orientation entry, with its long and short labels
// (translated at run time). Named apart from the record of the opinion labels' table
// (TypeAvisOrientation, TableDor_AvisOrientation.schema).
#pragma once

#include "core/base/Types.h"
#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeAvisOrientationConseil, AVO_Aucun, AVO_Favorable, AVO_Reserve, AVO_Defavorable, AVO_TresFavorable)

// "Avis non rempli", "Avis favorable"...; "" for a value outside the enumeration.
String LibelleAvisOrientation(TypeAvisOrientationConseil AAvis);
// "", "Fav", "Rés", "Déf", "t.fav"; "" for a value outside the enumeration.
String LibelleCourtAvisOrientation(TypeAvisOrientationConseil AAvis);

}  // namespace qv
