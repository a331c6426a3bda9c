// The stand-in of the classes' service, under the GUID of the service it stands for, holding
// only the operations the server's own code calls (the domain helpers over classes), each over
// the real table through its checked operations:
//
//   IServiceClasse
//     Creer(name, default class, out number)   a class of that name with its constraints record
//     ModifierNiveau, ModifierProfPrincipal, ModifierProfPrincipal2, ModifierGenreNotation,
//     ModifierMaquetteReleve, ModifierDatePublierBrevet, ModifierExamenScolaire   one field of the
//         class; ModifierProfPrincipalTableau, ModifierProfPrincipal2Tableau   the array forms
//     Supprimer                                the class (not the empty class)
//
// Its operations are not at the positions of the full interface: it is registered for the
// server's own code only (cMasqueServiceServeurSeul). The groups' service is real
// (I_ServiceGroupe.h).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/people/I_ServiceGroupe.h"
#include "school/tables/core/Type_GenreNotation.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;
class TBaseXi;

#define QV_MODIFIER_CLASSE_(M, Nom, Type) M(void, Nom, (Valeur, Cardinal, ANumeroClasse), (Valeur, Type, AValeur))

#define QV_METHODES_IServiceClasse(M)                                                                         \
  M(void, Creer, (Const, String, ANom), (Valeur, Boolean, ACreationClasseParDefaut), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierNiveau, (Valeur, Cardinal, ANumeroClasse), (Valeur, Cardinal, ANumeroNiveau),               \
    (Valeur, Boolean, AAvecRepercutionSurGroupe))                                                             \
  QV_MODIFIER_CLASSE_(M, ModifierProfPrincipal, Cardinal)                                                     \
  QV_MODIFIER_CLASSE_(M, ModifierProfPrincipal2, Cardinal)                                                    \
  QV_MODIFIER_CLASSE_(M, ModifierGenreNotation, TypeGenreNotation)                                            \
  QV_MODIFIER_CLASSE_(M, ModifierMaquetteReleve, Cardinal)                                                    \
  QV_MODIFIER_CLASSE_(M, ModifierDatePublierBrevet, TDateTime)                                                \
  QV_MODIFIER_CLASSE_(M, ModifierExamenScolaire, Cardinal)                                                    \
  M(TRef<IResultat>, ModifierProfPrincipalTableau, (Const, TCardinalDynArray, ATableauClasses),              \
    (Valeur, Cardinal, AValeur), (Valeur, TypeOptionOperationTableau, AOption))                               \
  M(TRef<IResultat>, ModifierProfPrincipal2Tableau, (Const, TCardinalDynArray, ATableauClasses),             \
    (Valeur, Cardinal, AValeur), (Valeur, TypeOptionOperationTableau, AOption))                               \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroClasse))
QV_INTERFACE_SERVICE(IServiceClasse, "{ECAB7DF9-CED8-4049-AB50-A04794F1D752}")


// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceClasse> GetServiceClasse(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
