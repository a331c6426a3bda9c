// The dossier actors' service over the school base's actors: an actor made as given, replaced
// (its ident kept), and deleted once the dossiers naming it as victim, then as witness, have lost
// it (through the dossiers' service), in one level. The built-in actors are treated as any other.
#pragma once

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/life/ServiceActeurDossier.interface.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiActeurDossier;

class TServiceActeurDossier : public TServiceTableScolaire<IServiceActeurDossier, TXiActeurDossier> {
  QV_CLASSE(TServiceActeurDossier)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceActeurDossier(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void Creer(const TypeActeurDossier& AActeurDossier, Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroActeurDossier, const TypeActeurDossier& AActeurDossier) override;
  void Supprimer(Cardinal ANumeroActeurDossier) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauActeursDossier,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
