// The teachers' rights profiles' remote service: creating and replacing profiles as sent,
// renaming them, setting the automatic disconnection and the published web tabs, and deleting
// profiles after moving their teachers to the built-in "Profil 1".
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_AutorisationProfesseur.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceAutorisationProfesseur(M)                                                      \
  M(void, CreerSurModele, (Const, TypeAutorisationProfesseur, AAutorisationProfesseur),                   \
    (Out, Cardinal, ANumeroCree))                                                                         \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroAutorisationProfesseur),                           \
    (Const, TypeAutorisationProfesseur, AAutorisationProfesseur))                                         \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroAutorisationProfesseur), (Const, String, ALibelle))  \
  M(void, ModifierOptionsDeconnexionAutomatique, (Valeur, Cardinal, ANumeroAutorisationProfesseur),       \
    (Valeur, Boolean, AActive), (Valeur, Cardinal, ADelai))                                               \
  M(void, ModifierOngletPublie, (Valeur, Cardinal, ANumeroAutorisationProfesseur),                        \
    (Valeur, TypeGenreOngletInternet, AOnglet), (Valeur, Boolean, AActive))                               \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroAutorisationProfesseur))                                   \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauAutorisationsProfesseur),       \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceAutorisationProfesseur, "{93601FAE-A5A0-4417-B072-DA5A7C6FD28D}")

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceAutorisationProfesseur> GetServiceAutorisationProfesseur(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
