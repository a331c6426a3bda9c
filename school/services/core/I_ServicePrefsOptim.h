// The optimisation preferences' remote service, IServicePrefsOptim: its operations in wire order
// (a client sends 3 + the position) and the parameters that carry a preference. The deletions of
// teachers and classes take theirs through it, so it is declared here, below the timetable's
// folder whose service (school/services/timetable/ServicePrefsOptim.service) implements it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_PrefsOptim.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServicePrefsOptim(M)                                                                  \
  M(void, Creer, (Const, TypePrefsOptim, APrefsOptim), (Out, Cardinal, ANumeroCree))                       \
  M(void, Modifier, (Valeur, Cardinal, ANumeroPrefsOptim), (Const, TypePrefsOptim, APrefsOptim))           \
  M(void, CreerOuModifier, (Const, TypePrefsOptim, APrefsOptim))                                           \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroPrefsOptim))                                                \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauArticles),                       \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServicePrefsOptim, "{93658BE7-7297-4183-A5F2-A4D966B6E703}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServicePrefsOptim(D)            \
  D(Enregistrement, APrefsOptim, TXiPrefsOptim)         \
  D(Numero, ANumeroCree, TXiPrefsOptim)                 \
  D(Numero, ANumeroPrefsOptim, TXiPrefsOptim)           \
  D(Numero, ATableauArticles.Elements, TXiPrefsOptim)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServicePrefsOptim> GetServicePrefsOptim(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
