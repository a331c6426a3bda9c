/*
 * Resolves a company's address record and finds a company by name, either as the index compares
 * names or ignoring case and accents.
 */
#include "school/tables/people/TableDor_Entreprise.h"

#include "school/tables/life/TableDor_DomaineProfessionnel.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/people/TableDor_SiegeSocial.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_CompagnieAssurance.h"
#include "school/tables/lists/TableDor_Coordonnees.h"

namespace qv {

void TXiEntreprise::GetCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) const {
  const TArticle<TypeEntreprise>* A;
  // An unknown company is turned into address number 0, so it takes the same path to the default
  // record as a company whose address does not exist. A is read only when ChercherArticle
  // succeeds.
  LireCoordonneesOuDefaut(FCoordonnees, ChercherArticle(ANumero, A) ? A->FContenu.NumeroCoordonnees : 0, ACoordonnees);
}

Cardinal TXiEntreprise::GetNumeroParRaisonSociale(const String& ARaisonSociale, bool ASansCasseNiAccents) const {
  if (!ASansCasseNiAccents) return NumeroDeChamp(FIndexRaisonSociale, &TypeEntreprise::RaisonSociale, ARaisonSociale);
  return ChercherTexteSansCasseNiAccents(FIndexRaisonSociale, &TypeEntreprise::RaisonSociale, ARaisonSociale);
}

}  // namespace qv
