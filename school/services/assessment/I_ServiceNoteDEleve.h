// The remote service of the students' marks (assessment services): IServiceNoteDEleve, its
// operations in wire order (a client sends 3 + the position). Each may refresh the average of the
// mark's test (AMAJDevoir, AAvecMAJDevoir).
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_NoteDEleve.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceNoteDEleve(M)                                                              \
  M(void, Creer, (Valeur, Word, ANote), (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroDevoir), \
    (Valeur, Boolean, AMAJDevoir), (Out, Cardinal, ANumeroCree))                                       \
  M(void, ModifierValeur, (Valeur, Cardinal, ANumeroNoteDEleve), (Valeur, Word, ANote),                \
    (Valeur, Boolean, AMAJDevoir))                                                                     \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroNoteDEleve), (Valeur, Boolean, AAvecMAJDevoir))
QV_INTERFACE_SERVICE(IServiceNoteDEleve, "{0C3B71C8-C25E-4056-B9BF-B903F4872B06}")

#define QV_CONVERSIONS_IServiceNoteDEleve(D)           \
  D(Numero, ANumeroCree, TXiNoteDEleve)                \
  D(Numero, ANumeroNoteDEleve, TXiNoteDEleve)          \
  D(Numero, ANumeroEleve, TXiEleve)                    \
  D(Numero, ANumeroDevoir, TXiDevoir)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceNoteDEleve> GetServiceNoteDEleve(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
