// The subject/MEF relations' remote services: IServiceRelationMatiereMEF (the curriculum lines and
// what hangs on them in next year's forecast) and IServiceRelationRelationsMatiereMEF (the
// mother/daughter links of the sub-services), their operations in wire order and the parameters
// that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Duree.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.enregistrement.h"
#include "school/tables/timetable/TableDor_ServicePrevisionnel.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Declares two contracts that work on the same curriculum lines: one creates, edits, activates and
// deletes the lines and builds their forecast structures and services, the other links a mother
// line to a daughter line. A line's number, obtained from a creating operation, is the key that
// later calls pass back. Each contract has an operations table, a GUID, a conversions table and a
// getter, which must stay in step. The name ATableauRelations occurs in both but points to
// different tables: lines in the first, links between lines in the second.
class TListeProxiesServicesInvocables;

// A set of kinds of forecast duration (whole class, split, reduced).
using TypeGenresDureePrev = TEnsemble<TypeGenreDureePrev>;
// A head-count or a number of structures of -101 given to the forecast services: computed.
inline constexpr Cardinal CEffectifCalcule = 4294967195u;

// Builds one entry for an operation that gives the same new value to an array of lines. With
// ModifierEffectifTableau, Cardinal, AEffectif it yields an entry returning TRef<IResultat> whose
// parameters are ATableauRelations, AEffectif and AOption, in that order. M is passed in because
// the helper stands inside a list that receives M as its own argument. Each use fills one place in
// the wire order: ModifierPonderation is sixth, its array form seventh and ModifierDiscipline
// eighth. Type must hold no bare comma, or the preprocessor would split it into two arguments.
#define QV_TABLEAU_RELATIONS_MATIERE_MEF_(M, Nom, Type, Parametre)                                        \
  M(TRef<IResultat>, Nom, (Const, TCardinalDynArray, ATableauRelations), (Valeur, Type, Parametre),    \
    (Valeur, TypeOptionOperationTableau, AOption))
// Helper uses count as entries, so moving or removing one renumbers everything after it. AEffectif
// is a Cardinal, so -101 travels as 4294967296 - 101 = 4294967195, the value of CEffectifCalcule;
// a test for a negative count would not catch it. CreerSiNecessaireStructurePRVPourDureesDuGenre
// takes a set of duration kinds, while ActualiserDureeDesStructuresPRV takes a single kind with
// its duration. CreerManuelle accepts an array of MEFs but returns neither an IResultat nor the
// numbers created, unlike the operations on arrays of relations, which return an IResultat.
#define QV_METHODES_IServiceRelationMatiereMEF(M)                                                          \
  M(void, CreerSurModele, (Const, TypeRelationMatiereMEF, ARelationMatiereMEF), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroRelationMere), (Valeur, Cardinal, ANumeroMatiere),               \
    (Valeur, Cardinal, ANumeroMEF), (Valeur, Boolean, ADepuisGEP), (Valeur, Cardinal, ANumeroEtablissement), \
    (Out, Cardinal, ANumeroCree))                                                                           \
  M(void, CreerUnSousService, (Valeur, Cardinal, ANumeroRelationMere), (Out, Cardinal, ANumeroCree))        \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroRelationMatiereMEF),                                 \
    (Const, TypeRelationMatiereMEF, ARelationMatiereMEF))                                                  \
  M(void, ModifierMatiere, (Valeur, Cardinal, ANumeroRelationMatiereMEF), (Valeur, Cardinal, ANumeroMatiere)) \
  M(void, ModifierPonderation, (Valeur, Cardinal, ANumeroRelationMatiereMEF),                               \
    (Valeur, Cardinal, ANumeroPonderation))                                                                 \
  QV_TABLEAU_RELATIONS_MATIERE_MEF_(M, ModifierPonderationTableau, Cardinal, ANumeroPonderation)           \
  M(void, ModifierDiscipline, (Valeur, Cardinal, ANumeroRelationMatiereMEF), (Valeur, Cardinal, ANumeroDiscipline)) \
  QV_TABLEAU_RELATIONS_MATIERE_MEF_(M, ModifierDisciplineTableau, Cardinal, ANumeroDiscipline)             \
  M(void, ModifierModaliteDElection, (Valeur, Cardinal, ANumeroRelationMatiereMEF),                         \
    (Valeur, TypeModaliteDElection, AModaliteDElection))                                                    \
  M(void, ModifierEffectif, (Valeur, Cardinal, ANumeroRelationMatiereMEF), (Valeur, Cardinal, AEffectif))  \
  QV_TABLEAU_RELATIONS_MATIERE_MEF_(M, ModifierEffectifTableau, Cardinal, AEffectif)                       \
  M(void, ModifierEffectifParGroupe, (Valeur, Cardinal, ANumeroRelationMatiereMEF),                         \
    (Valeur, Cardinal, AEffectifParGroupe))                                                                 \
  QV_TABLEAU_RELATIONS_MATIERE_MEF_(M, ModifierEffectifParGroupeTableau, Cardinal, AEffectifParGroupe)     \
  M(void, ModifierDureeMinimum, (Valeur, Cardinal, ANumeroRelationMatiereMEF), (Valeur, TypeDuree, ADureeMinimum)) \
  M(void, ModifierDureeMaximum, (Valeur, Cardinal, ANumeroRelationMatiereMEF), (Valeur, TypeDuree, ADureeMaximum)) \
  M(void, ModifierDureeDedoublee, (Valeur, Cardinal, ANumeroRelationMatiereMEF),                            \
    (Valeur, TypeDuree, ADureeDedoublee))                                                                   \
  M(void, ModifierDureeClasseEtablissement, (Valeur, Cardinal, ANumeroRelationMatiereMEF), (Valeur, TypeDuree, ADuree)) \
  M(void, ModifierDureeDedoubleeEtablissement, (Valeur, Cardinal, ANumeroRelationMatiereMEF),               \
    (Valeur, TypeDuree, ADuree))                                                                            \
  M(void, ModifierDureeReduiteEtablissement, (Valeur, Cardinal, ANumeroRelationMatiereMEF), (Valeur, TypeDuree, ADuree)) \
  M(void, CreerSiNecessaireStructurePRVPourDureesDuGenre, (Valeur, Cardinal, ANumeroRelationMatiereMEF),   \
    (Valeur, TypeGenresDureePrev, AGenresDureePrev))                                                        \
  M(void, CreerStructurePRVEtServicesPrevisionnels, (Valeur, Cardinal, ANumeroRelationMatiereMEF))          \
  M(void, ModifierRelationMere, (Valeur, Cardinal, ANumeroRelationMatiereMEF), (Valeur, Cardinal, ANumeroRelationMere)) \
  M(void, ActualiserDureeDesStructuresPRV, (Valeur, Cardinal, ANumeroRelationMatiereMEF),                   \
    (Valeur, TypeGenreDureePrev, AGenreDuree), (Valeur, TypeDuree, ADuree))                                 \
  M(void, GererActivation, (Valeur, Cardinal, ANumeroRelationMatiereMEF), (Valeur, Boolean, AActive))       \
  QV_TABLEAU_RELATIONS_MATIERE_MEF_(M, GererActivationTableau, Boolean, AActive)                           \
  M(void, CreerManuelle, (Valeur, Cardinal, ANumeroMatiere), (Const, TCardinalDynArray, ATableauMEF))       \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationMatiereMEF))                                         \
  M(void, SupprimerServicesPrevisionnel, (Valeur, Cardinal, ANumeroRelationMatiereMEF))                     \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                       \
    (Valeur, TypeOptionOperationTableau, AOption))
