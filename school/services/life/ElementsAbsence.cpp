/*
 * Stateless helpers that read the tables and settings of the base they are given. The choice of
 * templates relies on the text-message check before it touches its last output.
 */
#include "school/services/life/ElementsAbsence.h"

#include "school/services/life/BaseDorSuivi.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/timetable/TableDor_JourFerie.h"

namespace qv {

bool EleveJoignableParSMS(TBaseXi* ABase, Cardinal ANumeroEleve) {
  // The table answers the opposite question, that no guardian can be reached, hence the negation.
  return !TableDeBase<TXiRelationEleveResponsable>(ABase)->AucunResponsableJoignableParSMS(ANumeroEleve);
}

void AppliquerModelesDeMotifInconnu(TBaseXi* ABase, bool ARetard, Cardinal ANumeroEleve, Cardinal& ANumeroLettreType,
                                    Cardinal& ANumeroSMSType) {
  const TypeModelesDeMotifInconnu& Modeles =
      BaseDor(ABase).Parametres<TParametresAbsenceEleve>()->GetModelesDeMotifInconnu();
  ANumeroLettreType = TableDeBase<TXiLettreType>(ABase)->NumeroDeIdent(ARetard ? Modeles.LettreTypeRetard
                                                                                : Modeles.LettreTypeAbsence);
  // Without a reachable guardian ANumeroSMSType is not written, so the caller must have set it
  // beforehand; the letter number is overwritten either way.
  if (EleveJoignableParSMS(ABase, ANumeroEleve))
    ANumeroSMSType =
        TableDeBase<TXiSMSType>(ABase)->NumeroDeIdent(ARetard ? Modeles.SMSTypeRetard : Modeles.SMSTypeAbsence);
}

bool EstJourFermeOuFerie(TBaseXi* ABase, TDateTime ADate) {
  // The pointer cast gives null for a base of another type, which then skips the weekday test.
  const auto* Base = dynamic_cast<const TBaseXiDor*>(ABase);
  const TParametresGrille* Grille = Base ? Base->Parametres<TParametresGrille>() : nullptr;
  // A closed weekday settles the answer without reading the holidays.
  return (Grille && !Grille->EstJourOuvre(ADate)) || TableDeBase<TXiJourFerie>(ABase)->EstFerie(ADate);
}

}  // namespace qv
