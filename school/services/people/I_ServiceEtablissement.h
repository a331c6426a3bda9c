// The establishments' remote services: IServiceEtablissement (every establishment the base knows),
// IServiceEtablissementBase (the establishments the base holds), the local-only
// IServiceIntegriteEtablissement, and the first-language links of an establishment,
// IServiceRelationEtablissementLV1. Their operations in wire order and the parameters that carry
// an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/contacts/TableDor_RelationEtablissementLV1.enregistrement.h"
#include "school/tables/core/TableDor_Etablissement.enregistrement.h"
#include "school/tables/core/TableDor_EtablissementBase.enregistrement.h"
#include "school/tables/parameters/Type_CoordonneesEtablissement.h"
#include "school/services/core/I_ServiceEtablissementBase.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;


#define QV_METHODES_IServiceEtablissement(M)                                                                   \
  M(void, CreerSurModele, (Const, TypeEtablissement, AEtablissement), (Out, Cardinal, ANumeroCree))             \
  M(void, Creer, (Const, String, ANom), (Const, String, ANumeroRNE),                                            \
    (Valeur, TypeUtilisationsEtablissement, AUtilisation), (Out, Cardinal, ANumeroCree))                        \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroEtablissement), (Const, TypeEtablissement, AEtablissement)) \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroEtablissement), (Const, String, ANom))                          \
  M(void, ModifierAbreviation, (Valeur, Cardinal, ANumeroEtablissement), (Const, String, AAbreviation))          \
  M(void, ModifierSigle, (Valeur, Cardinal, ANumeroEtablissement), (Const, String, ASigle))                      \
  M(void, ModifierGenreEtablissement, (Valeur, Cardinal, ANumeroEtablissement),                                  \
    (Valeur, Cardinal, ANumeroGenreEtablissement))                                                               \
  M(void, ModifierAcademie, (Valeur, Cardinal, ANumeroEtablissement), (Const, String, AAcademie))                \
  M(void, ModifierZone, (Valeur, Cardinal, ANumeroEtablissement), (Valeur, Cardinal, ANumeroZone))               \
  M(void, ModifierStatut, (Valeur, Cardinal, ANumeroEtablissement), (Valeur, TypeStatutEtablissement, AStatut))  \
  M(void, ModifierUtilisation, (Valeur, Cardinal, ANumeroEtablissement),                                         \
    (Valeur, TypeUtilisationsEtablissement, AUtilisation))                                                       \
  M(void, ModifierNumeroRNE, (Valeur, Cardinal, ANumeroEtablissement), (Const, String, ANumeroRNE))              \
  M(void, ModifierCoordonnees, (Valeur, Cardinal, ANumeroEtablissement),                                         \
    (Const, TypeCoordonneesEtablissement, ACoordonnees))                                                         \
  M(void, ModifierAdresse1, (Valeur, Cardinal, ANumeroEtablissement), (Const, String, AAdresse1))                \
  M(void, ModifierAdresse2, (Valeur, Cardinal, ANumeroEtablissement), (Const, String, AAdresse2))                \
  M(void, ModifierAdresse3, (Valeur, Cardinal, ANumeroEtablissement), (Const, String, AAdresse3))                \
  M(void, ModifierAdresse4, (Valeur, Cardinal, ANumeroEtablissement), (Const, String, AAdresse4))                \
  M(void, ModifierCodePostal, (Valeur, Cardinal, ANumeroEtablissement), (Const, String, ACodePostal))            \
  M(void, ModifierVille, (Valeur, Cardinal, ANumeroEtablissement), (Valeur, Cardinal, ANumeroVille))             \
  M(void, ModifierDepartement, (Valeur, Cardinal, ANumeroEtablissement), (Valeur, Cardinal, ANumeroDepartement)) \
  M(void, ModifierPays, (Valeur, Cardinal, ANumeroEtablissement), (Valeur, Cardinal, ANumeroPays))               \
  M(void, ModifierTelSecretariat, (Valeur, Cardinal, ANumeroEtablissement), (Const, String, ATelephoneSecretariat)) \
  M(void, ModifierTelScolarite, (Valeur, Cardinal, ANumeroEtablissement), (Const, String, ATelephoneScolarite))  \
  M(void, ModifierFax, (Valeur, Cardinal, ANumeroEtablissement), (Const, String, AFax))                          \
  M(void, ModifierEmail, (Valeur, Cardinal, ANumeroEtablissement), (Const, String, AEmail),                      \
    (Valeur, Boolean, ACorrDefautEmailAutorise))                                                                 \
  M(void, ModifierSiteInternet, (Valeur, Cardinal, ANumeroEtablissement), (Const, String, ASiteInternet))        \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroEtablissement))
