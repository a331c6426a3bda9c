/*
 * Finds the companies of a given name by reading a stretch of the name index, and creates this
 * query object for the school base.
 */
#include "school/tables/people/Requetes_Entreprise.h"

#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/core/BaseXiVlt.h"
#include "tables/TableDor.h"

namespace qv {

TCardinalDynArray TRequetesEntreprise::EntreprisesDeRaisonSociale(const String& ARaisonSociale) const {
  TCardinalDynArray R;
  if (!FEntreprises || ARaisonSociale.empty()) return R;
  TypeEntreprise Cle{};
  Cle.RaisonSociale = NomReduit(ARaisonSociale);
  TypeParcoursXi P;
  FEntreprises->InitialiserParcoursSurCle(FEntreprises->FIndexRaisonSociale, Cle, 1, P);
  // Suivant must succeed before the article is read. The loop stops at the first different name,
  // which relies on the index keeping equal names side by side.
  while (FEntreprises->Suivant(P) &&
         !ChainesDifferentesSansCasseNiAccents(FEntreprises->ArticleParcours(P)->FContenu.RaisonSociale, ARaisonSociale))
    R.push_back(P.FNumero);
  return R;
}

template <>
TRequetesEntreprise* TBaseXiDor::CreerRequetesReellesVlt<TRequetesEntreprise>() {
  return EnregistrerRequetes(std::make_unique<TRequetesEntreprise>(Table<TXiEntreprise>()));
}

}  // namespace qv
