// The verifier of the table TXiRelationDossierInfoMedical: its references' correctors only (NumeroDossierMedical deleting, NumeroInfoMedicale deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationDossierInfoMedical)

}  // namespace qv
