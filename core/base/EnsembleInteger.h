// TypeEnsembleInteger: a set of signed 32-bit values kept in ascending (signed) order without
// duplicates, as a plain value; the signed sibling of TypeEnsembleCardinal. It is the sorted
// set TEnsembleTrie (EnsembleTrie.h) over Integer, of which it shows a subset of operations.
//
// Positions: a negative position counts from the end (-1 is the greatest value).
#pragma once

#include "core/base/EnsembleTrie.h"

namespace qv {

using TIntegerDynArray = std::vector<Integer>;

extern template class TEnsembleTrie<Integer>;

class TypeEnsembleInteger : private TEnsembleTrie<Integer> {
  using TEnsemble = TEnsembleTrie<Integer>;

 public:
  using TEnsemble::Capacite;
  using TEnsemble::Count;

  // No value, the storage kept.
  using TEnsemble::Initialiser;
  // Inserts the value at its place; false when already present.
  using TEnsemble::Ajouter;
  using TEnsemble::AjouterTableau;
  // The distinct values, sorted, in a storage sized to the number of values given.
  using TEnsemble::Affecter;
  using TEnsemble::Retirer;
  // Removes and returns the value at APosition; ERangeError outside the set.
  using TEnsemble::Extraire;
  using TEnsemble::Contient;
  // True with the value's position, or false with the position where it would be inserted.
  using TEnsemble::Chercher;
  // ERangeError outside the set.
  using TEnsemble::GetElement;
  using TEnsemble::GetTableau;
};

}  // namespace qv
