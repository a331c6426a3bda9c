// The students' regimes (meals taken, boarding), long label unique.
#pragma once

#include "core/objets/InfoType.h"
#include "school/tables/core/TableDor_ListeSconet.h"
#include "school/tables/core/Type_RepasEleve.h"

namespace qv {

#define QV_CHAMPS_TypeRegimeEleve(C) \
  C(Cardinal, Ident)                 \
  C(String, LibelleCourt)            \
  C(String, LibelleLong)             \
  C(TypeRepasEleve, GenreRegime)     \
  C(Boolean, Internat)               \
  C(String, CodeSconet)
QV_ENREGISTREMENT(TypeRegimeEleve)

class TXiRegimeEleve : public TXiListeSconet<TypeRegimeEleve> {
  QV_CLASSE(TXiRegimeEleve)
 public:
  // The regime whose long label is empty; 0 when none.
  Cardinal GetRegimeSansLibelle() const { return ChercherParLibelleLong(String()); }
  // Every regime in long-label order.
  TCardinalDynArray NumerosRegimesParLibelle() const;
};

}  // namespace qv
