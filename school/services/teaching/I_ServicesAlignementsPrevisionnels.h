// The kinds of additional hours and next year's forecast alignments: IServiceAHE (the kinds of
// additional hours teachers can be given), IServiceAlignementPrevisionnel (forecast services
// taught together under one forecast course, with a subject and a colour; one may be merged into
// another) and IServiceAlignementMatierePrevisionnel (an alignment's line for one subject, on
// which its services and teacher needs hang), their operations in wire order and the parameters
// that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_AHE.enregistrement.h"
#include "school/tables/timetable/TableDor_AlignementMatierePrevisionnel.enregistrement.h"
#include "school/tables/timetable/TableDor_AlignementPrevisionnel.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceAHE(M)                                                                         \
  M(void, CreerSurModele, (Const, TypeAHE, AAHE), (Out, Cardinal, ANumeroCree))                             \
  M(void, ModifierCode, (Valeur, Cardinal, ANumeroAHE), (Const, String, ACode))                             \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroAHE), (Const, String, ALibelle))                       \
  M(void, ModifierLibelleLong, (Valeur, Cardinal, ANumeroAHE), (Const, String, ALibelleLong))               \
  M(void, ModifierGenre, (Valeur, Cardinal, ANumeroAHE), (Valeur, TypeGenreAHE, AGenre))                    \
  M(TRef<IResultat>, ModifierGenreTableau, (Const, TCardinalDynArray, ATableauAHE),                        \
    (Valeur, TypeGenreAHE, AGenre), (Valeur, TypeOptionOperationTableau, AOption))                         \
  M(void, ModifierDepuisGEP, (Valeur, Cardinal, ANumeroAHE), (Valeur, Boolean, ADepuisGEP))                 \
  M(TRef<IResultat>, ModifierDepuisGEPTableau, (Const, TCardinalDynArray, ATableauAHE),                    \
    (Valeur, Boolean, ADepuisGEP), (Valeur, TypeOptionOperationTableau, AOption))                          \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroAHE))
QV_INTERFACE_SERVICE(IServiceAHE, "{57CC010E-90E4-4706-BA38-3A7E5B628F5A}")

#define QV_CONVERSIONS_IServiceAHE(D)    \
  D(Enregistrement, AAHE, TXiAHE)        \
  D(Numero, ANumeroCree, TXiAHE)         \
  D(Numero, ANumeroAHE, TXiAHE)          \
  D(Numero, ATableauAHE.Elements, TXiAHE)

#define QV_METHODES_IServiceAlignementMatierePrevisionnel(M)                                                   \
  M(void, CreerSurModele, (Const, TypeAlignementMatierePrevisionnel, AAlignementMatierePrevisionnel),          \
    (Out, Cardinal, ANumeroCree))                                                                              \
  M(void, Creer, (Valeur, Cardinal, ANumeroMatiere), (Valeur, Cardinal, ANumeroAlignementPrevisionnel),        \
    (Out, Cardinal, ANumeroCree))                                                                              \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroAlignementMatierePrevisionnel),                         \
    (Const, TypeAlignementMatierePrevisionnel, AAlignementMatierePrevisionnel))                                \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroAlignementMatierePrevisionnel))                                 \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauAlignementsMatierePrevisionnel),     \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceAlignementMatierePrevisionnel, "{3100640B-FBC0-4FFE-A4FB-39D0AB443B81}")

#define QV_CONVERSIONS_IServiceAlignementMatierePrevisionnel(D)                                    \
  D(Enregistrement, AAlignementMatierePrevisionnel, TXiAlignementMatierePrevisionnel)              \
  D(Numero, ANumeroCree, TXiAlignementMatierePrevisionnel)                                         \
  D(Numero, ANumeroAlignementMatierePrevisionnel, TXiAlignementMatierePrevisionnel)                \
  D(Numero, ATableauAlignementsMatierePrevisionnel.Elements, TXiAlignementMatierePrevisionnel)     \
  D(Numero, ANumeroMatiere, TXiMatiere)                                                            \
  D(Numero, ANumeroAlignementPrevisionnel, TXiAlignementPrevisionnel)

// ACouleur: a colour value of 32 bits.
#define QV_METHODES_IServiceAlignementPrevisionnel(M)                                                        \
  M(void, CreerSurModele, (Const, TypeAlignementPrevisionnel, AAlignementPrevisionnel), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroMatiere), (Valeur, Cardinal, ACouleur), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierMatiere, (Valeur, Cardinal, ANumeroAlignementPrevisionnel), (Valeur, Cardinal, ANumeroMatiere)) \
  M(TRef<IResultat>, ModifierMatiereTableau, (Const, TCardinalDynArray, ATableauAlignementsPrevisionnel),    \
    (Valeur, Cardinal, ANumeroMatiere), (Valeur, TypeOptionOperationTableau, AOption))                       \
  M(void, ModifierCouleur, (Valeur, Cardinal, ANumeroAlignementPrevisionnel), (Valeur, Cardinal, ACouleur))  \
  M(void, RegrouperAvecCible, (Valeur, Cardinal, ANumeroAlignementPrevisionnel),                             \
    (Valeur, Cardinal, ANumeroAlignementsPrevisionnelCible), (Valeur, Cardinal, ANumeroMatiere),             \
    (Valeur, Cardinal, ACouleur))                                                                            \
  M(TRef<IResultat>, RegrouperTableauAvecCible, (Const, TCardinalDynArray, ATableauAlignementsPrevisionnel), \
    (Valeur, Cardinal, ANumeroAlignementPrevisionnelCible), (Valeur, Cardinal, ANumeroMatiere),              \
    (Valeur, Cardinal, ACouleur), (Valeur, TypeOptionOperationTableau, AOption))                             \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroAlignementPrevisionnel))                                      \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauAlignementsPrevisionnel),          \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceAlignementPrevisionnel, "{D1563B0E-6D02-40F6-AC66-49BA742A5619}")

#define QV_CONVERSIONS_IServiceAlignementPrevisionnel(D)                              \
  D(Enregistrement, AAlignementPrevisionnel, TXiAlignementPrevisionnel)               \
  D(Numero, ANumeroCree, TXiAlignementPrevisionnel)                                   \
  D(Numero, ANumeroAlignementPrevisionnel, TXiAlignementPrevisionnel)                 \
  D(Numero, ANumeroAlignementsPrevisionnelCible, TXiAlignementPrevisionnel)           \
  D(Numero, ANumeroAlignementPrevisionnelCible, TXiAlignementPrevisionnel)            \
  D(Numero, ATableauAlignementsPrevisionnel.Elements, TXiAlignementPrevisionnel)      \
  D(Numero, ANumeroMatiere, TXiMatiere)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceAlignementMatierePrevisionnel> GetServiceAlignementMatierePrevisionnel(
    const TListeProxiesServicesInvocables* AListe);
TRef<IServiceAlignementPrevisionnel> GetServiceAlignementPrevisionnel(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
