// The subject/MEF relations (curriculum lines) and what hangs on them in next year's forecast:
// the relations' service, the mother/daughter links of sub-services and the links between
// forecast services and relations. Each operation of a relation that reaches the forecast runs
// in a transaction of its own and calls the forecast services, structures and links through the
// list, so that the first refusal undoes it whole.
#pragma once

#include <functional>
#include <variant>

#include "school/services/timetable/I_ServiceRelationMatiereMEF.h"
#include "school/services/teaching/ServiceRelationServicePrevisionnelMatiereMEF.interface.h"
#include "school/services/teaching/ServiceRelationServicesPrevisionnels.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationRelationsMatiereMEF.h"
#include "school/tables/teaching/TableDor_RelationServicePrevisionnelMatiereMEF.h"

namespace qv {

class TServiceRelationMatiereMEF : public TServiceTableDorvan<IServiceRelationMatiereMEF, TXiRelationMatiereMEF> {
  QV_CLASSE(TServiceRelationMatiereMEF)
 public:
  // The kinds of field change handed on to the forecast services linked to a relation.
  enum TypeChangement : Byte { ChgtMatiere, ChgtPonderation, ChgtDiscipline, ChgtModalite, ChgtDureeClasse,
                               ChgtDureeDedoublee, ChgtDureeReduite };

