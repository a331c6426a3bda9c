// The remote service of the subjects' coefficients in the general average (assessment services):
// IServiceCoefficientGeneral, its operations in wire order (a client sends 3 + the position).
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceCoefficientGeneral(M)                                                             \
  M(void, Creer, (Valeur, Cardinal, ANumeroMatiere), (Valeur, Cardinal, ANumeroSimulation),                   \
    (Valeur, Cardinal, ANumeroJeuCoefficient), (Valeur, Cardinal, ANumeroClasse), (Valeur, Word, ACoefficient), \
    (Valeur, Cardinal, ANumeroPeriodeNotation), (Out, Cardinal, ANumeroCree))                                 \
  M(void, Modifier, (Valeur, Cardinal, ANumeroCoefficientGeneral),                                            \
    (Const, TypeCoefficientGeneral, ACoefficientGeneral))                                                     \
  M(void, ModifierValeurCoefficient, (Valeur, Cardinal, ANumeroCoefficientGeneral), (Valeur, Word, ACoefficient)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroCoefficientGeneral))
QV_INTERFACE_SERVICE(IServiceCoefficientGeneral, "{9C2D0ABB-8605-463A-AFFB-DE3CA346D3DE}")

#define QV_CONVERSIONS_IServiceCoefficientGeneral(D)             \
  D(Enregistrement, ACoefficientGeneral, TXiCoefficientGeneral)  \
  D(Numero, ANumeroCree, TXiCoefficientGeneral)                  \
  D(Numero, ANumeroCoefficientGeneral, TXiCoefficientGeneral)    \
  D(Numero, ANumeroMatiere, TXiMatiere)                          \
  D(Numero, ANumeroSimulation, TXiSimulation)                    \
  D(Numero, ANumeroJeuCoefficient, TXiJeuCoefficient)            \
  D(Numero, ANumeroClasse, TXiClasse)                            \
  D(Numero, ANumeroPeriodeNotation, TXiPeriodeNotation)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceCoefficientGeneral> GetServiceCoefficientGeneral(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
