// Stand-ins of the classes' and groups' services, under the GUIDs of the services they stand
// for, holding only the operations the server's own code calls (the domain helpers over classes
// and groups), each over the real table through its checked operations:
//
//   IServiceClasse
//     Creer(name, default class, out number)   a class of that name with its constraints record
//     ModifierNiveau, ModifierProfPrincipal, ModifierProfPrincipal2, ModifierGenreNotation,
//     ModifierMaquetteReleve, ModifierDatePublierBrevet, ModifierExamenScolaire   one field of the
//         class; ModifierProfPrincipalTableau, ModifierProfPrincipal2Tableau   the array forms
//     Supprimer                                the class (not the empty class)
//     ModifierNiveauTableau(classes, level, with the groups, option)   each class's level
//   IServiceGroupe
//     Creer(name, created by the timetable, updated from it, out number)
//     ModifierNomKRT, ModifierNomVELTRAC, ModifierNomGroupeGEP, ModifierMAJAutoDepuisKRT,
//     ModifierGenreNotation   one field; Supprimer the group
//     ReinitialiserNomsGroupeGEP(option)       every group's national-import name emptied
//     ModifierNiveauTableau(groups, level, option)   each group's level
//
// Their operations are not at the positions of the full interfaces: they are registered for the
// server's own code only (cMasqueServiceServeurSeul).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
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
  M(void, Supprimer, (Valeur, Cardinal, ANumeroClasse))                                                      \
  M(TRef<IResultat>, ModifierNiveauTableau, (Const, TCardinalDynArray, ATableauClasses),                    \
    (Valeur, Cardinal, ANumeroNiveau), (Valeur, Boolean, AAvecRepercutionSurGroupe),                          \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceClasse, "{ECAB7DF9-CED8-4049-AB50-A04794F1D752}")

#define QV_MODIFIER_GROUPE_(M, Nom, Mode, Type) M(void, Nom, (Valeur, Cardinal, ANumeroGroupe), (Mode, Type, AValeur))

#define QV_METHODES_IServiceGroupe(M)                                                                    \
  M(void, Creer, (Const, String, ANom), (Valeur, Boolean, ACreeParKRT), (Valeur, Boolean, AMAJAutoDepuisKRT), \
    (Out, Cardinal, ANumeroCree))                                                                        \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroGroupe))                                                  \
  QV_MODIFIER_GROUPE_(M, ModifierNomKRT, Const, String)                                                  \
  QV_MODIFIER_GROUPE_(M, ModifierNomVELTRAC, Const, String)                                              \
  QV_MODIFIER_GROUPE_(M, ModifierNomGroupeGEP, Const, String)                                            \
  QV_MODIFIER_GROUPE_(M, ModifierMAJAutoDepuisKRT, Valeur, Boolean)                                      \
  QV_MODIFIER_GROUPE_(M, ModifierGenreNotation, Valeur, TypeGenreNotation)                               \
  M(TRef<IResultat>, ReinitialiserNomsGroupeGEP, (Valeur, TypeOptionOperationTableau, AOption))          \
  M(TRef<IResultat>, ModifierNiveauTableau, (Const, TCardinalDynArray, ATableauGroupes),                \
    (Valeur, Cardinal, ANumeroNiveau), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceGroupe, "{A9BBD7EE-8FC0-490B-94E6-B985971E8B5B}")

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceClasse> GetServiceClasse(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceGroupe> GetServiceGroupe(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
