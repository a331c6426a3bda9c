#include "school/services/life/DossiersDElement.h"

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "services/ServiceDeListe.h"

namespace qv {

void LibererDossiersCitant(const TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, Cardinal ANumero,
                           TypeGenreElementDossier AGenre) {
  const TXiElementDossier* Elements = TableDeBase<TXiElementDossier>(ABase);
  const TCardinalDynArray L = Elements->GetListeElementsDe(ANumero, AGenre);
  // None left (a dossier's deletion took them first): nothing to look up again.
  if (L.empty()) return;
  // An element alone in its dossier is the only one there, so no dossier comes twice.
  TCardinalDynArray D;
  for (const Cardinal E : L)
    if (Elements->EstSeulElementDeSonDossier(E)) D.push_back(Elements->Lire(E).NumeroDossier);
  SupprimerElementsDossierCitant(AListe, ABase, ANumero, AGenre);
  if (!D.empty()) ServiceRecense<IServiceDossier>(AListe)->SupprimerTableau(D, OOT_AnnulerSiErreur);
}

}  // namespace qv
