#include "school/tables/life/TableDor_Punition.h"

#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/contacts/TableDor_SMSType.h"
#include "school/tables/contacts/TableDor_LettreType.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

TypeGenrePunition TXiPunition::GetGenrePunition(Cardinal ANumero) const {
  return FNatures->GetGenrePunitionDeNature(GetArticle(ANumero, gaException)->FContenu.NumeroNaturePunition);
}

bool TXiPunition::AvecObjetDossier(Cardinal ANumero) const {
  const auto* A = GetArticle(ANumero, gaNil);
  return A && FObjets->EstDossierObligatoire(A->FContenu.NumeroObjetDossier);
}

}  // namespace qv
