// The server's own calls of the national subjects' service of the current base (the base's
// verification, the national import), each answering whether it went through
// (school/services/core/AppelsServicesGardes.h: one nested level, rolled back when anything is
// raised). The creation makes the new subject the current one of its table.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_MatiereGEP.enregistrement.h"

namespace qv {

bool CreerSurModeleMatiereGEP(const TypeMatiereGEP& AMatiereGEP);
bool SupprimerMatiereGEP(Cardinal ANumeroMatiereGEP, bool ADeleteRelationGEP);
bool ModifierMatriculeMatiereGEP(Cardinal ANumeroMatiereGEP, const String& AMatricule);
bool ModifierCodeMatiereGEP(Cardinal ANumeroMatiereGEP, const String& ACode);
bool ModifierLibelleMatiereGEP(Cardinal ANumeroMatiereGEP, const String& ALibelle);
bool ModifierLibelleLongMatiereGEP(Cardinal ANumeroMatiereGEP, const String& ALibelleLong);

}  // namespace qv
