/*
 * Sets the starting values of a new room and answers the lookups on the room table, each through
 * its own index in the base class. The site table is optional when a room is initialised.
 */
#include "school/tables/timetable/TableDor_Salle.h"

#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/timetable/TableDor_SalleGEP.h"

namespace qv {

TXiSalle::TXiSalle(TXiSalleGEP* ASallesGEP, TXiSite* ASites) : TXiAvecArticlePropreProtege<TXiSalle_Base>(ASallesGEP, ASites) {}

void TXiSalle::InitialiserContenu(TypeSalle& ASalle) {
  ASalle = TypeSalle{};
  ASalle.NombreDOccurences = 1;
  // Without a site table the room starts on site 0 instead of the principal site.
  ASalle.NumeroSite = FSites ? FSites->NumeroSitePrincipal() : 0;
  ASalle.NumeroSalleGEP = 0;
}

Cardinal TXiSalle::ChercherParNom(StringView ANom) const {
  return NumeroDeChamp(FIndexNom, &TypeSalle::Nom, String(ANom));
}

TCardinalDynArray TXiSalle::SallesDeSalleGEP(Cardinal ANumeroSalleGEP) const {
  return ListeNumerosDeChamp(FIndexSalleGEP, &TypeSalle::NumeroSalleGEP, ANumeroSalleGEP);
}

TCardinalDynArray TXiSalle::SallesDeSite(Cardinal ANumeroSite) const {
  return ListeNumerosDeChamp(FIndexSite, &TypeSalle::NumeroSite, ANumeroSite);
}

bool TXiSalle::EstGroupeDeSalles(Cardinal ANumero) const {
  const TArticle<TypeSalle>* LArticle = nullptr;
  // LArticle stays null for a missing room, so the search must come first in the condition.
  return ChercherArticle(ANumero, LArticle) && LArticle->FContenu.NombreDOccurences > 1;
}

}  // namespace qv
