// The students' meal absences, one article per student and date. The record,
// TXiAbsenceRepas_Base and its indexes come from TableDor_AbsenceRepas.schema; the references to
// the letter and SMS templates (0 allowed) are declared here.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_AbsenceRepas.schema.h"

namespace qv {

class TXiAbsenceRepas : public TXiAbsenceRepas_Base {
  QV_CLASSE(TXiAbsenceRepas)
 public:
  // The templates' tables are taken as any table of the base: the letters' and the SMS ones
  // live in a folder this one does not reach.
  TXiAbsenceRepas(TXiEleve* AEleves, TXiClientServeur_* ALettresTypes, TXiClientServeur_* ASMSTypes);

  void DeclarerReferences() override;

  // The student's articles, in date order.
  TCardinalDynArray GetListeAbsencesRepasDEleve(Cardinal AEleve) const;
  // The student's articles dated ADate or later whose lunch or dinner is planned (EAR_Prevue);
  // the same whose set for the meal AGenreRepas is planned (none for another meal value); both
  // in date order.
  TCardinalDynArray GetListeAbsencesRepasPrevuesDepuis(Cardinal AEleve, TDateTime ADate) const;
  TCardinalDynArray GetListeAbsencesRepasPrevuesDeGenreDepuis(Cardinal AEleve, TypeGenreRepasEleve AGenreRepas,
                                                              TDateTime ADate) const;

  // The student's article of that date exists and its meal is planned.
  bool EstAbsenceRepasPrevue(Cardinal AEleve, TypeGenreRepasEleve AGenreRepas, TDateTime ADate) const;
  // The article exists and its lunch or its dinner is validated (EAR_Validee).
  bool EstAbsenceRepasValidee(Cardinal ANumero) const;
  // The article exists and its lunch (dinner) is planned.
  bool EstPrevueMidi(Cardinal ANumero) const { return EstPrevue(ANumero, RepasMidi); }
  bool EstPrevueSoir(Cardinal ANumero) const { return EstPrevue(ANumero, RepasSoir); }

 private:
  // The article exists and its set for the meal holds the state.
  bool EstPrevue(Cardinal ANumero, TypeGenreRepasEleve AGenreRepas) const;
  static bool AEtat(const TypeAbsenceRepas& AAbsence, TypeGenreRepasEleve AGenreRepas, TypeEtatAbsenceRepas AEtat) {
    return EstGenreRepas(AGenreRepas) && AAbsence.GenreAbsenceRepas[AGenreRepas].Contient(AEtat);
  }
  // The student's articles dated ADate or later that AGarder keeps, in date order.
  template <class TGarder>
  TCardinalDynArray AbsencesDepuis(Cardinal AEleve, TDateTime ADate, TGarder AGarder) const;

  TXiClientServeur_* FLettresTypes;
  TXiClientServeur_* FSMSTypes;
};

}  // namespace qv
