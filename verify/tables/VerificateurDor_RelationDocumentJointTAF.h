// The verifier of the table TXiRelationDocumentJointTAF: its references' correctors only (NumeroDocumentJoint deleting, NumeroElementCDT deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationDocumentJointTAF)

}  // namespace qv
