// The follow-ups of absences, lateness, meal absences and boarding absences. The record (its two
// exchanges, the school's sending and the family's answer), the table's base class, its
// references and indexes come from TableDor_SuiviAbsenceRetard.schema; the lookups by a field of
// an exchange and by the followed record are here.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.schema.h"

namespace qv {

class TXiSuiviAbsenceRetard : public TXiSuiviAbsenceRetard_Base {
  QV_CLASSE(TXiSuiviAbsenceRetard)
 public:
  using TXiSuiviAbsenceRetard_Base::TXiSuiviAbsenceRetard_Base;

  // The follow-ups of one record, in the order of the unique index (sending medium, answer
  // medium, templates, sender, sending date...).
  TCardinalDynArray GetListeSuivisDElement(Cardinal ANumeroElement, TypeGenreAbsenceRetard AGenreAbsenceRetard) const;
  // The follow-ups whose sending (answer) medium, sender (answerer) is that one, in number order.
  TCardinalDynArray GetListeSuivisDeMediaEnvoi(Cardinal ANumeroMedia) const;
  TCardinalDynArray GetListeSuivisDeMediaReponse(Cardinal ANumeroMedia) const;
  TCardinalDynArray GetListeSuivisDePersonnelEnvoi(Cardinal ANumeroPersonnel) const;
  TCardinalDynArray GetListeSuivisDePersonnelReponse(Cardinal ANumeroPersonnel) const;
  // The record has a follow-up sent without medium: the first of its follow-ups in the unique
  // index, where the sending medium comes first, has none.
  bool AUnSuiviSansMediaDEnvoi(Cardinal ANumeroElement, TypeGenreAbsenceRetard AGenreAbsenceRetard) const;

 private:
  // The follow-ups whose field of the exchange (of the sending or the answer) equals AValeur, by
  // that index.
  TCardinalDynArray SuivisDEchange(TIndexComparaison<TypeSuiviAbsenceRetard>* AIndex,
                                   TypeEchange TypeSuiviAbsenceRetard::*AEchange, Cardinal TypeEchange::*AChamp,
                                   Cardinal AValeur) const;
};

}  // namespace qv
