// The groups' remote service, IServiceGroupe: its operations in wire order (a client sends 3 +
// the position) and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_Groupe.enregistrement.h"
#include "school/tables/parameters/Type_GenreNotation.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_MODIFIER_GROUPE_(M, Nom, Mode, Type, Parametre) \
  M(void, Nom, (Valeur, Cardinal, ANumeroGroupe), (Mode, Type, Parametre))
#define QV_MODIFIER_GROUPE_TABLEAU_(M, Nom, Type, Parametre)                                   \
  M(TRef<IResultat>, Nom, (Const, TCardinalDynArray, ATableauGroupes), (Valeur, Type, Parametre), \
    (Valeur, TypeOptionOperationTableau, AOption))

#define QV_METHODES_IServiceGroupe(M)                                                                        \
  M(void, CreerSurModele, (Const, TypeGroupe, AGroupe), (Out, Cardinal, ANumeroCree))                        \
  M(void, Creer, (Const, String, ANom), (Valeur, Boolean, ACreeParKRT), (Valeur, Boolean, AMAJAutoDepuisKRT), \
    (Out, Cardinal, ANumeroCree))                                                                            \
  M(void, CreerParRepartition, (Const, String, ANom), (Out, Cardinal, ANumeroCree))                          \
  QV_MODIFIER_GROUPE_(M, ModifierNomKRT, Const, String, ANomKRT)                                             \
  QV_MODIFIER_GROUPE_(M, ModifierNomVELTRAC, Const, String, ANomVELTRAC)                                     \
  QV_MODIFIER_GROUPE_(M, ModifierEffectif, Valeur, Cardinal, AEffectif)                                      \
  QV_MODIFIER_GROUPE_TABLEAU_(M, ModifierEffectifTableau, Cardinal, AEffectif)                               \
  QV_MODIFIER_GROUPE_(M, ModifierNiveau, Valeur, Cardinal, ANumeroNiveau)                                    \
  QV_MODIFIER_GROUPE_TABLEAU_(M, ModifierNiveauTableau, Cardinal, ANumeroNiveau)                             \
  QV_MODIFIER_GROUPE_(M, ModifierGroupeGEP, Valeur, Cardinal, ANumeroGroupeGEP)                              \
  QV_MODIFIER_GROUPE_(M, ModifierNomGroupeGEP, Const, String, ANomGroupeGEP)                                 \
  QV_MODIFIER_GROUPE_(M, ModifierContrat, Valeur, Cardinal, ANumeroContrat)                                  \
  QV_MODIFIER_GROUPE_TABLEAU_(M, ModifierContratTableau, Cardinal, ANumeroContrat)                           \
  M(void, MettreAJourContratSiNecessaire, (Valeur, Cardinal, ANumeroGroupe))                                 \
  M(TRef<IResultat>, MettreAJourContratTableauSiNecessaire, (Const, TCardinalDynArray, ATableauGroupes),     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                           \
  QV_MODIFIER_GROUPE_(M, ModifierMAJAutoDepuisKRT, Valeur, Boolean, AMAJAutoDepuisKRT)                       \
  QV_MODIFIER_GROUPE_(M, ModifierGenreNotation, Valeur, TypeGenreNotation, AGenreNotation)                   \
  M(void, ActualiserGenreNotation, (Valeur, Cardinal, ANumeroGroupe))                                        \
  M(TRef<IResultat>, ReinitialiserNomsGroupeGEP, (Valeur, TypeOptionOperationTableau, AOption))              \
  M(void, MettreAJourContratDeClasse, (Valeur, Cardinal, ANumeroClasse))                                     \
  M(void, Identifier, (Valeur, Cardinal, ANumeroGroupe1), (Valeur, Cardinal, ANumeroGroupe2),                \
    (Const, TypeDomaine, ADomaine))                                                                          \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroGroupe))                                                      \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauGroupes),                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                           \
  M(TRef<IResultat>, SupprimerTous, (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceGroupe, "{A9BBD7EE-8FC0-490B-94E6-B985971E8B5B}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceGroupe(D)         \
  D(Enregistrement, AGroupe, TXiGroupe)          \
  D(Numero, ANumeroCree, TXiGroupe)              \
  D(Numero, ANumeroGroupe, TXiGroupe)            \
  D(Numero, ANumeroGroupe1, TXiGroupe)           \
  D(Numero, ANumeroGroupe2, TXiGroupe)           \
  D(Numero, ATableauGroupes.Elements, TXiGroupe) \
  D(Numero, ANumeroNiveau, TXiNiveau)            \
  D(Numero, ANumeroGroupeGEP, TXiGroupeGEP)      \
  D(Numero, ANumeroContrat, TXiContrat)          \
  D(Numero, ANumeroClasse, TXiClasse)

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceGroupe> GetServiceGroupe(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