QV_INTERFACE_SERVICE(IServiceEtablissement, "{2C25FF07-E67B-4C56-B771-2F43F28226A6}")

#define QV_CONVERSIONS_IServiceEtablissement(D)                  \
  D(Enregistrement, AEtablissement, TXiEtablissement)            \
  D(Numero, ANumeroCree, TXiEtablissement)                       \
  D(Numero, ANumeroEtablissement, TXiEtablissement)              \
  D(Numero, ANumeroGenreEtablissement, TXiGenreEtablissement)    \
  D(Numero, ANumeroZone, TXiZone)                                \
  D(Numero, ANumeroVille, TXiVille)                              \
  D(Numero, ANumeroDepartement, TXiDepartement)                  \
  D(Numero, ANumeroPays, TXiPays)                                \
  D(Numero, ACoordonnees.NumeroVille, TXiVille)                  \
  D(Numero, ACoordonnees.NumeroDepartement, TXiDepartement)      \
  D(Numero, ACoordonnees.NumeroPays, TXiPays)

// IServiceEtablissementBase is declared with the common services (school/services/core/I_ServiceEtablissementBase.h).

#define QV_CONVERSIONS_IServiceEtablissementBase(D)                        \
  D(Numero, ANumeroCree, TXiEtablissementBase)                             \
  D(Numero, ANumeroEtablissementBase, TXiEtablissementBase)                \
  D(Numero, ATableauEtablissements.Elements, TXiEtablissementBase)         \
  D(Numero, ATableauEtablissementsBase.Elements, TXiEtablissementBase)     \
  D(Numero, ANumeroEtablissement, TXiEtablissement)                        \
  D(Numero, ANumeroEntete, TXiEntete)

// Whether an establishment may be deleted (the result), and whether students or history rows,
// which its deletion clears or removes, name it (AReferenceParElevesOuHistorique). Reached only by
// the server's own code.
#define QV_METHODES_IServiceIntegriteEtablissement(M)                                 \
  M(Boolean, EstSupprimable, (Valeur, Cardinal, ANumeroEtablissement),                \
    (Out, Boolean, AReferenceParElevesOuHistorique))
QV_INTERFACE_SERVICE(IServiceIntegriteEtablissement, "{8855B2A4-5B74-4EF4-AA0E-1E84C6F020DF}")

#define QV_METHODES_IServiceRelationEtablissementLV1(M)                                                        \
  M(void, CreerSurModele, (Const, TypeRelationEtablissementLV1, ARelationEtablissementLV1),                    \
    (Out, Cardinal, ANumeroCree))                                                                               \
  M(void, Creer, (Valeur, Cardinal, ANumeroEtablissementAccueil), (Valeur, Cardinal, ANumeroLV1),             \
    (Out, Cardinal, ANumeroCree))                                                                               \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationEtablissementLV1))                                      \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationEtablissementLV1),           \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationEtablissementLV1, "{651FFA45-4B0D-498C-82B9-15E57C283CF1}")

#define QV_CONVERSIONS_IServiceRelationEtablissementLV1(D)                                  \
  D(Enregistrement, ARelationEtablissementLV1, TXiRelationEtablissementLV1)                 \
  D(Numero, ANumeroCree, TXiRelationEtablissementLV1)                                       \
  D(Numero, ANumeroEtablissementAccueil, TXiEtablissement)                                  \
  D(Numero, ANumeroLV1, TXiLV1)                                                             \
  D(Numero, ANumeroRelationEtablissementLV1, TXiRelationEtablissementLV1)                   \
  D(Numero, ATableauRelationEtablissementLV1.Elements, TXiRelationEtablissementLV1)

// The services of a proxy list, by their GUIDs; "Service non recensé %s" when the list has none.
TRef<IServiceEtablissement> GetServiceEtablissement(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceEtablissementBase> GetServiceEtablissementBase(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceIntegriteEtablissement> GetServiceIntegriteEtablissement(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceRelationEtablissementLV1> GetServiceRelationEtablissementLV1(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
