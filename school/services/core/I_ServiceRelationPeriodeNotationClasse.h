// The remote service of the classes' settings per grading period (assessment services):
// IServiceRelationPeriodeNotationClasse, its operations in wire order (a client sends 3 + the
// position). An array form takes the relations, the value and the option; those written
// "Tableau…" before the field answer nothing.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceRelationPeriodeNotationClasse(M)                                                    \
  M(void, CreerSurModele, (Const, TypeRelationPeriodeNotationClasse, ARelationPeriodeNotationClasse),           \
    (Out, Cardinal, ANumeroCree))                                                                                \
  M(void, Creer, (Valeur, Cardinal, ANumeroPeriodeNotation), (Valeur, Cardinal, ANumeroClasse),                  \
    (Out, Cardinal, ANumeroCree))                                                                                \
  M(void, ModifierCoefficient, (Valeur, Cardinal, ANumeroRelationPeriodeNotationClasse), (Valeur, Word, ACoefficient)) \
  M(void, ModifierArrondi, (Valeur, Cardinal, ANumeroRelationPeriodeNotationClasse), (Valeur, TypeArrondi, AArrondi))  \
  M(void, ModifierNoteCloture, (Valeur, Cardinal, ANumeroRelationPeriodeNotationClasse), (Valeur, Boolean, ACloturer)) \
  M(TRef<IResultat>, ModifierNoteClotureDuTableau, (Const, TCardinalDynArray, ATableauRelations),                \
    (Valeur, Boolean, ACloturer), (Valeur, TypeOptionOperationTableau, AOption))                                 \
  M(void, ModifierApprCloture, (Valeur, Cardinal, ANumeroRelationPeriodeNotationClasse), (Valeur, Boolean, ACloturer)) \
  M(TRef<IResultat>, ModifierApprClotureDuTableau, (Const, TCardinalDynArray, ATableauRelations),                \
    (Valeur, Boolean, ACloturer), (Valeur, TypeOptionOperationTableau, AOption))                                 \
  M(void, ModifierB2ICloture, (Valeur, Cardinal, ANumeroRelationPeriodeNotationClasse), (Valeur, Boolean, ACloturer))  \
  M(TRef<IResultat>, ModifierB2IClotureDuTableau, (Const, TCardinalDynArray, ATableauRelations),                 \
    (Valeur, Boolean, ACloturer), (Valeur, TypeOptionOperationTableau, AOption))                                 \
  M(void, ModifierBulletin, (Valeur, Cardinal, ANumeroRelationPeriodeNotationClasse), (Valeur, Cardinal, ANumeroBulletin)) \
  M(TRef<IResultat>, ModifierBulletinDuTableau, (Const, TCardinalDynArray, ATableauRelations),                   \
    (Valeur, Cardinal, ANumeroBulletin), (Valeur, TypeOptionOperationTableau, AOption))                          \
  M(void, ModifierDateClotureVS, (Valeur, Cardinal, ANumeroRelationPeriodeNotationClasse),                       \
    (Valeur, TDateTime, ADateClotureVS))                                                                         \
  M(TRef<IResultat>, ModifierDateClotureVSDuTableau, (Const, TCardinalDynArray, ATableauRelations),              \
    (Valeur, TDateTime, ADateClotureVS), (Valeur, TypeOptionOperationTableau, AOption))                          \
  M(TRef<IResultat>, ModifierDateClotureVSDuTableauParLaDateConseil, (Const, TCardinalDynArray, ATableauRelations), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  M(void, ModifierDateBulletin, (Valeur, Cardinal, ANumeroRelationPeriodeNotationClasse),                        \
    (Valeur, TDateTime, ADatePublicationBulletin))                                                               \
  M(void, ModifierTableauDatePublicationBulletin, (Const, TCardinalDynArray, ATableauRelations),                 \
    (Valeur, TDateTime, ADatePublicationBulletin), (Valeur, TypeOptionOperationTableau, AOption))                \
  M(void, ModifierPublierBulletin, (Valeur, Cardinal, ANumeroRelationPeriodeNotationClasse),                     \
    (Valeur, Boolean, ABulletinPublie))                                                                          \
  M(void, ModifierTableauPublierBulletin, (Const, TCardinalDynArray, ATableauRelations),                         \
    (Valeur, Boolean, ABulletinPublie), (Valeur, TypeOptionOperationTableau, AOption))                           \
  M(void, ModifierDateReleve, (Valeur, Cardinal, ANumeroRelationPeriodeNotationClasse),                          \
    (Valeur, TDateTime, ADatePublicationReleve))                                                                 \
  M(void, ModifierTableauDatePublicationReleve, (Const, TCardinalDynArray, ATableauRelations),                   \
    (Valeur, TDateTime, ADatePublicationReleve), (Valeur, TypeOptionOperationTableau, AOption))                  \
  M(void, ModifierPublierReleve, (Valeur, Cardinal, ANumeroRelationPeriodeNotationClasse),                       \
    (Valeur, Boolean, ARelevePublie))                                                                            \
  M(void, ModifierTableauPublierReleve, (Const, TCardinalDynArray, ATableauRelations),                           \
    (Valeur, Boolean, ARelevePublie), (Valeur, TypeOptionOperationTableau, AOption))                             \
  M(void, ModifierDateConseilClasse, (Valeur, Cardinal, ANumeroClasse), (Valeur, TDateTime, ADateConseil),       \
    (Valeur, Cardinal, ANumeroPeriodeNotation), (Valeur, Boolean, ADateClotureVS))                               \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationPeriodeNotationClasse))
QV_INTERFACE_SERVICE(IServiceRelationPeriodeNotationClasse, "{3AED1794-3E69-45DF-ACF8-5A4BFCA2D2FC}")

#define QV_CONVERSIONS_IServiceRelationPeriodeNotationClasse(D)                          \
  D(Enregistrement, ARelationPeriodeNotationClasse, TXiRelationPeriodeNotationClasse)    \
  D(Numero, ANumeroCree, TXiRelationPeriodeNotationClasse)                               \
  D(Numero, ANumeroRelationPeriodeNotationClasse, TXiRelationPeriodeNotationClasse)      \
  D(Numero, ATableauRelations.Elements, TXiRelationPeriodeNotationClasse)                \
  D(Numero, ANumeroPeriodeNotation, TXiPeriodeNotation)                                  \
  D(Numero, ANumeroClasse, TXiClasse)                                                    \
  D(Numero, ANumeroBulletin, TXiBulletin)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationPeriodeNotationClasse> GetServiceRelationPeriodeNotationClasse(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
