// The verifier of the table TXiDocumentJoint: its references' correctors only (LienExterne.NumeroFichierExterne deleting, NumeroProfesseur deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(DocumentJoint)

}  // namespace qv
