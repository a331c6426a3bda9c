// The external indices of a staging table's articles.
//
// An article keeps its external index (its number less one) for its whole life, while the
// table's fields keep their values at compact internal positions. The manager gives the
// indices, recycles the freed ones, smallest first, and translates between the two: the
// internal position of a live index e is e less the number of freed indices below e. It is
// owned by its table and shared by the table's fields.
#pragma once

#include <memory>

#include "imports/national/kernel/ArraysNoyau.h"

namespace qv {

class TGestionnaireIndicesExternes {
 public:
  // The largest index given: the index 2147483647 means no article.
  static constexpr Integer KIndiceMaximum = 2147483646;

  TGestionnaireIndicesExternes();

  // The smallest freed index, else the next one; -1 once every index up to KIndiceMaximum is
  // live (the table then refuses the article).
  Integer NouvelIndice();
  // True when the index was live and is now free. Freeing the highest index trims the freed
  // indices just below it.
  Boolean LibererIndiceExterne(Integer AIndice);
  Boolean IndiceExterneEnIndiceInterne(Integer AIndiceExterne, Integer& AIndiceInterne) const;
  Boolean IndiceInterneEnIndiceExterne(Integer AIndiceInterne, Integer& AIndiceExterne) const;
  Boolean EstAlloue(Integer AIndiceExterne) const {
    Integer Interne = 0;
    return IndiceExterneEnIndiceInterne(AIndiceExterne, Interne);
  }
  void Vider();
  void Assign(const TGestionnaireIndicesExternes& AGestionnaire);
  // The freed list's storage shrinks to its count.
  void Compacter() { FIndicesExternesARecycler->Compacter(); }

  Integer PlusGrandIndiceExterneAttribue() const { return FPlusGrandIndiceExterneAttribue; }
  Integer NombreIndicesLibres() const { return FIndicesExternesARecycler->GetNombre(); }
  const TArrayOfInteger& IndicesLibres() const { return *FIndicesExternesARecycler; }

 private:
  // The position of AIndice in the freed list, or where it would go, searched from ADepart.
  Boolean Position(Integer AIndice, Integer ADepart, Integer& APosition) const;

  Integer FPlusGrandIndiceExterneAttribue = -1;
  std::unique_ptr<TArrayOfInteger> FIndicesExternesARecycler;  // sorted ascending, no duplicates
};

}  // namespace qv
