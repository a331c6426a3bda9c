// The student statuses' remote service, IServiceStatutEleve (follow-up services): its operations
// in wire order (a client sends 3 + the position) and the parameters that carry an article.
// Declared and built with the students' lists, since deleting a status changes the students.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_StatutEleve.enregistrement.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceStatutEleve(M)                                                                    \
  M(void, CreerSurModele, (Const, TypeStatutEleve, AStatutEleve), (Out, Cardinal, ANumeroCree))               \
  M(void, Creer, (Const, String, ALibelleLong), (Out, Cardinal, ANumeroCree))                                  \
  M(void, ModifierLibelleLong, (Valeur, Cardinal, ANumeroStatutEleve), (Const, String, ALibelleLong))          \
  M(void, ModifierLibelleCourt, (Valeur, Cardinal, ANumeroStatutEleve), (Const, String, ALibelleCourt))        \
  M(void, ModifierCodeSconet, (Valeur, Cardinal, ANumeroStatutEleve), (Const, String, ACodeSconet))            \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroStatutEleve))
QV_INTERFACE_SERVICE(IServiceStatutEleve, "{E5567429-7AEF-40D5-9D95-527099B0D7CB}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceStatutEleve(D)             \
  D(Enregistrement, AStatutEleve, TXiStatutEleve)         \
  D(Numero, ANumeroCree, TXiStatutEleve)                  \
  D(Numero, ANumeroStatutEleve, TXiStatutEleve)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceStatutEleve> GetServiceStatutEleve(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
