// The dossier elements' service over the school base's elements: an element made as given, its
// web publication (publishing it publishes its dossier), its deletion alone (its dossier stays)
// or by array.
#pragma once

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/life/ServiceElementDossier.interface.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiElementDossier;

class TServiceElementDossier : public TServiceTableScolaire<IServiceElementDossier, TXiElementDossier> {
  QV_CLASSE(TServiceElementDossier)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceElementDossier(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // As given: the table checks its dossier and the record it cites.
  void CreerSurModele(const TypeElementDossier& AElementDossier, Cardinal& ANumeroCree) override;
  // Published, the element publishes its dossier when it exists and is not yet (the dossier's
  // other elements left as they are); unpublished, the dossier stays as it is.
  void ModifierPublicationWeb(Cardinal ANumeroElementDossier, Boolean AEstPublie) override;
  TRef<IResultat> ModifierPublicationWebTableau(const TCardinalDynArray& ATableauElementsDossier, Boolean AEstPublie,
                                                TypeOptionOperationTableau AOption) override;
  // The element alone, in one level: its dossier stays, even empty.
  void Supprimer(Cardinal ANumeroElementDossier) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauElementsDossier,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
