// The school-life subject of the current school base: the subject labelled "Vie Scolaire"
// (trimmed, ignoring case and accents), else one made through the subjects' service. The domain
// helpers (TMatiere) and the web entry's evaluations of staff members share it.
//
//   const Cardinal Matiere = ChercherOuCreerMatiereVieScolaire();   // 0 when it cannot be made
#pragma once

#include "core/base/Types.h"

namespace qv {

class TXiMatiere;

// Among the subjects but the default one, those whose label is its own upper case are at least
// as many as the others (true for an empty table).
bool MajusculesDominantes(const TXiMatiere& AMatieres);
// The first subject at or after "vie scolaire" in the label index whose label equals "Vie
// Scolaire" loosely; 0 when none.
Cardinal ChercherMatiereVieScolaire(const TXiMatiere& AMatieres);
// That subject of the current base, else one made in one nested level of the base: "VIE
// SCOLAIRE" when the labels are mostly upper-case, else "Vie Scolaire", code "VIESCOLAIRE",
// yellow, with its default sub-subjects and constraints, marked extracted; 0 without a base or
// when the service refuses it (nothing then made).
Cardinal ChercherOuCreerMatiereVieScolaire();

}  // namespace qv
