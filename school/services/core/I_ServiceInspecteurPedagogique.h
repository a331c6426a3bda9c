// The pedagogical inspectors' remote service, IServiceInspecteurPedagogique: its operations in
// wire order (a client sends 3 + the position) and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/I_ServicePersonnel.h"  // TypeModeCalculLogin
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "school/tables/core/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/TableDor_RelationInspecteurDiscipline.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/core/ServiceIntegriteInspecteurPedagogique.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceInspecteurPedagogique(M)                                                          \
  M(void, CreerSurModele, (Var, TypeInspecteurPedagogique, AInspecteurPedagogique), (Out, Cardinal, ANumeroCree)) \
  M(void, CreerSurModeleAvecCoordonnees, (Var, TypeInspecteurPedagogique, AInspecteurPedagogique),            \
    (Var, TypeCoordonnees, ACoordonnees), (Out, Cardinal, ANumeroCree))                                       \
  M(void, Creer, (Const, String, ANom), (Const, String, APrenom), (Out, Cardinal, ANumeroCree))               \
  M(void, ModifierCivilite, (Valeur, Cardinal, ANumeroInspecteurPedagogique), (Valeur, Cardinal, ANumeroCivilite)) \
  M(TRef<IResultat>, ModifierCiviliteTableau, (Const, TCardinalDynArray, ATableauInspecteurPedagogique),       \
    (Valeur, Cardinal, ANumeroCivilite), (Valeur, TypeOptionOperationTableau, AOption))                        \
  M(void, ModifierTableauDiscipline, (Valeur, Cardinal, ANumeroInspecteurPedagogique),                         \
    (Const, TCardinalDynArray, ATableauDiscipline))                                                            \
  M(TRef<IResultat>, ModifierTableauDisciplineTableau, (Const, TCardinalDynArray, ATableauInspecteurPedagogique), \
    (Const, TCardinalDynArray, ATableauDiscipline), (Valeur, TypeOptionOperationTableau, AOption))             \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroInspecteurPedagogique), (Const, String, ANom))                \
  M(void, ModifierPrenom, (Valeur, Cardinal, ANumeroInspecteurPedagogique), (Const, String, APrenom))          \
  M(void, ModifierCoordonnees, (Valeur, Cardinal, ANumeroInspecteurPedagogique), (Var, TypeCoordonnees, ACoordonnees)) \
  M(void, ModifierAuthentifiant, (Valeur, Cardinal, ANumeroInspecteurPedagogique),                             \
    (Var, TypeAuthentifiant, AAuthentifiant), (Valeur, Boolean, AActualiserDate))                              \
  M(void, ModifierAuthentifiantCAS, (Valeur, Cardinal, ANumeroInspecteurPedagogique),                          \
    (Var, TypeAuthentifiant, AAuthentifiantCAS), (Valeur, Boolean, AActualiserDate))                           \
  M(void, ModifierLoginENT, (Valeur, Cardinal, ANumeroInspecteurPedagogique), (Const, String, ALoginENT))      \
  M(void, ModifierLoginCAS, (Valeur, Cardinal, ANumeroInspecteurPedagogique), (Const, String, ALoginCAS))      \
  M(void, AffecterAuthentifiantInitialDeGenre, (Valeur, Cardinal, ANumeroInspecteurPedagogique),               \
    (Valeur, TypeGenreAuthentifiant, AGenreAuthentifiant))                                                     \
  M(TRef<IResultat>, ModifierLoginSelonModeTableau, (Const, TCardinalDynArray, ATableauInspecteurPedagogique), \
    (Valeur, TypeModeCalculLogin, AMode), (Valeur, TypeOptionOperationTableau, AOption))                       \
  M(TRef<IResultat>, ModifierLoginENTTableau, (Const, TCardinalDynArray, ATableauInspecteurs),                 \
    (Valeur, TypeOptionOperationTableau, AOption))                                                             \
  M(TRef<IResultat>, AffecterMotDePasseAleatoireTableau, (Const, TCardinalDynArray, ATableauInspecteurs),      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                             \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroInspecteurPedagogique))                                         \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauInspecteurPedagogique),              \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceInspecteurPedagogique, "{73D19CB4-A67B-4991-850F-D4416ACB46E9}")

#define QV_CONVERSIONS_IServiceInspecteurPedagogique(D)                       \
  D(Numero, ANumeroInspecteurPedagogique, TXiInspecteurPedagogique)           \
  D(Numero, ANumeroCree, TXiInspecteurPedagogique)                            \
  D(Numero, ATableauInspecteurPedagogique.Elements, TXiInspecteurPedagogique) \
  D(Numero, ATableauInspecteurs.Elements, TXiInspecteurPedagogique)           \
  D(Numero, ANumeroCivilite, TXiCivilite)                                     \
  D(Numero, ATableauDiscipline.Elements, TXiDiscipline)                       \
  D(Enregistrement, AInspecteurPedagogique, TXiInspecteurPedagogique)         \
  D(Enregistrement, ACoordonnees, TXiCoordonnees)                             \
  D(Enregistrement, AAuthentifiant, TXiAuthentifiant)                         \
  D(Enregistrement, AAuthentifiantCAS, TXiAuthentifiant)

// The disciplines each inspector inspects: a link is one pair, made once.
#define QV_METHODES_IServiceRelationInspecteurDiscipline(M)                                                   \
  M(void, Creer, (Valeur, Cardinal, ANumeroInspecteur), (Valeur, Cardinal, ANumeroDiscipline),                \
    (Out, Cardinal, ANumeroCree))                                                                              \
  M(TRef<IResultat>, CreerTableau, (Valeur, Cardinal, ANumeroInspecteur), (Const, TCardinalDynArray, ATableauDisciplines), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                             \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationInspecteurDiscipline))                                  \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsInspecteurDiscipline),      \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationInspecteurDiscipline, "{37040669-C37E-43B5-BF97-A8FE91F425CF}")

#define QV_CONVERSIONS_IServiceRelationInspecteurDiscipline(D)                                 \
  D(Numero, ANumeroInspecteur, TXiInspecteurPedagogique)                                       \
  D(Numero, ANumeroDiscipline, TXiDiscipline)                                                  \
  D(Numero, ATableauDisciplines.Elements, TXiDiscipline)                                       \
  D(Numero, ANumeroCree, TXiRelationInspecteurDiscipline)                                      \
  D(Numero, ANumeroRelationInspecteurDiscipline, TXiRelationInspecteurDiscipline)              \
  D(Numero, ATableauRelationsInspecteurDiscipline.Elements, TXiRelationInspecteurDiscipline)

TRef<IServiceRelationInspecteurDiscipline> GetServiceRelationInspecteurDiscipline(
    const TListeProxiesServicesInvocables* AListe);
TRef<IServiceInspecteurPedagogique> GetServiceInspecteurPedagogique(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
