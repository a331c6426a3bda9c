// The guarded calls of the generic appraisals' and generic families' services of the current
// base, shared by the web data entry of appraisals and the import of ready-made appraisal texts
// (school/services/core/AppelsServicesGardes.h: one nested level each, rolled back when anything
// is raised). Each answers whether the service accepted; a creation then makes the new record the
// current article of its table and answers whether that went through too.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.enregistrement.h"

namespace qv {

bool CreerAppreciationGeneriqueImport(Cardinal ANumeroFamilleGenerique, const String& ALibelle, Cardinal ANumeroProfesseur);
bool SupprimerAppreciationGeneriqueImport(Cardinal ANumeroAppreciationGenerique, Boolean AForcerSiParDefaut);
bool CreerFamilleGeneriqueSurModeleImport(const TypeFamilleGenerique& AFamilleGenerique);
bool CreerFamilleGeneriqueImport(TypeGenreFamilleGenerique AGenre, const String& ALibelle, Cardinal ANumeroProfesseur);
bool ModifierLibelleFamilleGeneriqueImport(Cardinal ANumeroFamilleGenerique, const String& ALibelle);
bool SupprimerFamilleGeneriqueImport(Cardinal ANumeroFamilleGenerique);

}  // namespace qv
