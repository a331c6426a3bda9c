// Next year's forecast classes: IServiceClassePrev (the classes, made by hand or carried over from
// this year's classes) and IServiceRelationClassePrevMEF (each class's head-count in each MEF it
// will teach, which derives the class's forecast services), their operations in wire order and
// the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_ClassePrev.enregistrement.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceClassePrev(M)                                                                  \
  M(void, CreerSurModele, (Const, TypeClassePrev, AClassePrev), (Out, Cardinal, ANumeroCree))              \
  M(void, Creer, (Const, String, ANom), (Out, Cardinal, ANumeroCree))                                      \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroClassePrev), (Const, String, ANom))                       \
  M(void, ModifierNiveau, (Valeur, Cardinal, ANumeroClassePrev), (Valeur, Cardinal, ANumeroNiveau))        \
  M(TRef<IResultat>, ModifierNiveauTableau, (Const, TCardinalDynArray, ATableauClassesPrev),              \
    (Valeur, Cardinal, ANumeroNiveau), (Valeur, TypeOptionOperationTableau, AOption))                      \
  M(void, CreerAPartirDesClasses)                                                                          \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroClassePrev))                                                \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauClassesPrev),                   \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceClassePrev, "{1D6ADE98-2A76-47D4-A57C-DDB47125A0EB}")

#define QV_CONVERSIONS_IServiceClassePrev(D)              \
  D(Enregistrement, AClassePrev, TXiClassePrev)           \
  D(Numero, ANumeroCree, TXiClassePrev)                   \
  D(Numero, ANumeroClassePrev, TXiClassePrev)             \
  D(Numero, ATableauClassesPrev.Elements, TXiClassePrev)  \
  D(Numero, ANumeroNiveau, TXiNiveau)

#define QV_METHODES_IServiceRelationClassePrevMEF(M)                                                          \
  M(void, CreerSurModele, (Const, TypeRelationClassePrevMEF, ARelationClassePrevMEF), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroClassePrev), (Valeur, Cardinal, ANumeroMEF),                      \
    (Valeur, Cardinal, AEffectif), (Out, Cardinal, ANumeroCree))                                              \
  M(void, ModifierEffectif, (Valeur, Cardinal, ANumeroRelationClassePrevMEF), (Valeur, Cardinal, AEffectif)) \
  M(TRef<IResultat>, ModifierEffectifTableau, (Const, TCardinalDynArray, ATableauRelationsClassePrevMEF),    \
    (Valeur, Cardinal, AEffectif), (Valeur, TypeOptionOperationTableau, AOption))                            \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationClassePrevMEF))                                        \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsClassePrevMEF),           \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationClassePrevMEF, "{8113E98E-CCAA-4638-B563-863C2A362154}")

#define QV_CONVERSIONS_IServiceRelationClassePrevMEF(D)                               \
  D(Enregistrement, ARelationClassePrevMEF, TXiRelationClassePrevMEF)                 \
  D(Numero, ANumeroCree, TXiRelationClassePrevMEF)                                    \
  D(Numero, ANumeroRelationClassePrevMEF, TXiRelationClassePrevMEF)                   \
  D(Numero, ATableauRelationsClassePrevMEF.Elements, TXiRelationClassePrevMEF)        \
  D(Numero, ANumeroClassePrev, TXiClassePrev)                                         \
  D(Numero, ANumeroMEF, TXiMEF)

TRef<IServiceClassePrev> GetServiceClassePrev(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceRelationClassePrevMEF> GetServiceRelationClassePrevMEF(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
