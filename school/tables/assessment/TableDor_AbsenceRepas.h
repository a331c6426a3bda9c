// The students' meal absences, one article per student and date. The record,
// TXiAbsenceRepas_Base and its indexes come from TableDor_AbsenceRepas.schema; the references to
// the letter and SMS templates (0 allowed) are declared here.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_AbsenceRepas.schema.h"

namespace qv {

class TXiAbsenceRepas : public TXiAbsenceRepas_Base {
  QV_CLASSE(TXiAbsenceRepas)
 public:
  // The templates' tables are taken as any table of the base: the letters' table lives in a
  // folder this one does not reach, the SMS one is still a placeholder.
  TXiAbsenceRepas(TXiEleve* AEleves, TXiClientServeur_* ALettresTypes, TXiClientServeur_* ASMSTypes);

  void DeclarerReferences() override;

  // The student's articles, in date order.
  TCardinalDynArray GetListeAbsencesRepasDEleve(Cardinal AEleve) const;
  // The student's articles dated ADate or later whose set for the meal AGenreRepas holds
  // EAR_Prevue, in date order.
  TCardinalDynArray GetListeAbsencesRepasPrevuesDeGenreDepuis(Cardinal AEleve, TypeGenreRepasEleve AGenreRepas,
                                                              TDateTime ADate) const;

 private:
  TXiClientServeur_* FLettresTypes;
  TXiClientServeur_* FSMSTypes;
};

}  // namespace qv
