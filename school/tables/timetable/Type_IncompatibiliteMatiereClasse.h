// The kinds of constraint between two subjects of a class (or one subject with itself), the
// genres of an imposed succession, and the rule that says which existing kind a new one replaces.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeIncompatibiliteMatiereClasse, MemeDemiJournee, MemeJournee, DeuxJours, SuccessionInterdite,
               MaxHDemiJournee, MaxHJournee, OrdreHebdo, SuccessionImposee, Rien)
QV_ENUMERATION(TypeGenreSuccessionImposee, gsiAucune, gsiDemiJournee, gsiJplus1)

using TypeEnsembleIncompatibilitesMatiereClasse = TEnsemble<TypeIncompatibiliteMatiereClasse>;

// The kinds in which the two subjects play different roles (the first, then the second); the
// pair is unordered in every other kind.
inline const TypeEnsembleIncompatibilitesMatiereClasse IncompatibilitesOrientees{SuccessionInterdite, OrdreHebdo};
// The kinds that carry a number of hours (MaxHeures).
inline const TypeEnsembleIncompatibilitesMatiereClasse IncompatibilitesAvecHeures{MaxHDemiJournee, MaxHJournee};

// Whether a constraint of kind AExistante, already set for the same class and subjects, goes
// when one of kind ANouvelle is set. Not symmetric.
bool IncompatibiliteRemplace(TypeIncompatibiliteMatiereClasse ANouvelle, TypeIncompatibiliteMatiereClasse AExistante);

}  // namespace qv
