/*
 * Answers for a punishment by following its links to its nature and its subject.
 */
#include "school/tables/life/TableDor_Punition.h"

#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

TypeGenrePunition TXiPunition::GetGenrePunition(Cardinal ANumero) const {
  // A missing punishment raises an exception, while a missing nature gives GP_Autre.
  return FNatures->GetGenrePunitionDeNature(GetArticle(ANumero, gaException)->FContenu.NumeroNaturePunition);
}

bool TXiPunition::AvecObjetDossier(Cardinal ANumero) const {
  const auto* A = GetArticle(ANumero, gaNil);
  // Here a missing punishment gives false, as does a subject that is missing or not mandatory.
  return A && FObjets->EstDossierObligatoire(A->FContenu.NumeroObjetDossier);
}

}  // namespace qv
