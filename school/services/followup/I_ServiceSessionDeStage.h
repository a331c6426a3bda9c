// The internship sessions' remote service, IServiceSessionDeStage (follow-up services): its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article. The service is declared in school/services/followup/ServiceSessionDeStage.service,
// whose operations are these, in this order; the kinds' deletion and the people's folder reach it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/InfoTypeIntervalDatetime.h"
#include "school/tables/contacts/TableDor_SessionDeStage.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceSessionDeStage(M)                                                                  \
  M(void, CreerSurModele, (Const, TypeSessionDeStage, ASessionDeStage), (Out, Cardinal, ANumeroCree))          \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))                                      \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroSessionDeStage), (Const, String, ALibelle))               \
  M(void, ModifierTypeDeStage, (Valeur, Cardinal, ANumeroSessionDeStage), (Valeur, Cardinal, ANumeroTypeDeStage)) \
  M(void, ModifierDates, (Valeur, Cardinal, ANumeroSessionDeStage), (Const, TIntervalDatetimeDynArray, ADates)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSessionDeStage))                                                \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauSessionsDeStage),                    \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceSessionDeStage, "{F8EF4760-BF0A-4516-8F59-5FA9AEAC68DB}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceSessionDeStage(D)                 \
  D(Enregistrement, ASessionDeStage, TXiSessionDeStage)          \
  D(Numero, ANumeroCree, TXiSessionDeStage)                      \
  D(Numero, ANumeroSessionDeStage, TXiSessionDeStage)            \
  D(Numero, ATableauSessionsDeStage.Elements, TXiSessionDeStage) \
  D(Numero, ANumeroTypeDeStage, TXiTypeDeStage)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceSessionDeStage> GetServiceSessionDeStage(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
