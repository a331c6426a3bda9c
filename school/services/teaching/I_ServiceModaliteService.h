// The remote service of the teachers' service modalities (teaching-organisation services):
// IServiceModaliteService, its operations in wire order (a client sends 3 + the position) and the
// parameters that carry an article (ServicesPonderationsModalites.h implements it).
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceModaliteService(M) \
  M(void, CreerSurModele, (Const, TypeModaliteService, AModaliteService), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroModaliteService), (Const, String, ALibelle)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroModaliteService))
QV_INTERFACE_SERVICE(IServiceModaliteService, "{74DC3F96-2F55-4F10-9FFE-44BAD5C79BBC}")

#define QV_CONVERSIONS_IServiceModaliteService(D)             \
  D(Enregistrement, AModaliteService, TXiModaliteService)     \
  D(Numero, ANumeroCree, TXiModaliteService)                  \
  D(Numero, ANumeroModaliteService, TXiModaliteService)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceModaliteService> GetServiceModaliteService(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
