// Whether the connection whose call is running may act for a teacher: the teacher himself
// (logged in by his own login), a user of the users base (for any teacher), or the server's own
// code (no calling connection). Anyone else is refused "Droits insuffisants" before anything is
// read or written. Every operation that names the teacher it works for asks it.
#pragma once

#include "core/base/Types.h"

namespace qv {

class TBaseXi;

// ANumeroProfesseur is the teacher's article number in ABase's teachers.
void VerifierAgitPourProfesseur(TBaseXi* ABase, Cardinal ANumeroProfesseur);

}  // namespace qv
