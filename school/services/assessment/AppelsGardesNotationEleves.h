// The server's own calls of the students' bonuses' and period mentions' services of the current
// base (web data entry, the cleaning of a base for a new year), each answering whether it went
// through (school/services/core/AppelsServicesGardes.h: one nested level, rolled back when
// anything is raised). A creation makes the new record the current one of its table; the
// "Courante" forms act on the current bonus of the students' bonuses' table.
#pragma once

#include "core/base/Types.h"

namespace qv {

bool CreerRelationEleveService(Cardinal ANumeroEleve, Cardinal ANumeroRelationPeriodeNotationService, Word ABonus);
bool ModifierRelationEleveServiceBonus(Cardinal ANumeroRelationEleveService, Word ABonus);
bool ModifierRelationEleveServiceCouranteBonus(Word ABonus);
bool SupprimerRelationEleveService(Cardinal ANumeroRelationEleveService);
bool SupprimerRelationEleveServiceCourante();
bool SupprimerRelationEleveServiceTableau(const TCardinalDynArray& ATableauRelationsEleveService);
bool CreerRelationPeriodeNotationEleve(Cardinal ANumeroEleve, Cardinal ANumeroPeriodeNotation, Cardinal ANumeroMention);
bool SupprimerRelationPeriodeNotationEleve(Cardinal ANumeroRelationPeriodeNotationEleve);

}  // namespace qv
