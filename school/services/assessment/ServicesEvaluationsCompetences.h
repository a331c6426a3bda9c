// The competence evaluations over their tables: the evaluations of the year (a GUID made unique
// at creation; acquired by default, they give their students the acquired level on every item
// where they have no result), the evaluations of past years, the evaluated items (a sub-item or a
// competence) and the students' results on them; every deletion takes what it leaves without
// object, in one level.
#pragma once

#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/I_ServiceRelationEvaluationEleve.h"
#include "school/services/assessment/I_ServiceRelationEvaluationSousItem.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiEvaluation;
class TXiEvaluationHistorique;
class TXiRelationEvaluationEleve;
class TXiRelationEvaluationSousItem;

// The items AItems (of either kind) deleted with their results, then the evaluations of either
// kind they named that are left without items; nothing for none. Each through its service, the
// first failure stopping it.
void SupprimerItemsEtEvaluationsVides(TServicesBaseTransactionnel* AService, const TCardinalDynArray& AItems);

class TServiceEvaluation : public TServiceTableScolaire<IServiceEvaluation, TXiEvaluation> {
  QV_CLASSE(TServiceEvaluation)
 public:
  TServiceEvaluation(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeEvaluation& AEvaluation, Cardinal& ANumeroCree) override;
  // Neither checks its arguments (the table checks the references); the record's GUID is
  // drawn again while another evaluation holds it.
  void CreerDeProfesseur(TypeGenreIndividu AGenreIndividu, Cardinal ANumeroIndividu, Cardinal ANumeroService,
                         const String& ALibelle, Cardinal& ANumeroCree) override;
  void CreerDePersonnel(TypeGenreIndividu AGenreIndividu, Cardinal ANumeroIndividu, TypeGenreRessource AGenreRessource,
                        Cardinal ANumeroRessource, Cardinal ANumeroMatiere, const String& ALibelle,
                        Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroEvaluation, const String& ALibelle) override;
  void ModifierDescriptif(Cardinal ANumeroEvaluation, const String& ADescriptif) override;
  void ModifierDateValidation(Cardinal ANumeroEvaluation, TDateTime ADateValidation) override;
  // Turned on, in the same level, the acquired level given on every item where a student of the
  // evaluation has no result; turned off, no result changes.
  void ModifierAcquiseParDefaut(Cardinal ANumeroEvaluation, Boolean AAcquiseParDefaut) override;
  // Only a staff member's evaluation takes the service; any other is left as it is, silently.
  void ModifierServiceLVE(Cardinal ANumeroEvaluation, Cardinal ANumeroServiceLVE) override;
  void ModifierDatePublication(Cardinal ANumeroEvaluation, TDateTime ADatePublication) override;
  void ModifierPrive(Cardinal ANumeroEvaluation, Boolean APrive) override;
  // In one level: its items (with their results), then the evaluation.
  void Supprimer(Cardinal ANumeroEvaluation) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauEvaluations, TypeOptionOperationTableau AOption) override;
};

class TServiceEvaluationHistorique : public TServiceTableScolaire<IServiceEvaluationHistorique, TXiEvaluationHistorique> {
  QV_CLASSE(TServiceEvaluationHistorique)
 public:
  TServiceEvaluationHistorique(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeEvaluationHistorique& AEvaluationHistorique, Cardinal& ANumeroCree) override;
  // Every field but the stored Ident.
  void ModifierSurModele(Cardinal ANumeroEvaluationHistorique, const TypeEvaluationHistorique& AEvaluationHistorique) override;
  // In one level: its items of past years (with their results), then the evaluation.
  void Supprimer(Cardinal ANumeroEvaluationHistorique) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauEvaluationsHistoriques,
                                   TypeOptionOperationTableau AOption) override;
};

class TServiceRelationEvaluationSousItem
    : public TServiceTableScolaire<IServiceRelationEvaluationSousItem, TXiRelationEvaluationSousItem> {
  QV_CLASSE(TServiceRelationEvaluationSousItem)
 public:
  TServiceRelationEvaluationSousItem(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The item made (the table checks it); on an evaluation of the year acquired by default, its
  // students' acquired results on it, in the same level.
  void CreerAvecSousItem(TypeGenreEvaluation AGenreEvaluation, Cardinal ANumeroEvaluation, Cardinal ANumeroSousItem,
                         Cardinal& ANumeroCree) override;
  void CreerAvecCompetence(TypeGenreEvaluation AGenreEvaluation, Cardinal ANumeroEvaluation, Cardinal ANumeroCompetence,
                           Cardinal& ANumeroCree) override;
  // Each record as given, in order, with the same after-work; no partial result.
  void CreerListe(const TTypeRelationEvaluationSousItemDynArray& ATableauRelationsEvaluationSousItem) override;
  // Nothing unless the evaluation is of the year and acquired by default: then each student of
  // its class (or group) on its validation day with no result on the item (every item of the
  // evaluation for item 0) gets one at the built-in acquired level, dated the clock's day
  // brought into the school year. Results already there are never changed.
  void PostTraitementSurAcquisParDefaut(TypeGenreEvaluation AGenreEvaluation, Cardinal ANumeroEvaluation,
                                        Cardinal ANumeroRelationESI) override;
  // In one level: the results on the item, then the item.
  void Supprimer(Cardinal ANumeroRelationEvaluationSousItem) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsEvaluationSousItem,
                                   TypeOptionOperationTableau AOption) override;

 private:
  void CreerItem(TypeGenreEvaluation AGenre, Cardinal AEvaluation, Cardinal ASousItem, Cardinal ACompetence,
                 Cardinal& ANumeroCree);
};

class TServiceRelationEvaluationEleve
    : public TServiceTableScolaire<IServiceRelationEvaluationEleve, TXiRelationEvaluationEleve> {
  QV_CLASSE(TServiceRelationEvaluationEleve)
 public:
  TServiceRelationEvaluationEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The table checks the item, the student and the level.
  void Creer(Cardinal ANumeroRelationEvaluationSousItem, Cardinal ANumeroEleve, Cardinal ANumeroNiveauDAcquisition,
             TDateTime ADateEvaluation, Cardinal& ANumeroCree) override;
  void ModifierNiveauDAcquisition(Cardinal ANumeroRelationEvaluationEleve, Cardinal ANumeroNiveauDAcquisition) override;
  TRef<IResultat> ModifierNiveauDAcquisitionTableau(const TCardinalDynArray& ATableauRelationsEvaluationEleve,
                                                    Cardinal ANumeroNiveauDAcquisition,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierDateEvaluation(Cardinal ANumeroRelationEvaluationEleve, TDateTime ADateEvaluation) override;
  TRef<IResultat> ModifierDateEvaluationTableau(const TCardinalDynArray& ATableauRelationsEvaluationEleve,
                                                TDateTime ADateEvaluation, TypeOptionOperationTableau AOption) override;
  void ModifierObservation(Cardinal ANumeroRelationEvaluationEleve, const String& AObservation) override;
  TRef<IResultat> ModifierObservationTableau(const TCardinalDynArray& ATableauRelationsEvaluationEleve,
                                             const String& AObservation, TypeOptionOperationTableau AOption) override;
  // Each record as given, in order; no partial result.
  void CreerListe(const TTypeRelationEvaluationEleveDynArray& ATableauRelationsEvaluationEleve) override;
  void Supprimer(Cardinal ANumeroRelationEvaluationEleve) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsEvaluationEleve,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
