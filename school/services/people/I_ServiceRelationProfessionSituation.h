// The profession-situation links' remote service, IServiceRelationProfessionSituation: its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationProfessionSituation(M)                                          \
  M(void, Creer, (Valeur, Cardinal, ANumeroSituation), (Valeur, Cardinal, ANumeroProfession),      \
    (Out, Cardinal, ANumeroCree))                                                                   \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationProfessionSituation))                        \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),               \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationProfessionSituation, "{9097993C-1D4B-4877-A2B8-B70A0404BB63}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceRelationProfessionSituation(D)                        \
  D(Numero, ANumeroSituation, TXiSituation)                                          \
  D(Numero, ANumeroProfession, TXiProfession)                                        \
  D(Numero, ANumeroCree, TXiRelationProfessionSituation)                             \
  D(Numero, ANumeroRelationProfessionSituation, TXiRelationProfessionSituation)      \
  D(Numero, ATableauRelations.Elements, TXiRelationProfessionSituation)

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceRelationProfessionSituation> GetServiceRelationProfessionSituation(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
