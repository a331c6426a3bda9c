// The towns: a label unique within its departement (0 none). The record, TXiVille_Base with its
// indexes and reference come from TableDor_Ville.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/lists/TableDor_Ville.schema.h"

namespace qv {

class TXiVille : public TXiVille_Base {
  QV_CLASSE(TXiVille)
 public:
  using TXiVille_Base::TXiVille_Base;

  // Exact lookup on (Libelle, NumeroDepartement); 0 when none.
  Cardinal ChercherParLibelleEtDepartement(const String& ALibelle, Cardinal ADepartement) const;
  // The towns of a departement, in index order.
  void NumerosVillesDeDepartement(Cardinal ADepartement, TCardinalDynArray& ANumeros) const;
  // The one town named ALibelle ignoring case and accents: 0 when none, when two towns bear
  // that name (ambiguous), or, with ASansDepartement, when the town has a departement.
  Cardinal ChercherParLibelleSansAccents(StringView ALibelle, bool ASansDepartement) const;
};

}  // namespace qv
