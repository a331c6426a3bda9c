// Next year's forecast structures by level, their links to the subject/MEF relations they come
// from and the disciplines of their class and group slots. A structure's deletion takes its slots
// and links; a change of its numbers of classes or groups may adjust its slots, a slot that
// cannot be deleted or made being journalled while the others are still handled.
#pragma once

#include "school/services/core/I_ServicesStructuresPRV.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/timetable/TableDor_RelationDisciplineStructurePRV.h"
#include "school/tables/timetable/TableDor_RelationStructureMatiereMEF.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"

namespace qv {

// The most class or group slots a structure's adjustment makes.
constexpr Cardinal CMaxEmplacementsStructurePRV = 1000;

class TServiceStructurePRV : public TServiceTableDorvan<IServiceStructurePRV, TXiStructurePRV> {
  QV_CLASSE(TServiceStructurePRV)
 public:
  TServiceStructurePRV(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeStructurePRV& AStructurePRV, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroNiveau, Cardinal ANumeroMatiere, Cardinal ANumeroSousMatiere, Cardinal ANumeroDiscipline,
             Cardinal ANumeroPonderation, TypeDuree ADureeMEF, TypeGenreDureePrev AGenreDuree,
             TypeModaliteDElection AModalite, Cardinal& ANumeroCree) override;
  // The structure of the relation's level, subjects, discipline, weighting and modality, with the
  // relation's establishment duration of the kind (a kind the relation does not last: the whole
  // class for no time); none (0) when the relation's MEF has no level. Not linked to the relation.
  void CreerDeRelationMatiereMEF(Cardinal ANumeroRelationMatiereMEF, TypeGenreDureePrev AGenreDuree,
                                 Cardinal& ANumeroCree) override;
  void ModifierNiveau(Cardinal ANumeroStructurePRV, Cardinal ANumeroNiveau) override;
  TRef<IResultat> ModifierNiveauTableau(const TCardinalDynArray& ATableauStructures, Cardinal ANumeroNiveau,
                                        TypeOptionOperationTableau AOption) override;
  void ModifierMatiere(Cardinal ANumeroStructurePRV, Cardinal ANumeroMatiere) override;
  // CSousMatiereDeLaMatiere gives the structure its own subject.
  void ModifierSousMatiere(Cardinal ANumeroStructurePRV, Cardinal ANumeroSousMatiere) override;
  TRef<IResultat> ModifierSousMatiereTableau(const TCardinalDynArray& ATableauStructures, Cardinal ANumeroSousMatiere,
                                             TypeOptionOperationTableau AOption) override;
  void ModifierDiscipline(Cardinal ANumeroStructurePRV, Cardinal ANumeroDiscipline) override;
  TRef<IResultat> ModifierDisciplineTableau(const TCardinalDynArray& ATableauStructures, Cardinal ANumeroDiscipline,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierPonderation(Cardinal ANumeroStructurePRV, Cardinal ANumeroPonderation) override;
  TRef<IResultat> ModifierPonderationTableau(const TCardinalDynArray& ATableauStructures, Cardinal ANumeroPonderation,
                                             TypeOptionOperationTableau AOption) override;
  void ModifierDureeMEF(Cardinal ANumeroStructurePRV, TypeDuree ADureeMEF) override;
  void ModifierNombreClasses(Cardinal ANumeroStructurePRV, Cardinal ANombreClasses,
                             Boolean AActualiserRelationsDiscipline) override;
  void ModifierNombreGroupes(Cardinal ANumeroStructurePRV, Cardinal ANombreGroupes,
                             Boolean AActualiserRelationsDiscipline) override;
  void ModifierModalite(Cardinal ANumeroStructurePRV, TypeModaliteDElection AModalite) override;
  // Its slots and its links, then the structure.
  void Supprimer(Cardinal ANumeroStructurePRV) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauStructures, TypeOptionOperationTableau AOption) override;

 private:
  template <class TChanger>
  void Changer(Cardinal N, TChanger&& AChanger);
  template <class TOperation>
  TRef<IResultat> Tableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption, TOperation&& AOperation);
  // One number of slots set, then, when asked, the slots of both kinds brought to the numbers.
  void ModifierNombre(Cardinal N, Cardinal TypeStructurePRV::*AChamp, Cardinal ANombre, bool AActualiser);
  void AjusterEmplacements(Cardinal N);
};

class TServiceRelationStructureMatiereMEF
    : public TServiceTableDorvan<IServiceRelationStructureMatiereMEF, TXiRelationStructureMatiereMEF> {
  QV_CLASSE(TServiceRelationStructureMatiereMEF)
 public:
  TServiceRelationStructureMatiereMEF(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                      TBaseXiDor* ABaseXiDor);

  void Creer(Cardinal ANumeroStructure, Cardinal ANumeroRelation, Cardinal& ANumeroCree) override;
  // The structure's only link takes the whole structure with it.
  void DetacherStructure(Cardinal ANumeroRelationStructureMatiereMEF) override;
  void ModifierStructure(Cardinal ANumeroRelationStructureMatiereMEF, Cardinal ANumeroStructure) override;
  void ModifierRelationMatiereMEF(Cardinal ANumeroRelationStructureMatiereMEF, Cardinal ANumeroRelationMatiereMEF) override;
  TRef<IResultat> DetacherStructuresTableau(const TCardinalDynArray& ATableauRelations,
                                            TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroRelationStructureMatiereMEF) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;
};

class TServiceRelationDisciplineStructurePRV
    : public TServiceTableDorvan<IServiceRelationDisciplineStructurePRV, TXiRelationDisciplineStructurePRV> {
  QV_CLASSE(TServiceRelationDisciplineStructurePRV)
 public:
  TServiceRelationDisciplineStructurePRV(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                         TBaseXiDor* ABaseXiDor);

  void Creer(Cardinal ANumeroStructure, Cardinal AIndiceStructure, Cardinal ANumeroDiscipline,
             TypeGenreStructure AGenreStructure, Cardinal& ANumeroCree) override;
  void ModifierDiscipline(Cardinal ANumeroRelationDisciplineStructurePRV, Cardinal ANumeroDiscipline) override;
  TRef<IResultat> ModifierDisciplineTableau(const TCardinalDynArray& ATableauRelations, Cardinal ANumeroDiscipline,
                                            TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroRelationDisciplineStructurePRV) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
