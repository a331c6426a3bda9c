// Next year's forecast teaching services' remote service: IServiceServicePrevisionnel, its
// operations in wire order and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Duree.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/I_ServiceRelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_ServicePrevisionnel.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Describes the remote interface for forecast services: creating them from a model, a parent or a
// subject link, changing their fields, grouping and aligning them, and deleting them. One macro
// list gives the operations to whatever M expands it, and a second ties parameter names to article
// tables. Some creations return the new number through ANumeroCree, while others return nothing to
// the caller. Parent and child are both services of the same table, so ANumeroServicePere and
// ANumeroServicePrevisionnel convert alike. The interface is reached through
// GetServiceServicePrevisionnel with a proxy list.
class TListeProxiesServicesInvocables;

// Covers the array form only; the one-service forms are spelled out in the list.
// ModifierEffectifTableau becomes M(TRef<IResultat>, ModifierEffectifTableau, (Const,
// TCardinalDynArray, ATableauServices), (Valeur, Cardinal, AEffectif), (Valeur,
// TypeOptionOperationTableau, AOption)). The array is named ATableauServices as in
// IServiceService, but here its elements convert to TXiServicePrevisionnel: a parameter name has
// its meaning within one interface. ActualisationDureeTableau carries three durations and
// SupprimerTableau no value at all, so neither fits this macro.
#define QV_TABLEAU_SERVICES_PREVISIONNELS_(M, Nom, Type, Parametre)                                        \
  M(TRef<IResultat>, Nom, (Const, TCardinalDynArray, ATableauServices), (Valeur, Type, Parametre),         \
    (Valeur, TypeOptionOperationTableau, AOption))
// An array form may sit far from its single form, as ActualisationDureeTableau does from
// ActualisationDuree, and must keep its place because the place is its number. The three durations
// share one type and run whole class, split, reduced; exchanging two compiles unnoticed.
// CreerFilsDePere, CreerRegroupement, CreerAlignement, CreerSelonRelationClassePrevMEF and
// CreerDeMEFPourClassePrev have no Out parameter, so a caller must find what they made some other
// way. ForcerDesactivationCrees takes a Boolean and no service number. Appending after the last
// entry keeps existing numbers, but that entry then needs a backslash.
#define QV_METHODES_IServiceServicePrevisionnel(M)                                                          \
  M(void, CreerSurModele, (Const, TypeServicePrevisionnel, AServicePrevisionnel), (Out, Cardinal, ANumeroCree)) \
  M(void, CreerFilsEnGroupe, (Valeur, Cardinal, ANumeroServicePere), (Valeur, TypeDuree, ADuree),           \
    (Valeur, Cardinal, AEffectif), (Valeur, TypeGenreDureePrev, AGenreDuree), (Valeur, Boolean, ACreationManuelle), \
    (Out, Cardinal, ANumeroCree))                                                                           \
  M(void, CreerSelonRelationMatiereMEFPourClassePrev, (Valeur, Cardinal, ANumeroRelationMatiereMEF),        \
    (Valeur, Cardinal, ANumeroClassePrev), (Valeur, Boolean, ADesactive), (Out, Cardinal, ANumeroCree))      \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroServicePrevisionnel),                                \
    (Const, TypeServicePrevisionnel, AServicePrevisionnel))                                                 \
  M(void, ModifierDesactive, (Valeur, Cardinal, ANumeroServicePrevisionnel), (Valeur, Boolean, ADesactive))  \
  QV_TABLEAU_SERVICES_PREVISIONNELS_(M, ModifierDesactiveTableau, Boolean, ADesactive)                      \
  M(void, ModifierAlignementMatierePrevisionnel, (Valeur, Cardinal, ANumeroServicePrevisionnel),            \
    (Valeur, Cardinal, ANumeroAlignementMatiere))                                                           \
  QV_TABLEAU_SERVICES_PREVISIONNELS_(M, ModifierAlignementMatierePrevisionnelTableau, Cardinal,             \
                                     ANumeroAlignementMatiere)                                              \
  M(void, ModifierDiscipline, (Valeur, Cardinal, ANumeroServicePrevisionnel), (Valeur, Cardinal, ANumeroDiscipline)) \
  QV_TABLEAU_SERVICES_PREVISIONNELS_(M, ModifierDisciplineTableau, Cardinal, ANumeroDiscipline)             \
  M(void, ModifierEffectif, (Valeur, Cardinal, ANumeroServicePrevisionnel), (Valeur, Cardinal, AEffectif))  \
  QV_TABLEAU_SERVICES_PREVISIONNELS_(M, ModifierEffectifTableau, Cardinal, AEffectif)                       \
  M(void, ModifierPonderation, (Valeur, Cardinal, ANumeroServicePrevisionnel), (Valeur, Cardinal, ANumeroPonderation)) \
  QV_TABLEAU_SERVICES_PREVISIONNELS_(M, ModifierPonderationTableau, Cardinal, ANumeroPonderation)           \
  M(void, ModifierModaliteDElection, (Valeur, Cardinal, ANumeroServicePrevisionnel),                       \
    (Valeur, TypeModaliteDElection, AModaliteDElection))                                                    \
  M(void, ModifierMatiere, (Valeur, Cardinal, ANumeroServicePrevisionnel), (Valeur, Cardinal, ANumeroMatiere)) \
  QV_TABLEAU_SERVICES_PREVISIONNELS_(M, ModifierMatiereTableau, Cardinal, ANumeroMatiere)                   \
  M(void, ModifierCreationManuelle, (Valeur, Cardinal, ANumeroServicePrevisionnel),                        \
    (Valeur, Boolean, ACreationManuelle))                                                                   \
  QV_TABLEAU_SERVICES_PREVISIONNELS_(M, ModifierCreationManuelleTableau, Boolean, ACreationManuelle)        \
  M(void, ModifierNombreDeFils, (Valeur, Cardinal, ANumeroServicePrevisionnel), (Valeur, Cardinal, ANombreDeFils)) \
  M(void, ActualisationDureeClasseEntiere, (Valeur, Cardinal, ANumeroServicePrevisionnel),                 \
    (Valeur, TypeDuree, ADureeClasseEntiere))                                                               \
  M(void, ActualisationDureeDedoublee, (Valeur, Cardinal, ANumeroServicePrevisionnel),                     \
    (Valeur, TypeDuree, ADureeDedoublee))                                                                   \
  M(void, ActualisationDureeReduite, (Valeur, Cardinal, ANumeroServicePrevisionnel), (Valeur, TypeDuree, ADureeReduite)) \
  M(void, ActualisationDuree, (Valeur, Cardinal, ANumeroServicePrevisionnel), (Valeur, TypeDuree, ADureeClasse), \
    (Valeur, TypeDuree, ADureeDedoublee), (Valeur, TypeDuree, ADureeReduite))                               \
  M(void, ModifierPere, (Valeur, Cardinal, ANumeroServicePrevisionnel), (Valeur, Boolean, AEstPere),         \
    (Valeur, Cardinal, ANumeroServicePere))                                                                 \
  M(void, CreerFilsDePere, (Valeur, Cardinal, ANumeroServicePrevisionnel), (Valeur, Boolean, ACreationManuelle)) \
  M(void, CreerRegroupement, (Valeur, Cardinal, ANumeroServicePrevisionnel))                                \
  M(void, CreerAlignement, (Valeur, Cardinal, ANumeroServicePrevisionnel))                                  \
  M(void, SupprimerAlignement, (Valeur, Cardinal, ANumeroServicePrevisionnel))                              \
  M(void, DetacherDAlignement, (Valeur, Cardinal, ANumeroServicePrevisionnel), (Valeur, Boolean, AConserverProfesseurs)) \
  M(TRef<IResultat>, ActualisationDureeTableau, (Const, TCardinalDynArray, ATableauServices),               \
    (Valeur, TypeDuree, ADureeClasse), (Valeur, TypeDuree, ADureeDedoublee), (Valeur, TypeDuree, ADureeReduite), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                          \
  QV_TABLEAU_SERVICES_PREVISIONNELS_(M, DetacherTableauDAlignement, Boolean, AConserverProfesseurs)         \
  M(void, CreerSelonRelationClassePrevMEF, (Valeur, Cardinal, ANumeroRelationClassePrevMEF),               \
    (Valeur, Cardinal, ANumeroRelationMatiereMEF))                                                          \
  M(void, CreerDeMEFPourClassePrev, (Valeur, Cardinal, ANumeroMEF), (Valeur, Cardinal, ANumeroClassePrev))   \
  M(void, ForcerDesactivationCrees, (Valeur, Boolean, ADesactivationForcee))                                \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroServicePrevisionnel))                                        \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauServices),                        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                          \
  M(void, DetacherDeSesRegroupements, (Valeur, Cardinal, ANumeroServicePrevisionnel),                       \
    (Valeur, TypeGenresDureePrev, AGenresDurees))                                                           \
  QV_TABLEAU_SERVICES_PREVISIONNELS_(M, DetacherTableauDeSesRegroupements, TypeGenresDureePrev, AGenresDurees)
