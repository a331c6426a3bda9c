// The students' results on the competence framework over their tables: the result on a pillar at
// a stage (one per student, pillar, stage and, for the "LVE-A2" pillar, modern-language service),
// which keeps the student's exam record at that stage pointing to his "LVE-A2" result and follows
// his classes' framework, and below it the results on the pillar's elements, competences and
// sub-items.
#pragma once

#include "school/services/assessment/I_ServiceRelationEleveCompetence.h"
#include "school/services/assessment/I_ServiceRelationEleveElementPilier.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/assessment/I_ServiceRelationEleveSousItem.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiRelationEleveCompetence;
class TXiRelationEleveElementPilier;
class TXiRelationElevePilierDeCompetence;
class TXiRelationEleveSousItem;

class TServiceRelationElevePilierDeCompetence
    : public TServiceTableScolaire<IServiceRelationElevePilierDeCompetence, TXiRelationElevePilierDeCompetence> {
  QV_CLASSE(TServiceRelationElevePilierDeCompetence)
 public:
  TServiceRelationElevePilierDeCompetence(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The record as given: no check of the service's, no exam record.
  void CreerSurModele(const TypeRelationElevePilierDeCompetence& ARelationElevePilierDeCompetence,
                      Cardinal& ANumeroCree) override;
  // The student, pillar and stage (each required) and the service (0 accepted) checked in this
  // order; in one level, the relation (level 0, no observation, date 0), then the student's exam
  // record at the stage: made when he has none (pointing to the relation for the "LVE-A2"
  // pillar, to none otherwise), pointed to the relation when it points to none and the pillar is
  // "LVE-A2", otherwise left.
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroPilierDeCompetence, Cardinal ANumeroPalier, Cardinal ANumeroService,
             Cardinal& ANumeroCree) override;
  // The service checked (0 accepted); the relation must exist.
  void ModifierService(Cardinal ANumeroRelationElevePilierDeCompetence, Cardinal ANumeroService) override;
  // The level as given (0 clears the validation); neither the date nor the results below move.
  void ModifierNiveauDAcquisition(Cardinal ANumeroRelationElevePilierDeCompetence,
                                  Cardinal ANumeroNiveauDAcquisition) override;
  TRef<IResultat> ModifierNiveauDAcquisitionTableau(const TCardinalDynArray& ATableauRelations,
                                                    Cardinal ANumeroNiveauDAcquisition,
                                                    TypeOptionOperationTableau AOption) override;
  // New class 0: every relation of the student goes (one not deletable skipped). Old class 0:
  // the student gets the new class's framework. Both: the new class takes over the old class's
  // framework, the student gets what the new class has and the old one had not (and the old
  // class's "LVE-A2" stages), and when the old class had the "LVE-A2" pillar his "LVE-A2" results
  // through services he no longer follows go (all or none).
  void ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(Cardinal ANumeroEleve, Cardinal ANumeroNouvelleClasse,
                                                               Cardinal ANumeroAncienneClasse) override;
  void ModifierObservation(Cardinal ANumeroRelationElevePilierDeCompetence, const String& AObservation) override;
  void ModifierDate(Cardinal ANumeroRelationElevePilierDeCompetence, TDateTime ADate) override;
  TRef<IResultat> ModifierDateTableau(const TCardinalDynArray& ATableauRelations, TDateTime ADate,
                                      TypeOptionOperationTableau AOption) override;
  // The "LVE-A2" results that the student's classes' framework calls for through each of his
  // modern-language services; nothing without an "LVE-A2" pillar.
  void AjouterLVE(Cardinal ANumeroEleve) override;
  // A subject no longer a modern language: its class services' "LVE-A2" results go when none of
  // them is filled in or referenced (a group's services only all together). A subject become
  // one: the results its classes' students miss are made. Any other pair changes nothing.
  void AjouterLVESurChangementStickerLVE(Cardinal ANumeroMatiere, Boolean AAncienneValeurLVE,
                                         Boolean ANouvelleValeurLVE) override;
  // In one level: the element, competence and sub-item results pointing to the relation (all or
  // none), the exam records pointing to it set to none, the student's exam record at the stage
  // when this was his only relation there, then the relation.
  void Supprimer(Cardinal ANumeroRelationElevePilierDeCompetence) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;

 private:
  // Creer for each service of the pillar's list for the student that he has no relation through
  // at that stage.
  void CreerManquantes(Cardinal AEleve, Cardinal APilier, Cardinal APalier);
};

