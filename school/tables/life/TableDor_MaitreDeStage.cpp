/*
 * Reads a tutor's address record through the number kept in his article.
 */
#include "school/tables/life/TableDor_MaitreDeStage.h"

#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"

namespace qv {

void TXiMaitreDeStage::GetCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) const {
  const TArticle<TypeMaitreDeStage>* A;
  // A missing tutor is read as address number 0, so he ends in the same default as a missing
  // address; A is read only once found.
  LireCoordonneesOuDefaut(FCoordonnees, ChercherArticle(ANumero, A) ? A->FContenu.NumeroCoordonnees : 0, ACoordonnees);
}

}  // namespace qv
