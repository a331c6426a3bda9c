/*
 * Looks up the dossier elements citing a record, then has their own service delete them as one
 * array.
 */
#include "school/services/core/ElementsDossierSupprimes.h"

#include "school/services/life/ServiceElementDossier.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "services/ServiceDeListe.h"

namespace qv {

void SupprimerElementsDossierCitant(const TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, Cardinal ANumero,
                                    TypeGenreElementDossier AGenre) {
  const TCardinalDynArray Elements = TableDeBase<TXiElementDossier>(ABase)->GetListeElementsDe(ANumero, AGenre);
  // With no citing element, the list is never asked for the service.
  if (!Elements.empty()) ServiceRecense<IServiceElementDossier>(AListe)->SupprimerTableau(Elements, OOT_AnnulerSiErreur);
}

}  // namespace qv
