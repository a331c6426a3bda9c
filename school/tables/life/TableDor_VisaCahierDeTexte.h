// The visas put on homework-book entries by heads, staff or inspectors, one per person and
// entry. The record, TXiVisaCahierDeTexte_Base with its tables, indexes and the entry's
// reference come from TableDor_VisaCahierDeTexte.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_VisaCahierDeTexte.schema.h"

namespace qv {

class TXiVisaCahierDeTexte : public TXiVisaCahierDeTexte_Base {
  QV_CLASSE(TXiVisaCahierDeTexte)
 public:
  using TXiVisaCahierDeTexte_Base::TXiVisaCahierDeTexte_Base;

  // Then the person in the table its genre chooses, never 0; a genre without table (the
  // administration) leaves the number unchecked.
  void DeclarerReferences() override;
  // No entry, genre nor person.
  void InitialiserContenu(TypeVisaCahierDeTexte& AEnregistrement) override;

  TCardinalDynArray NumerosVisasDeCahierDeTexte(Cardinal ANumeroCahierDeTexte) const {
    return ListeNumerosDeChamp(FIndexCahierIndividu, &TypeVisaCahierDeTexte::NumeroCahierDeTexte, ANumeroCahierDeTexte);
  }
  TCardinalDynArray NumerosVisasDeIndividu(Cardinal ANumeroIndividu, TypeGenreIndividu AGenreIndividu) const {
    TypeVisaCahierDeTexte LCle{};
    LCle.GenreIndividu = AGenreIndividu;
    LCle.NumeroIndividu = ANumeroIndividu;
    return ListeNumerosDeCle(FIndexIndividu, LCle);
  }
};

}  // namespace qv
