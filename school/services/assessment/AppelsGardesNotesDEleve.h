// The server's own calls of the students' marks' service of the current base (web marks entry,
// the marks' verifier), each answering whether it went through (school/services/core/
// AppelsServicesGardes.h: one nested level, rolled back when anything is raised; the exception
// is not passed on).
#pragma once

#include "core/base/Types.h"

namespace qv {

// IServiceNoteDEleve.Creer; ANumeroCree: the new mark (0 when the call failed).
bool CreerNoteDEleve(Word ANote, Cardinal ANumeroEleve, Cardinal ANumeroDevoir, Cardinal& ANumeroCree, bool AMAJDevoir);
// IServiceNoteDEleve.ModifierValeur.
bool ModifierValeurNoteDEleve(Cardinal ANumeroNoteDEleve, Word ANote, bool AMAJDevoir);
// IServiceNoteDEleve.Supprimer.
bool SupprimerNoteDEleve(Cardinal ANumeroNoteDEleve, bool AAvecMAJDevoir);

}  // namespace qv
