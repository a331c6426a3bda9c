// Next year's forecast structures by level: IServiceStructurePRV (how one subject of the
// curriculum is taught at one level: sub-subject, discipline, weighting, duration of one kind,
// modality and its numbers of class and group slots), IServiceRelationStructureMatiereMEF (the
// subject/MEF relations a structure comes from) and IServiceRelationDisciplineStructurePRV (the
// discipline of each class or group slot), their operations in wire order and the parameters
// that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Duree.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_RelationDisciplineStructurePRV.enregistrement.h"
#include "school/tables/timetable/TableDor_RelationStructureMatiereMEF.enregistrement.h"
#include "school/tables/timetable/TableDor_StructurePRV.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

// The value of ANumeroSousMatiere that gives a structure its own subject as sub-subject.
constexpr Cardinal CSousMatiereDeLaMatiere = 4294967280u;  // -16

#define QV_TABLEAU_STRUCTURES_PRV_(M, Nom, Type, Parametre)                                       \
  M(TRef<IResultat>, Nom, (Const, TCardinalDynArray, ATableauStructures), (Valeur, Type, Parametre), \
    (Valeur, TypeOptionOperationTableau, AOption))

#define QV_METHODES_IServiceStructurePRV(M)                                                                  \
  M(void, CreerSurModele, (Const, TypeStructurePRV, AStructurePRV), (Out, Cardinal, ANumeroCree))            \
  M(void, Creer, (Valeur, Cardinal, ANumeroNiveau), (Valeur, Cardinal, ANumeroMatiere),                      \
    (Valeur, Cardinal, ANumeroSousMatiere), (Valeur, Cardinal, ANumeroDiscipline),                           \
    (Valeur, Cardinal, ANumeroPonderation), (Valeur, TypeDuree, ADureeMEF),                                  \
    (Valeur, TypeGenreDureePrev, AGenreDuree), (Valeur, TypeModaliteDElection, AModalite),                   \
    (Out, Cardinal, ANumeroCree))                                                                            \
  M(void, CreerDeRelationMatiereMEF, (Valeur, Cardinal, ANumeroRelationMatiereMEF),                          \
    (Valeur, TypeGenreDureePrev, AGenreDuree), (Out, Cardinal, ANumeroCree))                                 \
  M(void, ModifierNiveau, (Valeur, Cardinal, ANumeroStructurePRV), (Valeur, Cardinal, ANumeroNiveau))        \
  QV_TABLEAU_STRUCTURES_PRV_(M, ModifierNiveauTableau, Cardinal, ANumeroNiveau)                              \
  M(void, ModifierMatiere, (Valeur, Cardinal, ANumeroStructurePRV), (Valeur, Cardinal, ANumeroMatiere))      \
  M(void, ModifierSousMatiere, (Valeur, Cardinal, ANumeroStructurePRV), (Valeur, Cardinal, ANumeroSousMatiere)) \
  QV_TABLEAU_STRUCTURES_PRV_(M, ModifierSousMatiereTableau, Cardinal, ANumeroSousMatiere)                    \
  M(void, ModifierDiscipline, (Valeur, Cardinal, ANumeroStructurePRV), (Valeur, Cardinal, ANumeroDiscipline)) \
  QV_TABLEAU_STRUCTURES_PRV_(M, ModifierDisciplineTableau, Cardinal, ANumeroDiscipline)                      \
  M(void, ModifierPonderation, (Valeur, Cardinal, ANumeroStructurePRV), (Valeur, Cardinal, ANumeroPonderation)) \
  QV_TABLEAU_STRUCTURES_PRV_(M, ModifierPonderationTableau, Cardinal, ANumeroPonderation)                    \
  M(void, ModifierDureeMEF, (Valeur, Cardinal, ANumeroStructurePRV), (Valeur, TypeDuree, ADureeMEF))         \
  M(void, ModifierNombreClasses, (Valeur, Cardinal, ANumeroStructurePRV), (Valeur, Cardinal, ANombreClasses), \
    (Valeur, Boolean, AActualiserRelationsDiscipline))                                                       \
  M(void, ModifierNombreGroupes, (Valeur, Cardinal, ANumeroStructurePRV), (Valeur, Cardinal, ANombreGroupes), \
    (Valeur, Boolean, AActualiserRelationsDiscipline))                                                       \
  M(void, ModifierModalite, (Valeur, Cardinal, ANumeroStructurePRV), (Valeur, TypeModaliteDElection, AModalite)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroStructurePRV))                                                \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauStructures),                       \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceStructurePRV, "{F0771858-9D35-4085-A0C3-90E5C10DDB60}")

