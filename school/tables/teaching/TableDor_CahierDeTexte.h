// The homework book's entries (one per course and set of weeks, published or not, with the
// teacher's private comment), with the categories' and the lesson contents' tables
// (TableDor_CategorieCahierDeTexte.h, TableDor_ContenuDeCours.h). The record and the table's base
// class come from TableDor_CahierDeTexte.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.schema.h"
#include "school/tables/lists/TableDor_CategorieCahierDeTexte.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"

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

}  // namespace qv
