// The links between next year's forecast services, each son or member to its father or grouping:
// a link made marks its father as a father (a root when it has no father of its own) and points
// its son to it; a link deleted leaves its former son a root father. Each runs in one transaction
// with the forecast services' changes, which go through their service.
#pragma once

#include "school/services/teaching/ServiceRelationServicePrevisionnelMatiereMEF.interface.h"
#include "school/services/teaching/ServiceRelationServicesPrevisionnels.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/teaching/TableDor_RelationServicesPrevisionnels.h"

namespace qv {

class TServiceRelationServicesPrevisionnels
    : public TServiceTableDorvan<IServiceRelationServicesPrevisionnels, TXiRelationServicesPrevisionnels> {
  QV_CLASSE(TServiceRelationServicesPrevisionnels)
 public:
  TServiceRelationServicesPrevisionnels(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                        TBaseXiDor* ABaseXiDor);
  void CreerSurModele(const TypeRelationServicesPrevisionnels& ARelationServicesPrevisionnels,
                      Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroServicePere, Cardinal ANumeroServiceFils, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroRelationServicesPrevisionnels) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;

  // Creer done in the caller's level, for a caller inside a level of its own that lets any
  // failure through (the failure undoes the link with the rest).
  Cardinal CreerDansNiveau(Cardinal ANumeroServicePere, Cardinal ANumeroServiceFils);

 private:
  // The link made by ACreer, then its father and son set, all in one transaction.
  void CreerEtRattacher(const std::function<Cardinal()>& ACreer, Cardinal& ANumeroCree);
  // The father and son of the link just made set, in the caller's level.
  void Rattacher(Cardinal ANumero);
  Cardinal CreerVide(Cardinal ANumeroServicePere, Cardinal ANumeroServiceFils);
};

}  // namespace qv
