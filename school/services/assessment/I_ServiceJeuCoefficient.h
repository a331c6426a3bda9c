// The remote service of the classes' coefficient sets (assessment services):
// IServiceJeuCoefficient, its operations in wire order (a client sends 3 + the position).
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceJeuCoefficient(M)                                                     \
  M(void, Creer, (Valeur, Cardinal, ANumeroClasse), (Const, String, ALibelle),                    \
    (Valeur, Cardinal, ANumeroPeriodeNotation), (Out, Cardinal, ANumeroCree))                     \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroJeuCoefficient), (Const, String, ALibelle)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroJeuCoefficient))
QV_INTERFACE_SERVICE(IServiceJeuCoefficient, "{81851C5E-C517-441A-8333-64B3EB7AAEBC}")

#define QV_CONVERSIONS_IServiceJeuCoefficient(D)         \
  D(Numero, ANumeroCree, TXiJeuCoefficient)              \
  D(Numero, ANumeroJeuCoefficient, TXiJeuCoefficient)    \
  D(Numero, ANumeroClasse, TXiClasse)                    \
  D(Numero, ANumeroPeriodeNotation, TXiPeriodeNotation)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceJeuCoefficient> GetServiceJeuCoefficient(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
