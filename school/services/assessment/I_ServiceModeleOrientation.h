// The remote service of the orientation models (assessment services): IServiceModeleOrientation,
// its operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article. The service is declared by ServiceModeleOrientation.service, whose operations are
// these, in this order.
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceModeleOrientation(M) \
  M(void, CreerSurModele, (Const, TypeModeleOrientation, AModeleOrientation), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree)) \
  M(void, Modifier, (Valeur, Cardinal, ANumeroModeleOrientation), \
    (Const, TypeModeleOrientation, AModeleOrientation)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroModeleOrientation))
QV_INTERFACE_SERVICE(IServiceModeleOrientation, "{97485690-254D-423B-A2D9-1746E99BFC70}")

#define QV_CONVERSIONS_IServiceModeleOrientation(D)           \
  D(Enregistrement, AModeleOrientation, TXiModeleOrientation) \
  D(Numero, ANumeroCree, TXiModeleOrientation)                \
  D(Numero, ANumeroModeleOrientation, TXiModeleOrientation)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceModeleOrientation> GetServiceModeleOrientation(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
