// The selection of the teachers' absence statistics: the subjects and the teachers they cover.
// The process holds one selection, reset after every base load.
#pragma once

#include "core/base/EnsembleCardinal.h"

namespace qv {

class TBaseXiDor;

struct TypeCriteresSelectionStatAbsProf {
  TypeEnsembleCardinal TabMatieres;     // subject numbers
  TypeEnsembleCardinal TabProfesseurs;  // teacher numbers
};

// The process's selection (freed with the program).
extern TypeCriteresSelectionStatAbsProf CriteresSelectionStatAbsProf;

// Both sets emptied, their storage released.
void ViderCriteresSelectionStatAbsProf(TypeCriteresSelectionStatAbsProf& ACriteres);
// Emptied, then every subject of ABase but the subjects table's default subject, and every
// teacher but the first of the two built-in teachers (the empty teacher); nothing more without a
// base.
void InitialiserCriteresSelectionStatAbsProf(TypeCriteresSelectionStatAbsProf& ACriteres, TBaseXiDor* ABase);
// The same over the current school base.
void InitialiserCriteresSelectionStatAbsProf(TypeCriteresSelectionStatAbsProf& ACriteres);

}  // namespace qv
