// The remote services of the lists that describe establishments and what they offer: the kinds
// of establishment, the contracts, the first modern languages, the options, the streams, and the
// links between a speciality and an option, a speciality/option link and an establishment, a
// speciality and a host establishment. Their operations in wire order and the parameters that
// carry an article. With them, the national-import groups' and divisions' services that a
// contract's deletion calls, written from their declarations.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/contacts/TableDor_LV1.enregistrement.h"
#include "school/tables/contacts/TableDor_Option.enregistrement.h"
#include "school/tables/contacts/TableDor_RelationOptionEtablissement.enregistrement.h"
#include "school/tables/contacts/TableDor_RelationSpecialiteEtablissement.enregistrement.h"
#include "school/tables/contacts/TableDor_RelationSpecialiteOption.enregistrement.h"
#include "school/tables/core/TableDor_Contrat.enregistrement.h"
#include "school/tables/core/TableDor_Filiere.enregistrement.h"
#include "school/tables/core/TableDor_GenreEtablissement.enregistrement.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/core/ServiceGroupeGEP.interface.h"
#include "school/services/core/ServiceDivisionGEP.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceGenreEtablissement(M)                                                              \
  M(void, CreerSurModele, (Const, TypeGenreEtablissement, AGenreEtablissement), (Out, Cardinal, ANumeroCree))   \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))                                       \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroGenreEtablissement), (Const, String, ALibelle))            \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroGenreEtablissement))
QV_INTERFACE_SERVICE(IServiceGenreEtablissement, "{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}")

#define QV_CONVERSIONS_IServiceGenreEtablissement(D)            \
  D(Enregistrement, AGenreEtablissement, TXiGenreEtablissement) \
  D(Numero, ANumeroCree, TXiGenreEtablissement)                 \
  D(Numero, ANumeroGenreEtablissement, TXiGenreEtablissement)

#define QV_METHODES_IServiceContrat(M)                                                        \
  M(void, CreerSurModele, (Const, TypeContrat, AContrat), (Out, Cardinal, ANumeroCree))        \
  M(void, Creer, (Const, String, ACode), (Out, Cardinal, ANumeroCree))                         \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroContrat))
QV_INTERFACE_SERVICE(IServiceContrat, "{68C3EE60-CC1B-4A4E-80F9-1E3E290C0CF3}")

#define QV_CONVERSIONS_IServiceContrat(D)     \
  D(Enregistrement, AContrat, TXiContrat)     \
  D(Numero, ANumeroCree, TXiContrat)          \
  D(Numero, ANumeroContrat, TXiContrat)

#define QV_METHODES_IServiceLV1(M)                                                   \
  M(void, CreerSurModele, (Const, TypeLV1, ALV1), (Out, Cardinal, ANumeroCree))       \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))             \
  M(void, Modifier, (Valeur, Cardinal, ANumeroLV1), (Const, TypeLV1, ALV1))           \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroLV1))
QV_INTERFACE_SERVICE(IServiceLV1, "{C95C0A5F-9F8D-4735-8B3A-07C71CC6FD39}")

#define QV_CONVERSIONS_IServiceLV1(D) \
  D(Enregistrement, ALV1, TXiLV1)     \
  D(Numero, ANumeroCree, TXiLV1)      \
  D(Numero, ANumeroLV1, TXiLV1)

#define QV_METHODES_IServiceOption(M)                                                                       \
  M(void, Creer, (Const, String, AOpt1), (Const, String, AOpt2), (Const, String, AOpt3),                     \
    (Out, Cardinal, ANumeroCree))                                                                            \
  M(void, Modifier, (Valeur, Cardinal, ANumeroOption), (Const, TypeOption, AOption))                          \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroOption))                                                       \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauOptions),                           \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceOption, "{594F6BB7-4E53-4A37-A738-6BE65148A60A}")

// AOption names both the whole option record of Modifier and the array option of
// SupprimerTableau: the record is declared on Modifier alone (IServiceOption's own declaration).
#define QV_CONVERSIONS_IServiceOption(D)       \
  D(Numero, ANumeroCree, TXiOption)            \
  D(Numero, ANumeroOption, TXiOption)          \
  D(Numero, ATableauOptions.Elements, TXiOption)

