// The remote service of the internship kinds (follow-up services): IServiceTypeDeStage, its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article. The service is declared in school/services/followup/ServiceTypeDeStage.service, whose
// operations are these, in this order; the built-in kinds' manager creates through it.
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceTypeDeStage(M) \
  M(void, CreerSurModele, (Const, TypeTypeDeStage, ATypeDeStage), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroTypeDeStage), (Const, String, ALibelle)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroTypeDeStage)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauTypesDeStage), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceTypeDeStage, "{1EBEBAC8-6BC2-48E6-9B0E-13228C1ADE52}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceTypeDeStage(D)          \
  D(Enregistrement, ATypeDeStage, TXiTypeDeStage)      \
  D(Numero, ANumeroCree, TXiTypeDeStage)               \
  D(Numero, ANumeroTypeDeStage, TXiTypeDeStage)        \
  D(Numero, ATableauTypesDeStage.Elements, TXiTypeDeStage)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceTypeDeStage> GetServiceTypeDeStage(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
