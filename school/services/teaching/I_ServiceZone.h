// The remote service of the zones (teaching-organisation services): IServiceZone, its operations in
// wire order (a client sends 3 + the position) and the parameters that carry an article
// (ServicesSites.h implements it).
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceZone(M) \
  M(void, CreerSurModele, (Const, TypeZone, AZone), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree)) \
  M(void, Modifier, (Valeur, Cardinal, ANumeroZone), (Const, TypeZone, AZone)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroZone), (Valeur, Boolean, AForcerSiParDefaut)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauZones), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceZone, "{2C25FF07-E67B-4C56-B771-2F43F28226A3}")

#define QV_CONVERSIONS_IServiceZone(D) \
  D(Enregistrement, AZone, TXiZone)    \
  D(Numero, ANumeroCree, TXiZone)      \
  D(Numero, ANumeroZone, TXiZone)      \
  D(Numero, ATableauZones.Elements, TXiZone)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceZone> GetServiceZone(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
