// The verifier of the table TXiNoteExamen: its references' correctors only (the student and the meta-subject deleting, the grading period cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(NoteExamen)

}  // namespace qv