// Fixes the GUID by which the proxy is looked up, so client and server must agree on it as well as
// on the order of the list above. The interface name is repeated at the end of QV_METHODES_ and
// QV_CONVERSIONS_, and the three have to stay in step. The conversion list that follows works by
// parameter name: a new operation that reuses ANumeroMatiere is tied to TXiMatiere with no further
// line, while a new name for an article number needs its own. AEffectif and ANombreDeFils are
// Cardinals without a line because they are plain counts.
QV_INTERFACE_SERVICE(IServiceServicePrevisionnel, "{76FC294B-8092-464C-A53E-8FBB0F46B77B}")

#define QV_CONVERSIONS_IServiceServicePrevisionnel(D)                           \
  D(Enregistrement, AServicePrevisionnel, TXiServicePrevisionnel)               \
  D(Numero, ANumeroServicePrevisionnel, TXiServicePrevisionnel)                 \
  D(Numero, ANumeroServicePere, TXiServicePrevisionnel)                         \
  D(Numero, ANumeroCree, TXiServicePrevisionnel)                                \
  D(Numero, ATableauServices.Elements, TXiServicePrevisionnel)                  \
  D(Numero, ANumeroRelationMatiereMEF, TXiRelationMatiereMEF)                   \
  D(Numero, ANumeroClassePrev, TXiClassePrev)                                   \
  D(Numero, ANumeroAlignementMatiere, TXiAlignementMatierePrevisionnel)         \
  D(Numero, ANumeroDiscipline, TXiDiscipline)                                   \
  D(Numero, ANumeroPonderation, TXiPonderation)                                 \
  D(Numero, ANumeroMatiere, TXiMatiere)                                         \
  D(Numero, ANumeroRelationClassePrevMEF, TXiRelationClassePrevMEF)             \
  D(Numero, ANumeroMEF, TXiMEF)

TRef<IServiceServicePrevisionnel> GetServiceServicePrevisionnel(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
