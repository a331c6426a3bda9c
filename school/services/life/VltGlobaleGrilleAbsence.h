// The memo of absences laid on the week grid: for each week of the year (1 to 52) one element
// per place of the week (places per day x 7), each the absences on that place and their reason
// (-1: none). Each school base has its own memo, kept by its number: initialising or freeing one
// base's grids leaves the others'.
//
//   InitialiserGrillesAbsences(GetNombreSemaines());   // the current base's, emptied
//   GrillesAbsences()[S - 1][PlaceSemaine].TableauAbsences.Ajouter(N);
#pragma once

#include <vector>

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"

namespace qv {

struct TypeMemoAbsence {
  TypeEnsembleCardinal TableauAbsences;
  Integer MotifAbsence = -1;
};
using TypeAbsenceSurGrille = std::vector<TypeMemoAbsence>;

// The most weeks a memo holds.
constexpr Integer cNombreMaxSemainesGrillesAbsences = 52;

// The current base's grids: ANombreSemaines empty week grids, the others freed. More than 52
// weeks (or fewer than 0) is refused: false, the memo left as it was. False without base.
bool InitialiserGrillesAbsences(Integer ANombreSemaines);
// The grids of the base of that number freed; the other bases' left.
void LibererGrillesAbsences(Cardinal ANumeroBase);
// LibererGrillesAbsences installed as what a client/server base's unloading resets (its own
// number given); RetirerLiberationGrillesAbsences withdraws it.
void InstallerLiberationGrillesAbsences();
void RetirerLiberationGrillesAbsences();
// The current base's grids, week 1 first; empty without base or before initialisation.
std::vector<TypeAbsenceSurGrille>& GrillesAbsences();
// Whether the grid marks free the half-day of a place of the week (afternoon from the grid's
// afternoon place); false without base or grid.
bool EstDemiJourneeLibreDePlace(Cardinal APlace);

}  // namespace qv