class TServiceRelationEleveCompetence
    : public TServiceTableScolaire<IServiceRelationEleveCompetence, TXiRelationEleveCompetence> {
  QV_CLASSE(TServiceRelationEleveCompetence)
 public:
  TServiceRelationEleveCompetence(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The student, competence and pillar result checked (each required), then the competence's
  // pillar against the result's: "Erreur logique metier" when they differ, nothing made.
  void CreerSurModele(const TypeRelationEleveCompetence& ARelationEleveCompetence, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroCompetence, Cardinal ANumeroRelationElevePilier,
             TDateTime ADateEvaluation, Cardinal ANumeroNiveauDAcquisition, Boolean AImportee,
             TypeGenreIndividu AGenreIndividu, Cardinal ANumeroIndividu, Cardinal& ANumeroCree) override;
  void ModifierNiveauDAcquisition(Cardinal ANumeroRelationEleveCompetence, Cardinal ANumeroNiveauDAcquisition) override;
  TRef<IResultat> ModifierNiveauDAcquisitionTableau(const TCardinalDynArray& ATableauRelationsEleveCompetence,
                                                    Cardinal ANumeroNiveauDAcquisition,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierDateEvaluation(Cardinal ANumeroRelationEleveCompetence, TDateTime ADateEvaluation) override;
  TRef<IResultat> ModifierDateEvaluationTableau(const TCardinalDynArray& ATableauRelationsEleveCompetence,
                                                TDateTime ADateEvaluation, TypeOptionOperationTableau AOption) override;
  void ModifierDonneeImportee(Cardinal ANumeroRelationEleveCompetence, Boolean AImportee) override;
  void ModifierIndividu(Cardinal ANumeroRelationEleveCompetence, TypeGenreIndividu AGenreIndividu,
                        Cardinal ANumeroIndividu) override;
  TRef<IResultat> ModifierIndividuTableau(const TCardinalDynArray& ATableauRelationsEleveCompetence,
                                          TypeGenreIndividu AGenreIndividu, Cardinal ANumeroIndividu,
                                          TypeOptionOperationTableau AOption) override;
  // The pillar's consistency is not tested again.
  void ModifierNumeroRelElevePilier(Cardinal ANumeroRelationEleveCompetence, Cardinal ANumeroRelationElevePilier) override;
  // Each result's student, competence and pillar result checked, without the pillar's
  // consistency; all or none.
  void CreerListe(const TTypeRelationEleveCompetenceDynArray& ATableauRelationsEleveCompetence) override;
  void Supprimer(Cardinal ANumeroRelationEleveCompetence) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsEleveCompetence,
                                   TypeOptionOperationTableau AOption) override;

 private:
  void VerifierCreation(const TypeRelationEleveCompetence& ARelation);
};

class TServiceRelationEleveElementPilier
    : public TServiceTableScolaire<IServiceRelationEleveElementPilier, TXiRelationEleveElementPilier> {
  QV_CLASSE(TServiceRelationEleveElementPilier)
 public:
  TServiceRelationEleveElementPilier(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The table checks the references.
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroElementPilier, Cardinal ANumeroRelationElevePilier,
             Cardinal ANumeroNiveauDAcquisition, TDateTime ADate, Cardinal& ANumeroCree) override;
  void ModifierNiveauDAcquisition(Cardinal ANumeroRelationEleveElementPilier, Cardinal ANumeroNiveauDAcquisition) override;
  TRef<IResultat> ModifierNiveauDAcquisitionTableau(const TCardinalDynArray& ATableauRelations,
                                                    Cardinal ANumeroNiveauDAcquisition,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierDate(Cardinal ANumeroRelationEleveElementPilier, TDateTime ADate) override;
  TRef<IResultat> ModifierDateTableau(const TCardinalDynArray& ATableauRelations, TDateTime ADate,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierObservation(Cardinal ANumeroRelationEleveElementPilier, const String& AObservation) override;
  TRef<IResultat> ModifierObservationTableau(const TCardinalDynArray& ATableauRelations, const String& AObservation,
                                             TypeOptionOperationTableau AOption) override;
  // Each as given, the table checking it; all or none.
  void CreerListe(const TTypeRelationEleveElementPilierDynArray& ATableauRelations) override;
  void Supprimer(Cardinal ANumeroRelationEleveElementPilier) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;
};

class TServiceRelationEleveSousItem : public TServiceTableScolaire<IServiceRelationEleveSousItem, TXiRelationEleveSousItem> {
  QV_CLASSE(TServiceRelationEleveSousItem)
 public:
  TServiceRelationEleveSousItem(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The table checks the references.
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroSousItem, Cardinal ANumeroRelationElevePilier,
             Cardinal ANumeroNiveauDAcquisition, TDateTime ADate, TypeGenreIndividu AGenreIndividu,
             Cardinal ANumeroIndividu, Cardinal& ANumeroCree) override;
  void ModifierNiveauDAcquisition(Cardinal ANumeroRelationEleveSousItem, Cardinal ANumeroNiveauDAcquisition) override;
  TRef<IResultat> ModifierNiveauDAcquisitionTableau(const TCardinalDynArray& ATableauRelationsEleveSousItem,
                                                    Cardinal ANumeroNiveauDAcquisition,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierDate(Cardinal ANumeroRelationEleveSousItem, TDateTime ADate) override;
  TRef<IResultat> ModifierDateTableau(const TCardinalDynArray& ATableauRelationsEleveSousItem, TDateTime ADate,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierIndividu(Cardinal ANumeroRelationEleveSousItem, TypeGenreIndividu AGenreIndividu,
                        Cardinal ANumeroIndividu) override;
  TRef<IResultat> ModifierIndividuTableau(const TCardinalDynArray& ATableauRelationsEleveSousItem,
                                          TypeGenreIndividu AGenreIndividu, Cardinal ANumeroIndividu,
                                          TypeOptionOperationTableau AOption) override;
  // Each as given, the table checking it; all or none.
  void CreerListe(const TTypeRelationEleveSousItemDynArray& ATableauRelationsEleveSousItem) override;
  void Supprimer(Cardinal ANumeroRelationEleveSousItem) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsEleveSousItem,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