  TServiceRelationMatiereMEF(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeRelationMatiereMEF& ARelationMatiereMEF, Cardinal& ANumeroCree) override;
  // Without a mother: its own mother, the subject's (or the national file's) discipline and group
  // size, the MEF's head-count. A daughter is linked to her mother and copies her discipline and
  // head-counts. ANumeroCree is 0 when nothing is created.
  void Creer(Cardinal ANumeroRelationMere, Cardinal ANumeroMatiere, Cardinal ANumeroMEF, Boolean ADepuisGEP,
             Cardinal ANumeroEtablissement, Cardinal& ANumeroCree) override;
  // A daughter given is left alone (ANumeroCree 0).
  void CreerUnSousService(Cardinal ANumeroRelationMere, Cardinal& ANumeroCree) override;
  void ModifierSurModele(Cardinal ANumeroRelationMatiereMEF, const TypeRelationMatiereMEF& ARelationMatiereMEF) override;
  void ModifierMatiere(Cardinal ANumeroRelationMatiereMEF, Cardinal ANumeroMatiere) override;
  void ModifierPonderation(Cardinal ANumeroRelationMatiereMEF, Cardinal ANumeroPonderation) override;
  TRef<IResultat> ModifierPonderationTableau(const TCardinalDynArray& ATableauRelations, Cardinal ANumeroPonderation,
                                             TypeOptionOperationTableau AOption) override;
  void ModifierDiscipline(Cardinal ANumeroRelationMatiereMEF, Cardinal ANumeroDiscipline) override;
  TRef<IResultat> ModifierDisciplineTableau(const TCardinalDynArray& ATableauRelations, Cardinal ANumeroDiscipline,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierModaliteDElection(Cardinal ANumeroRelationMatiereMEF, TypeModaliteDElection AModaliteDElection) override;
  void ModifierEffectif(Cardinal ANumeroRelationMatiereMEF, Cardinal AEffectif) override;
  TRef<IResultat> ModifierEffectifTableau(const TCardinalDynArray& ATableauRelations, Cardinal AEffectif,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierEffectifParGroupe(Cardinal ANumeroRelationMatiereMEF, Cardinal AEffectifParGroupe) override;
  TRef<IResultat> ModifierEffectifParGroupeTableau(const TCardinalDynArray& ATableauRelations, Cardinal AEffectifParGroupe,
                                                   TypeOptionOperationTableau AOption) override;
  void ModifierDureeMinimum(Cardinal ANumeroRelationMatiereMEF, TypeDuree ADureeMinimum) override;
  void ModifierDureeMaximum(Cardinal ANumeroRelationMatiereMEF, TypeDuree ADureeMaximum) override;
  void ModifierDureeDedoublee(Cardinal ANumeroRelationMatiereMEF, TypeDuree ADureeDedoublee) override;
  void ModifierDureeClasseEtablissement(Cardinal ANumeroRelationMatiereMEF, TypeDuree ADuree) override;
  void ModifierDureeDedoubleeEtablissement(Cardinal ANumeroRelationMatiereMEF, TypeDuree ADuree) override;
  void ModifierDureeReduiteEtablissement(Cardinal ANumeroRelationMatiereMEF, TypeDuree ADuree) override;
  void CreerSiNecessaireStructurePRVPourDureesDuGenre(Cardinal ANumeroRelationMatiereMEF,
                                                      TypeGenresDureePrev AGenresDureePrev) override;
  void CreerStructurePRVEtServicesPrevisionnels(Cardinal ANumeroRelationMatiereMEF) override;
  void ModifierRelationMere(Cardinal ANumeroRelationMatiereMEF, Cardinal ANumeroRelationMere) override;
  // ADuree is not read: the structures follow the relation's own durations.
  void ActualiserDureeDesStructuresPRV(Cardinal ANumeroRelationMatiereMEF, TypeGenreDureePrev AGenreDuree,
                                       TypeDuree ADuree) override;
  void GererActivation(Cardinal ANumeroRelationMatiereMEF, Boolean AActive) override;
  TRef<IResultat> GererActivationTableau(const TCardinalDynArray& ATableauRelations, Boolean AActive,
                                         TypeOptionOperationTableau AOption) override;
  void CreerManuelle(Cardinal ANumeroMatiere, const TCardinalDynArray& ATableauMEF) override;
  void Supprimer(Cardinal ANumeroRelationMatiereMEF) override;
  void SupprimerServicesPrevisionnel(Cardinal ANumeroRelationMatiereMEF) override;
  // The array operations count no success.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;

 private:
  TypeRelationMatiereMEF Lire(Cardinal ANumero) const;
  TRef<IResultat> Tableau(TGenreOperationTableau AGenre, const TCardinalDynArray& ATableauRelations,
                          TypeOptionOperationTableau AOption, const std::function<void(Cardinal)>& AOperation);
  TCardinalDynArray ClassesPrevDeMEF(Cardinal ANumeroMEF) const;
  bool MEFANiveau(Cardinal ANumeroMEF) const;
  bool StructureDeRelation(Cardinal ARelation, TypeGenreDureePrev AGenre, Cardinal& AStructure) const;
  TCardinalDynArray LiensStructures(Cardinal ARelation) const;
  bool EffectifAutomatique(Cardinal AService) const;

  // A field changed (ks the kind, AEcrire its write into the relation's record), then handed on.
  using TValeurChangement = std::variant<Cardinal, TypeModaliteDElection, TypeDuree>;
  void ChangerChamp(Cardinal ARelation, TypeChangement AChangement, const TValeurChangement& AValeur,
                    const std::function<void(TypeRelationMatiereMEF&)>& AEcrire);
  void PropagerAuxServicesPrevisionnels(Cardinal ARelation, TypeChangement AChangement,
                                        const TValeurChangement& AValeur, const TCardinalDynArray& AConformes);
  void CreerServicePrevisionnelDeClassePrev(Cardinal ARelation, Cardinal AClassePrev);
  void RattacherServicePrevisionnel(Cardinal AService, Cardinal ARelation);
  // Its discipline slots gone and its class and group counts 0.
  void ViderStructure(Cardinal AStructure);
  void ReinitialiserStructures(Cardinal ARelation, bool AClasse, bool ADedoublee);
  void ActualiserDisciplineDesStructures(Cardinal ARelation, Cardinal AAncienne, Cardinal ANouvelle);
  void ModifierDureeEtablissement(Cardinal ARelation, TypeGenreDureePrev AGenre, TypeDuree ADuree);
};

class TServiceRelationRelationsMatiereMEF
    : public TServiceTableDorvan<IServiceRelationRelationsMatiereMEF, TXiRelationRelationsMatiereMEF> {
  QV_CLASSE(TServiceRelationRelationsMatiereMEF)
 public:
  TServiceRelationRelationsMatiereMEF(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                      TBaseXiDor* ABaseXiDor);
  void Creer(Cardinal ANumeroRelationMere, Cardinal ANumeroRelationFille, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroRelationRelationsMatiereMEF) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;
};

class TServiceRelationServicePrevisionnelMatiereMEF
    : public TServiceTableDorvan<IServiceRelationServicePrevisionnelMatiereMEF, TXiRelationServicePrevisionnelMatiereMEF> {
  QV_CLASSE(TServiceRelationServicePrevisionnelMatiereMEF)
 public:
  TServiceRelationServicePrevisionnelMatiereMEF(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                TBaseXiDor* ABaseXiDor);
  void Creer(Cardinal ANumeroServicePrev, Cardinal ANumeroRelationMatiereMEF, Cardinal& ANumeroCree) override;
  void ModifierServicePrev(Cardinal ANumeroRelationServicePrevisionnelMatiereMEF, Cardinal ANumeroService) override;
  void ModifierRelationMatiereMEF(Cardinal ANumeroRelationServicePrevisionnelMatiereMEF,
                                  Cardinal ANumeroRelationMatiereMEF) override;
  void Supprimer(Cardinal ANumeroRelationServicePrevisionnelMatiereMEF) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
