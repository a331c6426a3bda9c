// Next year's class needs and their links to the forecast services. A service gets one need per
// kind of duration it teaches; needs of services taught together may be regrouped into one, their
// services' automatic sons then sharing one alignment, and the regrouping undone. Operations
// that reach other services run in a transaction of their own.
#pragma once

#include "school/services/timetable/ServiceStructureClassePrev.interface.h"
#include "school/services/timetable/ServiceRelationStructureServiceClassePrev.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/timetable/TableDor_RelationStructureServiceClassePrev.h"
#include "school/tables/timetable/TableDor_StructureClassePrev.h"

namespace qv {

class TServiceStructureClassePrev : public TServiceTableDorvan<IServiceStructureClassePrev, TXiStructureClassePrev> {
  QV_CLASSE(TServiceStructureClassePrev)
 public:
  TServiceStructureClassePrev(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                              TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeStructureClassePrev& AStructureClassePrev, Cardinal& ANumeroCree) override;
  // A split need always has 2 structures.
  void Creer(Cardinal ANumeroDiscipline, TypeGenreDureePrev AGenreDuree, Cardinal ANombreStructures,
             Cardinal& ANumeroCree) override;
  void ModifierDiscipline(Cardinal ANumeroStructureClassePrev, Cardinal ANumeroDiscipline) override;
  TRef<IResultat> ModifierDisciplineTableau(const TCardinalDynArray& ATableauStructuresClassePrev,
                                            Cardinal ANumeroDiscipline, TypeOptionOperationTableau AOption) override;
  void ModifierEffectif(Cardinal ANumeroStructureClassePrev, Integer AEffectif) override;
  void ModifierNombreStructures(Cardinal ANumeroStructureClassePrev, Cardinal ANombreStructures) override;
  TRef<IResultat> ModifierNombreStructuresTableau(const TCardinalDynArray& ATableauStructuresClassePrev,
                                                  Cardinal ANombreStructures,
                                                  TypeOptionOperationTableau AOption) override;
  // One new need, linked to the service, per kind of the set it lasts (none when deactivated).
  void CreerDeServicePrevPourGenresDuree(Cardinal ANumeroServicePrev, TypeGenresDureePrev AGenresDureePrev) override;
  // CreerDeServicePrevPourGenresDuree done in the caller's level, for a caller inside a level of
  // its own that lets any failure through (the failure undoes the needs with the rest).
  void CreerDeServicePrevPourGenresDureeDansNiveau(Cardinal ANumeroServicePrev, TypeGenresDureePrev AGenresDureePrev);
  // The other needs' services pass to the first need and the others go; the services' automatic
  // sons (or only son) are put in one alignment.
  void Regrouper(const TCardinalDynArray& ATableauStructuresClassePrev, Cardinal& ANumeroStructure) override;
  // Each service of the regrouped need gets a need of its own again and its sons alignments of
  // their own.
  void SupprimerLeRegroupement(Cardinal ANumeroStructureClassePrev) override;
  // The service's needs of those kinds: a regrouped one only loses the service.
  void SupprimerDeServicePrevPourGenresDuree(Cardinal ANumeroServicePrev, TypeGenresDureePrev AGenresDureePrev) override;
  // Its links, then the need.
  void Supprimer(Cardinal ANumeroStructureClassePrev) override;

 private:
  // The needs of CreerDeServicePrevPourGenresDuree, in the caller's level.
  void CreerBesoinsDeServicePrev(Cardinal AService, TypeGenresDureePrev AGenres);
  template <class TChanger>
  void Changer(Cardinal N, TChanger&& AChanger);
  // The direct sons of the services not made by hand, or each service's only son.
  TCardinalDynArray FilsAAligner(const TCardinalDynArray& AServices) const;
};

class TServiceRelationStructureServiceClassePrev
    : public TServiceTableDorvan<IServiceRelationStructureServiceClassePrev, TXiRelationStructureServiceClassePrev> {
  QV_CLASSE(TServiceRelationStructureServiceClassePrev)
 public:
  TServiceRelationStructureServiceClassePrev(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                             TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeRelationStructureServiceClassePrev& ARelationStructureServiceClassePrev,
                      Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroStructure, Cardinal ANumeroService, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroRelationStructureServiceClassePrev) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsStructureServiceClassePrev,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
