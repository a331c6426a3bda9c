// The half-board control's remote service, IServiceControleDemiPension: its operations in wire
// order (a client sends 3 + the position) and the parameters that carry an article. The service
// is declared in school/services/followup/ServiceControleDemiPension.service, whose operations are
// these, in this order (its written class checks it); the meal absences' service calls it. A
// meal is a Cardinal here (0 midday, 1 evening) but in GererSurModificationGenreAbsenceRepasALaDate.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/assessment/Type_EtatAbsenceRepas.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_CONTROLE_DP_NOMBRE_(M, Op)                                                             \
  M(void, Op, (Valeur, Cardinal, ANumeroControleDemiPension), (Valeur, Cardinal, ANombre), \
    (Valeur, Cardinal, AGenreRepas))

#define QV_METHODES_IServiceControleDemiPension(M)                                                                \
  M(void, Creer, (Valeur, TDateTime, ADate), (Valeur, TDateTime, AHeure), (Valeur, Boolean, AVerrouille),         \
    (Valeur, Cardinal, AGenreRepas), (Valeur, Cardinal, ANbrInscrits), (Valeur, Cardinal, ANbrAPreparer),         \
    (Valeur, Cardinal, ANbrAPreparerSup), (Valeur, Cardinal, ANbrServis), (Valeur, Cardinal, ANbrServisSup),      \
    (Out, Cardinal, ANumeroCree))                                                                                 \
  M(void, Modifier, (Valeur, Cardinal, ANumeroControleDemiPension), (Valeur, Cardinal, AGenreRepas),             \
    (Valeur, Cardinal, ANbrInscrits), (Valeur, Cardinal, ANbrAbsents), (Valeur, Cardinal, ANbrAPreparer),         \
    (Valeur, Cardinal, ANbrServis), (Valeur, Cardinal, ANbrServisSup))                                            \
  QV_CONTROLE_DP_NOMBRE_(M, ModifierNombreRepasAPreparerDemiPension)                                              \
  QV_CONTROLE_DP_NOMBRE_(M, ModifierNombreRepasAPreparerSupDemiPension)                                           \
  QV_CONTROLE_DP_NOMBRE_(M, ModifierNombreRepasServisDemiPension)                                                 \
  QV_CONTROLE_DP_NOMBRE_(M, ModifierNombreRepasServisSupDemiPension)                                              \
  M(void, ModifierVerrouillageDemiPension, (Valeur, Cardinal, ANumeroControleDemiPension),                        \
    (Valeur, Boolean, AVerrouille), (Valeur, Cardinal, AGenreRepas), (Valeur, TDateTime, AHeure),                 \
    (Valeur, Cardinal, ANbrInscrits), (Valeur, Cardinal, ANbrAPreparer), (Valeur, Cardinal, ANbrServis))          \
  M(void, GererSurModificationGenreAbsenceRepasALaDate, (Valeur, TypeGenreRepasEleve, AGenreRepas),               \
    (Valeur, TDateTime, ADate), (Valeur, TypeSetEtatAbsenceRepas, AOldSet), (Valeur, TypeSetEtatAbsenceRepas, ANewSet)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroControleDemiPension))
QV_INTERFACE_SERVICE(IServiceControleDemiPension, "{092AFBE0-E13D-4CF7-8F0A-AAC411B20F82}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceControleDemiPension(D)          \
  D(Numero, ANumeroCree, TXiControleDemiPension)               \
  D(Numero, ANumeroControleDemiPension, TXiControleDemiPension)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceControleDemiPension> GetServiceControleDemiPension(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
