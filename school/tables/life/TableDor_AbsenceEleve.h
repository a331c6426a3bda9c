// The students' absences: each a run of places of the year's grid for one student, at most one
// starting at a place for a student. The record, TXiAbsenceEleve_Base, its indexes and the
// references to the student, the reason and the teacher come from TableDor_AbsenceEleve.schema;
// the references to the letter and SMS templates (0 allowed) are declared here.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_AbsenceEleve.schema.h"

namespace qv {

class TXiAbsenceEleve : public TXiAbsenceEleve_Base {
  QV_CLASSE(TXiAbsenceEleve)
 public:
  // The last place of an absence whose end is not known yet.
  static constexpr Cardinal cPlaceFinOuverte = 0xFFFFFFFFu;

  // The templates' tables are taken as any table of the base (see TableDor_AbsenceRepas.h).
  TXiAbsenceEleve(TXiEleve* AEleves, TXiClientServeur_* ALettresTypes, TXiMotifAbsenceEleve* AMotifs,
                  TXiProfesseur* AProfesseurs, TXiClientServeur_* ASMSTypes);

  void DeclarerReferences() override;

  // The student's absences by increasing first place.
  TCardinalDynArray GetListeAbsencesDEleve(Cardinal ANumeroEleve) const {
    return ListeNumerosDeChamp(FIndexElevePlace, &TypeAbsenceEleve::NumeroEleve, ANumeroEleve);
  }
  // True when the absence's last place is not known yet; raises EExceptionArticleInexistant
  // when there is no such absence.
  bool EstAbsenceOuverte(Cardinal ANumero) const { return Lire(ANumero).PlaceFin == cPlaceFinOuverte; }

 private:
  TXiClientServeur_* FLettresTypes;
  TXiClientServeur_* FSMSTypes;
};

}  // namespace qv
