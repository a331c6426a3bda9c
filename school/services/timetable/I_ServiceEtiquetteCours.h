// The remote service of the course labels (timetable and homework services):
// IServiceEtiquetteCours, its operations in wire order (a client sends 3 + the position). Declared
// only: no service implements or registers it yet.
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceEtiquetteCours(M) \
  M(void, CreerSurModele, (Const, TypeEtiquetteCours, AEtiquetteCours), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Const, String, ARaison), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroEtiquetteCours), \
    (Const, TypeEtiquetteCours, AEtiquetteCours)) \
  M(void, ModifierRaison, (Valeur, Cardinal, ANumeroEtiquetteCours), (Const, String, ARaison)) \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroEtiquetteCours), \
    (Valeur, TypeGenreRessource, AGenreRessource), (Const, String, ALibelle)) \
  M(void, ModifierCode, (Valeur, Cardinal, ANumeroEtiquetteCours), (Const, String, ACode)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroEtiquetteCours))
QV_INTERFACE_SERVICE(IServiceEtiquetteCours, "{89DC68C1-7B0E-49CB-A813-3A642801BD34}")

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceEtiquetteCours> GetServiceEtiquetteCours(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
