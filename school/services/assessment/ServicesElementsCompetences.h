// The competence framework under a pillar at a stage, over its tables: the pillar's elements, their
// competences and the competences' sub-items, each ordered among its siblings (swapped through a
// temporary order, renumbered after a deletion), and the acquisition levels every result is
// expressed in (a level not modifiable refuses every one-field change but takes a whole record).
// A deletion takes, in one level, what it holds, the students' results on it and the evaluations
// it leaves without item; a competence moved to another pillar carries its students' results.
#pragma once

#include "school/services/assessment/ServiceCompetence.interface.h"
#include "school/services/assessment/ServiceElementPilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceNiveauDAcquisition.interface.h"
#include "school/services/assessment/ServiceSousItem.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiCompetence;
class TXiElementPilierDeCompetence;
class TXiNiveauDAcquisition;
class TXiSousItem;

class TServiceElementPilierDeCompetence
    : public TServiceTableScolaire<IServiceElementPilierDeCompetence, TXiElementPilierDeCompetence> {
  QV_CLASSE(TServiceElementPilierDeCompetence)
 public:
  TServiceElementPilierDeCompetence(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeElementPilierDeCompetence& AElementPilierDeCompetence, Cardinal& ANumeroCree) override;
  // No check of its own: the table refuses a pillar or stage of none or missing.
  void Creer(Cardinal ANumeroPilierDeCompetence, Cardinal ANumeroPalier, Integer AOrdre, const String& ALibelle,
             const String& ACodeReference, Boolean ADepuisXML, Cardinal& ANumeroCree) override;
  void ModifierCode(Cardinal ANumeroElementPilierDeCompetence, const String& ACode) override;
  // The stage as given (the table checks it), the order kept.
  void ModifierPalier(Cardinal ANumeroElementPilierDeCompetence, Cardinal ANumeroPalier) override;
  void ModifierLibelle(Cardinal ANumeroElementPilierDeCompetence, const String& ALibelle) override;
  void EchangerOrdre(Cardinal ANumeroElementPilierA, Cardinal ANumeroElementPilierB) override;
  // In one level: its competences, the students' results on it, the element, then its pillar's
  // elements at its stage renumbered.
  void Supprimer(Cardinal ANumeroElementPilierDeCompetence) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauElementsPilierDeCompetence,
                                   TypeOptionOperationTableau AOption) override;
};

class TServiceCompetence : public TServiceTableScolaire<IServiceCompetence, TXiCompetence> {
  QV_CLASSE(TServiceCompetence)
 public:
  TServiceCompetence(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeCompetence& ACompetence, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroElementPilierDeCompetence, Integer AOrdre, const String& ALibelle,
             const String& AIdCompetence, Boolean ADepuisXML, Cardinal& ANumeroCree) override;
  // In one level: when the new element is of another pillar, each student's result on the
  // competence goes to his relation with that pillar at the new element's stage and the former
  // relation's service (made, with the former level, when he has none); then the record over the
  // competence, its Ident kept.
  void ModifierSurModele(Cardinal ANumeroCompetence, const TypeCompetence& ACompetence) override;
  void ModifierCode(Cardinal ANumeroCompetence, const String& ACode) override;
  void ModifierTexteLibelle(Cardinal ANumeroCompetence, const String& ALibelle) override;
  void EchangerOrdre(Cardinal ANumeroCompetenceA, Cardinal ANumeroCompetenceB) override;
  // In one level: its sub-items one by one, the students' results on it, its evaluation items
  // (an evaluation left without any going too), the competence, then its element's competences
  // renumbered.
  void Supprimer(Cardinal ANumeroCompetence) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauCompetences, TypeOptionOperationTableau AOption) override;
};

class TServiceSousItem : public TServiceTableScolaire<IServiceSousItem, TXiSousItem> {
  QV_CLASSE(TServiceSousItem)
 public:
  TServiceSousItem(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeSousItem& ASousItem, Cardinal& ANumeroCree) override;
  // The whole record, its Ident kept.
  void Modifier(Cardinal ANumeroSousItem, const TypeSousItem& ASousItem) override;
  void ModifierLibelle(Cardinal ANumeroSousItem, const String& ALibelle) override;
  void ModifierCode(Cardinal ANumeroSousItem, const String& ACode) override;
  void EchangerOrdre(Cardinal ANumeroSousItemA, Cardinal ANumeroSousItemB) override;
  // In one level: the students' results on it, its evaluation items (an evaluation left without
  // any going too), the sub-item, then its competence's sub-items renumbered.
  void Supprimer(Cardinal ANumeroSousItem) override;
};

class TServiceNiveauDAcquisition : public TServiceTableScolaire<IServiceNiveauDAcquisition, TXiNiveauDAcquisition> {
  QV_CLASSE(TServiceNiveauDAcquisition)
 public:
  TServiceNiveauDAcquisition(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeNiveauDAcquisition& ANiveauDAcquisition, Cardinal& ANumeroCree) override;
  // On the table's empty record: the school's own, active for nothing, modifiable.
  void Creer(const String& ALibelle, Integer AOrdre, Cardinal& ANumeroCree) override;
  // The whole record, its Ident kept, modifiable or not.
  void Modifier(Cardinal ANumeroNiveauDAcquisition, const TypeNiveauDAcquisition& ANiveauDAcquisition) override;
  // Each refused on a level not modifiable ("Le traitement n'est pas autorisé sur un article par
  // défaut"), ModifierModifiable included.
  void ModifierLibelle(Cardinal ANumeroNiveauDAcquisition, const String& ALibelle) override;
  void ModifierAbreviation(Cardinal ANumeroNiveauDAcquisition, const String& AAbreviation) override;
  void ModifierOrdre(Cardinal ANumeroNiveauDAcquisition, Integer AOrdre) override;
  void ModifierCouleur(Cardinal ANumeroNiveauDAcquisition, TColor ACouleur) override;
  void ModifierActifPour(Cardinal ANumeroNiveauDAcquisition, TypeChoixValidationCompetence AActifPour) override;
  void ModifierModifiable(Cardinal ANumeroNiveauDAcquisition, Boolean AModifiable) override;
  // In one level, each step skipping what fails: the exam records' common-core level cleared,
  // the students' competence and element results at the level deleted, their pillar relations'
  // level cleared (the relations stay), their sub-item and evaluation results deleted; then the
  // level.
  void Supprimer(Cardinal ANumeroNiveauDAcquisition) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauNiveauxDAcquisition,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
