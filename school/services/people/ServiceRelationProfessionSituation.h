// The profession-situation links' service over the school base's links table: a link is created
// (situation and profession both required) or deleted, never changed.
#pragma once

#include "school/services/people/ServiceRelationProfessionSituation.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiRelationProfessionSituation;

class TServiceRelationProfessionSituation
    : public TServiceTableScolaire<IServiceRelationProfessionSituation, TXiRelationProfessionSituation> {
  QV_CLASSE(TServiceRelationProfessionSituation)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceRelationProfessionSituation(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // Both must exist (0 refused); the table refuses a second link of the same pair.
  void Creer(Cardinal ANumeroSituation, Cardinal ANumeroProfession, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroRelationProfessionSituation) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
