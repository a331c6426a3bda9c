// TypeEnsembleInteger: a set of signed 32-bit values kept in ascending (signed) order without
// duplicates, as a plain value; the signed sibling of TypeEnsembleCardinal, with the same
// storage discipline (shared storage copied before a change in place, growth to 8 then by
// half) and a subset of its operations.
//
// Positions: a negative position counts from the end (-1 is the greatest value).
#pragma once

#include "core/TableauPartage.h"
#include "core/Types.h"

namespace qv {

using TIntegerDynArray = std::vector<Integer>;

class TypeEnsembleInteger {
 public:
  Integer Count() const noexcept { return FCount; }
  Integer Capacite() const noexcept { return FItems.Longueur(); }

  // No value, the storage kept.
  void Initialiser() noexcept { FCount = 0; }
  // Inserts the value at its place; false when already present.
  Boolean Ajouter(Integer AValeur);
  void AjouterTableau(TTableauOuvert<Integer> AValeurs);
  // The distinct values, sorted, in a storage sized to the number of values given.
  void Affecter(TTableauOuvert<Integer> AValeurs);
  Boolean Retirer(Integer AValeur);
  // Removes and returns the value at APosition; ERangeError outside the set.
  Integer Extraire(Integer APosition);
  Boolean Contient(Integer AValeur) const;
  // True with the value's position, or false with the position where it would be inserted.
  Boolean Chercher(Integer AValeur, Integer& APosition) const;
  // ERangeError outside the set.
  Integer GetElement(Integer APosition) const;
  TIntegerDynArray GetTableau() const;

 private:
  Integer FCount = 0;
  TTableauPartage<Integer> FItems;
};

}  // namespace qv