#define QV_CONVERSIONS_IServiceStructurePRV(D)               \
  D(Enregistrement, AStructurePRV, TXiStructurePRV)          \
  D(Numero, ANumeroCree, TXiStructurePRV)                    \
  D(Numero, ANumeroStructurePRV, TXiStructurePRV)            \
  D(Numero, ATableauStructures.Elements, TXiStructurePRV)    \
  D(Numero, ANumeroNiveau, TXiNiveau)                        \
  D(Numero, ANumeroMatiere, TXiMatiere)                      \
  D(Numero, ANumeroSousMatiere, TXiMatiere)                  \
  D(Numero, ANumeroDiscipline, TXiDiscipline)                \
  D(Numero, ANumeroPonderation, TXiPonderation)              \
  D(Numero, ANumeroRelationMatiereMEF, TXiRelationMatiereMEF)

#define QV_METHODES_IServiceRelationStructureMatiereMEF(M)                                                 \
  M(void, Creer, (Valeur, Cardinal, ANumeroStructure), (Valeur, Cardinal, ANumeroRelation),                \
    (Out, Cardinal, ANumeroCree))                                                                          \
  M(void, DetacherStructure, (Valeur, Cardinal, ANumeroRelationStructureMatiereMEF))                       \
  M(void, ModifierStructure, (Valeur, Cardinal, ANumeroRelationStructureMatiereMEF),                       \
    (Valeur, Cardinal, ANumeroStructure))                                                                  \
  M(void, ModifierRelationMatiereMEF, (Valeur, Cardinal, ANumeroRelationStructureMatiereMEF),              \
    (Valeur, Cardinal, ANumeroRelationMatiereMEF))                                                         \
  M(TRef<IResultat>, DetacherStructuresTableau, (Const, TCardinalDynArray, ATableauRelations),             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                         \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationStructureMatiereMEF))                               \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                      \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationStructureMatiereMEF, "{93E9A5B1-D0B6-4D05-B4F2-697FB2806350}")

#define QV_CONVERSIONS_IServiceRelationStructureMatiereMEF(D)                       \
  D(Numero, ANumeroStructure, TXiStructurePRV)                                      \
  D(Numero, ANumeroRelation, TXiRelationMatiereMEF)                                 \
  D(Numero, ANumeroRelationMatiereMEF, TXiRelationMatiereMEF)                       \
  D(Numero, ANumeroCree, TXiRelationStructureMatiereMEF)                            \
  D(Numero, ANumeroRelationStructureMatiereMEF, TXiRelationStructureMatiereMEF)     \
  D(Numero, ATableauRelations.Elements, TXiRelationStructureMatiereMEF)

#define QV_METHODES_IServiceRelationDisciplineStructurePRV(M)                                              \
  M(void, Creer, (Valeur, Cardinal, ANumeroStructure), (Valeur, Cardinal, AIndiceStructure),               \
    (Valeur, Cardinal, ANumeroDiscipline), (Valeur, TypeGenreStructure, AGenreStructure),                  \
    (Out, Cardinal, ANumeroCree))                                                                          \
  M(void, ModifierDiscipline, (Valeur, Cardinal, ANumeroRelationDisciplineStructurePRV),                   \
    (Valeur, Cardinal, ANumeroDiscipline))                                                                 \
  M(TRef<IResultat>, ModifierDisciplineTableau, (Const, TCardinalDynArray, ATableauRelations),             \
    (Valeur, Cardinal, ANumeroDiscipline), (Valeur, TypeOptionOperationTableau, AOption))                  \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationDisciplineStructurePRV))                            \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                      \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationDisciplineStructurePRV, "{5D8ABAA7-A238-4B6A-9607-B008E95CB508}")

#define QV_CONVERSIONS_IServiceRelationDisciplineStructurePRV(D)                              \
  D(Numero, ANumeroStructure, TXiStructurePRV)                                                \
  D(Numero, ANumeroDiscipline, TXiDiscipline)                                                 \
  D(Numero, ANumeroCree, TXiRelationDisciplineStructurePRV)                                   \
  D(Numero, ANumeroRelationDisciplineStructurePRV, TXiRelationDisciplineStructurePRV)         \
  D(Numero, ATableauRelations.Elements, TXiRelationDisciplineStructurePRV)

TRef<IServiceStructurePRV> GetServiceStructurePRV(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceRelationStructureMatiereMEF> GetServiceRelationStructureMatiereMEF(
    const TListeProxiesServicesInvocables* AListe);
TRef<IServiceRelationDisciplineStructurePRV> GetServiceRelationDisciplineStructurePRV(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
