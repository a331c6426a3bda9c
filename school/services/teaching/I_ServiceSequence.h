// The grid sequences' remote service, IServiceSequence: its operations in wire order (a client
// sends 3 + the position) and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/timetable/TableDor_Sequence.enregistrement.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceSequence(M)                                                                \
  M(void, CreerSurModele, (Const, TypeSequence, ASequence), (Out, Cardinal, ANumeroCree))              \
  M(void, Creer, (Const, String, ACode), (Valeur, Cardinal, APlaceDebut), (Valeur, Cardinal, ADuree),  \
    (Out, Cardinal, ANumeroCree))                                                                      \
  M(void, Modifier, (Valeur, Cardinal, ANumeroSequence), (Const, TypeSequence, ASequence))             \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSequence))
QV_INTERFACE_SERVICE(IServiceSequence, "{AC46F093-F6C4-47CD-93CE-2805C0B0FF40}")

#define QV_CONVERSIONS_IServiceSequence(D) \
  D(Enregistrement, ASequence, TXiSequence) \
  D(Numero, ANumeroCree, TXiSequence)       \
  D(Numero, ANumeroSequence, TXiSequence)

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceSequence> GetServiceSequence(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
