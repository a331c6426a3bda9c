/*
 * Adds the template references to those of the schema base: two fields point into the letter
 * templates and one into the SMS templates. The constructor passes the other tables to the base
 * and keeps these two for DeclarerReferences.
 */
#include "school/tables/life/TableDor_AbsenceEleve.h"

#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

TXiAbsenceEleve::TXiAbsenceEleve(TXiEleve* AEleves, TXiClientServeur_* ALettresTypes, TXiMotifAbsenceEleve* AMotifs,
                                 TXiProfesseur* AProfesseurs, TXiClientServeur_* ASMSTypes)
    : TXiAbsenceEleve_Base(AEleves, AMotifs, AProfesseurs), FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {}

void TXiAbsenceEleve::DeclarerReferences() {
  // Without this call the base's own references would not be declared.
  TXiAbsenceEleve_Base::DeclarerReferences();
  DeclarerReferencement(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReferencement(u"NumeroLettreTypeEntreprise", FLettresTypes, true);
  DeclarerReferencement(u"NumeroSMSType", FSMSTypes, true);
}

}  // namespace qv
