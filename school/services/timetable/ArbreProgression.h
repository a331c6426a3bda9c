// What the progressions' services share about a progression's tree: its root folders (rank above
// 0, no parent link) in rank order, its teachers, and the ranks of a list of siblings redone when
// one of them moves to a given rank.
#pragma once

#include <functional>

#include "core/base/Types.h"

namespace qv {

class TBaseXi;

// The root folders of the progression, in the order of its folders' key (progression, rank).
TCardinalDynArray DossiersRacines(TBaseXi* ABase, Cardinal ANumeroProgression);

// The progression's teachers, ascending.
TCardinalDynArray ProfesseursDeProgression(TBaseXi* ABase, Cardinal ANumeroProgression);

// ANumero taken out of ALignee (the siblings in rank order) and put back at rank AOrdre (from 1,
// held within the list), then each sibling given its position + 1 through AFixerOrdre; a list of
// one item gives it rank 1.
void ReordonnerAvecContinuite(TCardinalDynArray ALignee, Cardinal ANumero, Integer AOrdre,
                              const std::function<void(Cardinal, Integer)>& AFixerOrdre);

}  // namespace qv
