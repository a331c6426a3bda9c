// The homework book's entries (one per course and set of weeks, published or not, with the
// teacher's private comment), the categories of lesson contents (built-in ones, told by their
// origin, and the users' own) and the lesson contents (a title and a text in a category). The
// records and the tables' base classes come from TableDor_CahierDeTexte.schema,
// TableDor_CategorieCahierDeTexte.schema and TableDor_ContenuDeCours.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/core/TableDor_CahierDeTexte.schema.h"
#include "school/tables/core/TableDor_CategorieCahierDeTexte.schema.h"
#include "school/tables/core/TableDor_ContenuDeCours.schema.h"

namespace qv {

QV_ENUMERATION(TypeGenreTravailAFaire, G0_Tous, G1_AApprendre, G2_AFaire)

class TXiCahierDeTexte : public TXiCahierDeTexte_Base {
  QV_CLASSE(TXiCahierDeTexte)
 public:
  using TXiCahierDeTexte_Base::TXiCahierDeTexte_Base;

  // The entries of the course, by weeks; empty when none.
  TCardinalDynArray NumerosCahiersDeTexteDeCours(Cardinal ANumeroCours) const;
  // The (lowest-numbered) entry of the course for exactly those weeks; 0 when none.
  Cardinal ChercherParCoursEtDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaine) const;
  // The entry exists and has a week of ADomaine.
  bool DomaineIntersecte(Cardinal ANumero, const TypeDomaine& ADomaine) const;
};

// Only an existing category of the user's origin is modifiable and deletable; each built-in
// origin belongs to at most one category.
class TXiCategorieCahierDeTexte : public TXiCategorieCahierDeTexte_Base {
  QV_CLASSE(TXiCategorieCahierDeTexte)
 public:
  TXiCategorieCahierDeTexte() = default;

  // Empty for a missing category.
  String GetLibelle(Cardinal ANumero) const;
  // The built-in origin whose label is ALibelle, trimmed and compared ignoring case; the user's
  // origin when none. Gives their origin to categories of bases written before it existed.
  static TypeOrigineCreationCategorieCahierDeTexte OrigineDeLibelle(StringView ALibelle);
};

class TXiContenuDeCours : public TXiContenuDeCours_Base {
  QV_CLASSE(TXiContenuDeCours)
 public:
  using TXiContenuDeCours_Base::TXiContenuDeCours_Base;

  // Empty when none.
  TCardinalDynArray NumerosContenusDeCategorie(Cardinal ANumeroCategorie) const;
};

}  // namespace qv