// Each conversion below applies to a parameter name wherever it occurs: the line for
// ANumeroRelationMere serves Creer, CreerUnSousService and ModifierRelationMere. The name must
// therefore mean the same table in all of them. Durations, head-counts and flags have no line
// because they are plain values; a new parameter that carries an article's number needs one,
// unless it reuses a listed name.
QV_INTERFACE_SERVICE(IServiceRelationMatiereMEF, "{9DBEB487-DF9B-487C-8907-AE668991927B}")

#define QV_CONVERSIONS_IServiceRelationMatiereMEF(D)                  \
  D(Enregistrement, ARelationMatiereMEF, TXiRelationMatiereMEF)       \
  D(Numero, ANumeroCree, TXiRelationMatiereMEF)                       \
  D(Numero, ANumeroRelationMere, TXiRelationMatiereMEF)               \
  D(Numero, ANumeroMatiere, TXiMatiere)                               \
  D(Numero, ANumeroMEF, TXiMEF)                                       \
  D(Numero, ANumeroEtablissement, TXiEtablissementBase)               \
  D(Numero, ANumeroRelationMatiereMEF, TXiRelationMatiereMEF)         \
  D(Numero, ATableauRelations.Elements, TXiRelationMatiereMEF)        \
  D(Numero, ANumeroPonderation, TXiPonderation)                       \
  D(Numero, ANumeroDiscipline, TXiDiscipline)                         \
  D(Numero, ATableauMEF.Elements, TXiMEF)

#define QV_METHODES_IServiceRelationRelationsMatiereMEF(M)                                              \
  M(void, Creer, (Valeur, Cardinal, ANumeroRelationMere), (Valeur, Cardinal, ANumeroRelationFille),     \
    (Out, Cardinal, ANumeroCree))                                                                       \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationRelationsMatiereMEF))                            \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                   \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationRelationsMatiereMEF, "{97DC1C6C-3E25-4044-86EC-FD402FA000E6}")

#define QV_CONVERSIONS_IServiceRelationRelationsMatiereMEF(D)                         \
  D(Numero, ANumeroRelationMere, TXiRelationMatiereMEF)                               \
  D(Numero, ANumeroRelationFille, TXiRelationMatiereMEF)                              \
  D(Numero, ANumeroCree, TXiRelationRelationsMatiereMEF)                              \
  D(Numero, ANumeroRelationRelationsMatiereMEF, TXiRelationRelationsMatiereMEF)       \
  D(Numero, ATableauRelations.Elements, TXiRelationRelationsMatiereMEF)

TRef<IServiceRelationMatiereMEF> GetServiceRelationMatiereMEF(const TListeProxiesServicesInvocables* AListe);
// Links have numbers of their own. Creer takes two line numbers, say mother 12 and daughter 30,
// and gives back the number of the link, say 5; Supprimer and SupprimerTableau expect that 5, not
// 12 or 30. All of these are Cardinal, so the compiler accepts a line's number in place of a
// link's. The two getters likewise return different interfaces, and a reference from one cannot
// stand in for the other.
TRef<IServiceRelationRelationsMatiereMEF> GetServiceRelationRelationsMatiereMEF(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
