// The remote services of the web news' and events' publics, IServiceInternetRelationActualitePublic
// and IServiceInternetRelationEvenementPublic: their operations in wire order (a client sends
// 3 + the position) and the parameters that carry an article. A public travels as the article of
// the table its genre gives through the base's genre map (TypeGenreInternetPublic): the number
// ANumeroPublic and each element of ATableauPublics, after the genre AGenrePublic.
#pragma once

#include "core/base/Types.h"
#include "core/objets/TypeGenreEspace.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/contacts/TableDor_InternetRelationActualitePublic.enregistrement.h"
#include "school/tables/contacts/TableDor_InternetRelationEvenementPublic.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceInternetRelationActualitePublic(M)                                                      \
  M(void, CreerSurModele, (Const, TypeInternetRelationActualitePublic, AInternetRelationActualitePublic),            \
    (Out, Cardinal, ANumeroCree))                                                                                    \
  M(void, AjouterPublicAActualite, (Valeur, TypeGenreInternetPublic, AGenrePublic), (Valeur, Cardinal, ANumeroPublic), \
    (Valeur, Cardinal, ANumeroInternetActualite), (Out, Cardinal, ANumeroCree))                                      \
  M(TRef<IResultat>, AjouterTableauPublicsAActualite, (Valeur, TypeGenreInternetPublic, AGenrePublic),              \
    (Const, TCardinalDynArray, ATableauPublics), (Valeur, Cardinal, ANumeroInternetActualite),                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  M(void, ModifierActualiteLu, (Valeur, Cardinal, ANumeroInternetRelationActualitePublic), (Valeur, Boolean, AActualiteLu)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroInternetRelationActualitePublic))                                     \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                                \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceInternetRelationActualitePublic, "{DAFDF9D5-700A-4EBE-90BE-936260E3E400}")

// The declared conversions: D(Numero or Enregistrement, parameter, table); the publics by genre
// are declared by the service itself.
#define QV_CONVERSIONS_IServiceInternetRelationActualitePublic(D)                              \
  D(Enregistrement, AInternetRelationActualitePublic, TXiInternetRelationActualitePublic)      \
  D(Numero, ANumeroCree, TXiInternetRelationActualitePublic)                                   \
  D(Numero, ANumeroInternetRelationActualitePublic, TXiInternetRelationActualitePublic)        \
  D(Numero, ATableauRelations.Elements, TXiInternetRelationActualitePublic)                    \
  D(Numero, ANumeroInternetActualite, TXiInternetInfosDiverses)

#define QV_METHODES_IServiceInternetRelationEvenementPublic(M)                                                      \
  M(void, CreerSurModele, (Const, TypeInternetRelationEvenementPublic, AInternetRelationEvenementPublic),            \
    (Out, Cardinal, ANumeroCree))                                                                                    \
  M(void, AjouterPublicAEvenement, (Valeur, TypeGenreInternetPublic, AGenrePublic), (Valeur, Cardinal, ANumeroPublic), \
    (Valeur, Cardinal, ANumeroInternetEvenement), (Out, Cardinal, ANumeroCree))                                      \
  M(TRef<IResultat>, AjouterTableauPublicsAEvenement, (Valeur, TypeGenreInternetPublic, AGenrePublic),              \
    (Const, TCardinalDynArray, ATableauPublics), (Valeur, Cardinal, ANumeroInternetEvenement),                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroInternetRelationEvenementPublic))                                     \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                                \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceInternetRelationEvenementPublic, "{DE5E72F2-E631-4DB4-91A1-F2E24293B957}")

#define QV_CONVERSIONS_IServiceInternetRelationEvenementPublic(D)                              \
  D(Enregistrement, AInternetRelationEvenementPublic, TXiInternetRelationEvenementPublic)      \
  D(Numero, ANumeroCree, TXiInternetRelationEvenementPublic)                                   \
  D(Numero, ANumeroInternetRelationEvenementPublic, TXiInternetRelationEvenementPublic)        \
  D(Numero, ATableauRelations.Elements, TXiInternetRelationEvenementPublic)                    \
  D(Numero, ANumeroInternetEvenement, TXiInternetEvenement)

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceInternetRelationActualitePublic> GetServiceInternetRelationActualitePublic(
    const TListeProxiesServicesInvocables* AListe);
TRef<IServiceInternetRelationEvenementPublic> GetServiceInternetRelationEvenementPublic(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
