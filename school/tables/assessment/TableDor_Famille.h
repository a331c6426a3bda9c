// The families: named groupings that apply to some kinds of resources, no two of the same name.
// The record, TXiFamille_Base and its index come from TableDor_Famille.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_Famille.schema.h"

namespace qv {

class TXiFamille : public TXiFamille_Base {
  QV_CLASSE(TXiFamille)
 public:
  using TXiFamille_Base::TXiFamille_Base;
  // The family of exactly that name, 0 when none.
  Cardinal ChercherParNom(const String& ANom) const;
  // The kinds of element the family may hold; {FAM_Aucun} when there is no such family.
  TypeGenresFamille GenresDeFamille(Cardinal ANumero) const;
  // The family exists and may hold elements of that kind; False for a kind past FAM_Cours.
  bool EstDeGenre(Cardinal ANumero, TypeGenreFamille AGenre) const;
};

}  // namespace qv
