// The remote service of the teaching services' settings per grading period (assessment
// services): IServiceRelationPeriodeNotationService, its operations in wire order (a client sends
// 3 + the position).
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.enregistrement.h"

namespace qv {

// Each M entry gives a return type, an operation name, then one (mode, type, name) group per
// parameter. The order is the wire contract: an entry inserted before Supprimer would make an
// older client's Supprimer reach the new operation, and its SupprimerTableau reach Supprimer. An
// entry added at the end leaves the existing numbers alone. ModifierCoefficientNoteHaute and
// ModifierCoefficientNoteBasse both take a Cardinal then a Word, so swapping them still compiles
// while clients write the other coefficient. InverserActivitePeriode receives no target state,
// whereas ModifierPeriodeActive receives the Boolean to store.
#define QV_METHODES_IServiceRelationPeriodeNotationService(M)                                                     \
  M(void, CreerSurModele, (Const, TypeRelationPeriodeNotationService, ARelationPeriodeNotationService),           \
    (Out, Cardinal, ANumeroCree))                                                                                  \
  M(void, Creer, (Valeur, Cardinal, ANumeroPeriodeNotation), (Valeur, Cardinal, ANumeroService),                   \
    (Out, Cardinal, ANumeroCree))                                                                                  \
  M(void, Modifier, (Valeur, Cardinal, ANumeroRelationPeriodeNotationService),                                     \
    (Const, TypeRelationPeriodeNotationService, ARelationPeriodeNotationService))                                  \
  M(void, ModifierPeriodeActive, (Valeur, Cardinal, ANumeroRelationPeriodeNotationService), (Valeur, Boolean, APeriodeActive)) \
  M(void, ModifierMoyenneParSousMatiere, (Valeur, Cardinal, ANumeroRelationPeriodeNotationService),                \
    (Valeur, Boolean, AMoyenneParSousMatiere))                                                                                    \
  M(void, ModifierRefBulletinSurLaClasse, (Valeur, Cardinal, ANumeroRelationPeriodeNotationService),               \
    (Valeur, Boolean, ARefBulletinSurLaClasse))                                                                                    \
  M(void, ModifierAvecBonus, (Valeur, Cardinal, ANumeroRelationPeriodeNotationService), (Valeur, Boolean, AAvecBonus)) \
  M(void, ModifierUniquementNotesSupA10, (Valeur, Cardinal, ANumeroRelationPeriodeNotationService),                \
    (Valeur, Boolean, AUniquementNotesSupA10))                                                                                    \
  M(void, ModifierCoefficientService, (Valeur, Cardinal, ANumeroRelationPeriodeNotationService),                   \
    (Valeur, Word, ACoefficientService))                                                                                  \
  M(void, ModifierCoefficientNoteHaute, (Valeur, Cardinal, ANumeroRelationPeriodeNotationService),                 \
    (Valeur, Word, ACoefficientNoteHaute))                                                                                  \
  M(void, ModifierCoefficientNoteBasse, (Valeur, Cardinal, ANumeroRelationPeriodeNotationService),                 \
    (Valeur, Word, ACoefficientNoteBasse))                                                                                  \
  M(void, ModifierArrondi, (Valeur, Cardinal, ANumeroRelationPeriodeNotationService), (Valeur, TypeArrondi, AArrondi)) \
  M(void, ModifierArrondiMoyClasseGroupe, (Valeur, Cardinal, ANumeroRelationPeriodeNotationService),               \
    (Valeur, TypeArrondi, AArrondi))                                                                               \
  M(void, InverserActivitePeriode, (Valeur, Cardinal, ANumeroRelationPeriodeNotationService))                      \
  M(void, ModifierNombreECTS, (Valeur, Cardinal, ANumeroRelationPeriodeNotationService), (Valeur, Integer, ANombreECTS)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationPeriodeNotationService))                                    \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                              \
    (Valeur, TypeOptionOperationTableau, AOption))
// The GUID is the key by which the getter below finds the service, so a client and a server must
// hold the same one; with another value the lookup ends in the "Service non recensé" error. The
// conversions that follow go by parameter name and not by operation: the single line for
// ANumeroRelationPeriodeNotationService stands for that parameter wherever the list uses it, from
// Modifier to Supprimer. A new operation should therefore reuse these names, or bring a D line for
// each new name that carries an article number. For an array, the line names its Elements.
QV_INTERFACE_SERVICE(IServiceRelationPeriodeNotationService, "{D730A6B9-2D9C-4518-9E06-EC304C4EE019}")

#define QV_CONVERSIONS_IServiceRelationPeriodeNotationService(D)                                  \
  D(Enregistrement, ARelationPeriodeNotationService, TXiRelationPeriodeNotationService)           \
  D(Numero, ANumeroCree, TXiRelationPeriodeNotationService)                                       \
  D(Numero, ANumeroRelationPeriodeNotationService, TXiRelationPeriodeNotationService)             \
  D(Numero, ATableauRelations.Elements, TXiRelationPeriodeNotationService)                        \
  D(Numero, ANumeroPeriodeNotation, TXiPeriodeNotation)                                           \
  D(Numero, ANumeroService, TXiService)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationPeriodeNotationService> GetServiceRelationPeriodeNotationService(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
