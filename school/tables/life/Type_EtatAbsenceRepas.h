// The states of a student's absence from one meal (announced in advance, missed, validated), the
// set of them a meal holds (one byte; empty: not absent), and the sets of both meals of a date,
// lunch first.
#pragma once

#include "core/objets/Enregistrement.h"
#include "core/objets/InfoType.h"
#include "school/tables/parameters/Type_RepasEleve.h"

namespace qv {

QV_ENUMERATION(TypeEtatAbsenceRepas, EAR_Prevue, EAR_Effective, EAR_Validee)
using TypeSetEtatAbsenceRepas = TEnsemble<TypeEtatAbsenceRepas>;
using TypeGenreAbsenceRepas = TTableauIndexe<TypeGenreRepasEleve, TypeSetEtatAbsenceRepas>;
// What a change does to a state of a meal: toggles it, removes it, adds it.
QV_ENUMERATION(TypeGenreActionEtatAbsenceRepas, tGEAR_Change, tGEAR_Enleve, tGEAR_Ajoute)

}  // namespace qv
