// The stand-in of the meal-food relations' service that the load's clean-up and the domain
// helpers call, under its GUID, holding only AjouterRelationAlimentAuRepas and Supprimer (not at
// the interface's positions: registered for the server's own code). It acts on the relations'
// table through its checked operations.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/services/core/ServicesEnregistreurs.h"

namespace qv {

#define QV_METHODES_IServiceInternetRelationRepasAliment(M)                                                    \
  M(void, AjouterRelationAlimentAuRepas, (Valeur, Cardinal, ANumeroInternetAliment),                          \
    (Valeur, Cardinal, ANumeroInternetRepas), (Out, Cardinal, ANumeroCree))                                   \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroInternetRelationRepasAliment))
QV_INTERFACE_SERVICE(IServiceInternetRelationRepasAliment, "{824A86E6-48B2-42E9-A2FE-A02D7143FD7B}")

class TServiceInternetRelationRepasAlimentProvisoire : public TServiceEnregistreur,
                                                       public virtual IServiceInternetRelationRepasAliment {
  QV_CLASSE(TServiceInternetRelationRepasAlimentProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceInternetRelationRepasAliment)
 public:
  TServiceInternetRelationRepasAlimentProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The food and the meal must exist; the table checks the relation.
  void AjouterRelationAlimentAuRepas(Cardinal ANumeroInternetAliment, Cardinal ANumeroInternetRepas,
                                     Cardinal& ANumeroCree) override;
  // The relation must exist; nothing else is deleted.
  void Supprimer(Cardinal ANumeroInternetRelationRepasAliment) override;
};

}  // namespace qv
