// The remote service of the classes of past years (services of classes and teaching
// organisation): IServiceClasseHistorique, its operations in wire order (a client sends 3 + the
// position), and the parameters that carry an article (QV_CONVERSIONS_IServiceClasseHistorique).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceClasseHistorique(M)                                                      \
  M(void, Creer, (Const, String, ANom), (Valeur, Cardinal, ANumeroNiveau), (Out, Cardinal, ANumeroCree)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroClasseHistorique))                                    \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauClassesHistoriques),       \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceClasseHistorique, "{B6BC5054-D9EB-408C-8366-26B7945794C8}")

#define QV_CONVERSIONS_IServiceClasseHistorique(D)                   \
  D(Numero, ANumeroNiveau, TXiNiveau)                                \
  D(Numero, ANumeroCree, TXiClasseHistorique)                        \
  D(Numero, ANumeroClasseHistorique, TXiClasseHistorique)            \
  D(Numero, ATableauClassesHistoriques.Elements, TXiClasseHistorique)

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceClasseHistorique> GetServiceClasseHistorique(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
