// The stand-in of the groups' service, under the GUID of the service it stands for, holding only
// the operations the server's own code calls (the domain helpers over groups, the class
// service), each over the real table through its checked operations:
//
//   IServiceGroupe
//     Creer(name, created by the timetable, updated from it, out number)
//     ModifierNomKRT, ModifierNomVELTRAC, ModifierNomGroupeGEP, ModifierMAJAutoDepuisKRT,
//     ModifierGenreNotation   one field; Supprimer the group
//     ReinitialiserNomsGroupeGEP(option)       every group's national-import name emptied
//     MettreAJourContratDeClasse(class)        the class must be 0 or exist; the groups' contracts
//                                              stay (they follow a class only in a private
//                                              establishment built from the national staff export)
//     ModifierNiveauTableau(groups, level, option)   each group's level
//
// Its operations are not at the positions of the full interface: it is registered for the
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
  M(void, MettreAJourContratDeClasse, (Valeur, Cardinal, ANumeroClasse))                                \
  M(TRef<IResultat>, ModifierNiveauTableau, (Const, TCardinalDynArray, ATableauGroupes),                \
    (Valeur, Cardinal, ANumeroNiveau), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceGroupe, "{A9BBD7EE-8FC0-490B-94E6-B985971E8B5B}")

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceGroupe> GetServiceGroupe(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