#define QV_METHODES_IServiceFiliere(M)                                                                          \
  M(void, CreerSurModele, (Const, TypeFiliere, AFiliere), (Out, Cardinal, ANumeroCree))                          \
  M(void, Creer, (Valeur, TypeGenreFiliere, AGenre), (Const, String, ALibelleCourt), (Const, String, ALibelleLong), \
    (Out, Cardinal, ANumeroCree))                                                                                \
  M(void, Modifier, (Valeur, Cardinal, ANumeroFiliere), (Const, TypeFiliere, AFiliere))                           \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroFiliere))                                                          \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauFilieres),                              \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceFiliere, "{C75F00F6-BF95-4B49-A337-6B4E1E978314}")

#define QV_CONVERSIONS_IServiceFiliere(D)          \
  D(Enregistrement, AFiliere, TXiFiliere)          \
  D(Numero, ANumeroCree, TXiFiliere)               \
  D(Numero, ANumeroFiliere, TXiFiliere)            \
  D(Numero, ATableauFilieres.Elements, TXiFiliere)

#define QV_METHODES_IServiceRelationSpecialiteOption(M)                                                 \
  M(void, Creer, (Valeur, Cardinal, ANumeroOption), (Valeur, Cardinal, ANumeroSpecialite),               \
    (Out, Cardinal, ANumeroCree))                                                                        \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationSpecialiteOption))
QV_INTERFACE_SERVICE(IServiceRelationSpecialiteOption, "{E5C4ECE9-F9A4-4730-942C-D220C55F440C}")

#define QV_CONVERSIONS_IServiceRelationSpecialiteOption(D)                     \
  D(Numero, ANumeroOption, TXiOption)                                          \
  D(Numero, ANumeroSpecialite, TXiSpecialite)                                  \
  D(Numero, ANumeroCree, TXiRelationSpecialiteOption)                          \
  D(Numero, ANumeroRelationSpecialiteOption, TXiRelationSpecialiteOption)

#define QV_METHODES_IServiceRelationOptionEtablissement(M)                                                    \
  M(void, Creer, (Valeur, Cardinal, ANumeroRelationSpecialiteOption), (Valeur, Cardinal, ANumeroEtablissement), \
    (Out, Cardinal, ANumeroCree))                                                                              \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationOptionEtablissement))                                   \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationOptionEtablissement),        \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationOptionEtablissement, "{DC2E63F0-1165-4B8C-A7D8-08AFE7495B04}")

#define QV_CONVERSIONS_IServiceRelationOptionEtablissement(D)                                 \
  D(Numero, ANumeroRelationSpecialiteOption, TXiRelationSpecialiteOption)                     \
  D(Numero, ANumeroEtablissement, TXiEtablissement)                                           \
  D(Numero, ANumeroCree, TXiRelationOptionEtablissement)                                      \
  D(Numero, ANumeroRelationOptionEtablissement, TXiRelationOptionEtablissement)               \
  D(Numero, ATableauRelationOptionEtablissement.Elements, TXiRelationOptionEtablissement)

#define QV_METHODES_IServiceRelationSpecialiteEtablissement(M)                                                \
  M(void, Creer, (Valeur, Cardinal, ANumeroSpecialite), (Valeur, Cardinal, ANumeroEtablissementAccueil),       \
    (Out, Cardinal, ANumeroCree))                                                                              \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationSpecialiteEtablissement))
QV_INTERFACE_SERVICE(IServiceRelationSpecialiteEtablissement, "{466BCA5D-84DE-4D32-81ED-9DCF591D79B1}")

#define QV_CONVERSIONS_IServiceRelationSpecialiteEtablissement(D)                         \
  D(Numero, ANumeroSpecialite, TXiSpecialite)                                             \
  D(Numero, ANumeroEtablissementAccueil, TXiEtablissement)                                \
  D(Numero, ANumeroCree, TXiRelationSpecialiteEtablissement)                              \
  D(Numero, ANumeroRelationSpecialiteEtablissement, TXiRelationSpecialiteEtablissement)

// The services of a proxy list, by their GUIDs; "Service non recensé %s" when the list has none.
TRef<IServiceGenreEtablissement> GetServiceGenreEtablissement(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceContrat> GetServiceContrat(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceLV1> GetServiceLV1(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceOption> GetServiceOption(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceFiliere> GetServiceFiliere(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceRelationSpecialiteOption> GetServiceRelationSpecialiteOption(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceRelationOptionEtablissement> GetServiceRelationOptionEtablissement(
    const TListeProxiesServicesInvocables* AListe);
TRef<IServiceRelationSpecialiteEtablissement> GetServiceRelationSpecialiteEtablissement(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
