// The competence framework's two axes over their tables: the stages, the pillars, the pillars each
// stage holds and the pillars each class follows at a stage. Orders are swapped through a
// temporary one, the pillars renumbered after a deletion (those out of the sequence, at 0 or
// below, kept); a class given a pillar gives its students theirs; every deletion takes, in one
// level, what the framework holds below it down to the students' results, the evaluations left
// without item and the exam records. The reload of the "INFCOM" pillar from the reference file
// goes through a hook that the program installs over the competence importer.
#pragma once

#include <functional>

#include "school/services/assessment/ServicePalier.interface.h"
#include "school/services/assessment/I_ServicePilierDeCompetence.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationPalierPilierDeCompetence.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiPalier;
class TXiPilierDeCompetence;
class TXiRelationClassePilierDeCompetence;
class TXiRelationPalierPilierDeCompetence;

// The reload of a pillar (by its code) and what it holds from the reference file, in a base.
using TRechargementPilierDepuisXML = std::function<void(TBaseXi* ABase, const String& ACodePilier)>;
// Installs the reload (an empty one removes it) and answers the one it replaces.
TRechargementPilierDepuisXML DefinirRechargementPilierDepuisXML(TRechargementPilierDepuisXML ARechargement);
// The refusal without a reload installed.
QV_RESOURCESTRING(SRechargementReferentielIndisponible,
                  u"Le rechargement du référentiel de compétences n'est pas disponible sur ce serveur")

class TServicePalier : public TServiceTableScolaire<IServicePalier, TXiPalier> {
  QV_CLASSE(TServicePalier)
 public:
  TServicePalier(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypePalier& APalier, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelle, const String& ACode, Integer AOrdre, const String& AEquivalenceCadreEuropeen,
             Boolean ADepuisXML, Cardinal& ANumeroCree) override;
  // In one level: a stage that already has the record's order first swaps its order with this
  // one's; then the record, its Ident kept.
  void Modifier(Cardinal ANumeroPalier, const TypePalier& APalier) override;
  void ModifierLibelle(Cardinal ANumeroPalier, const String& ALibelle) override;
  void ModifierCode(Cardinal ANumeroPalier, const String& ACode) override;
  void ModifierEquivalenceCadreEuropeen(Cardinal ANumeroPalier, const String& AEquivalenceCadreEuropeen) override;
  void EchangerOrdre(Cardinal ANumeroPalierA, Cardinal ANumeroPalierB) override;
  // In one level: its pillars' links, its elements, its classes' and students' pillar relations,
  // its exam records, then the stage.
  void Supprimer(Cardinal ANumeroPalier) override;
  TRef<IResultat> SupprimerTableauPiliersDeCompetence(const TCardinalDynArray& ATableauPiliersDeCompetence,
                                                      TypeOptionOperationTableau AOption) override;
};

class TServicePilierDeCompetence : public TServiceTableScolaire<IServicePilierDeCompetence, TXiPilierDeCompetence> {
  QV_CLASSE(TServicePilierDeCompetence)
 public:
  TServicePilierDeCompetence(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // Both refuse an order below 1 other than -99 (EOrdrePlusPetitQueUn) before anything is made.
  void CreerSurModele(const TypePilierDeCompetence& APilierDeCompetence, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelle, const String& ALibelleCourt, const String& ACode, Integer AOrdre,
             TypeOrigineCreationPilier AOrigineCreation, Boolean ADepuisXML, Cardinal& ANumeroCree) override;
  void ModifierCode(Cardinal ANumeroPilierDeCompetence, const String& ACode) override;
  void ModifierLibelle(Cardinal ANumeroPilierDeCompetence, const String& ALibelle) override;
  void ModifierLibelleCourt(Cardinal ANumeroPilierDeCompetence, const String& ALibelleCourt) override;
  // Any order, unchecked (the table keeps it unique).
  void ModifierOrdre(Cardinal ANumeroPilierDeCompetence, Integer AOrdre) override;
  void EchangerOrdre(Cardinal ANumeroPilierA, Cardinal ANumeroPilierB) override;
  // In one level: its classes' and students' relations, its elements, the meta-subjects' link to
  // it cleared, its stages' links, the pillar; then the pillars above 0 renumbered 1, 2, 3.
  void Supprimer(Cardinal ANumeroPilierDeCompetence) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauPiliersDeCompetence,
                                   TypeOptionOperationTableau AOption) override;
};

class TServiceRelationPalierPilierDeCompetence
    : public TServiceTableScolaire<IServiceRelationPalierPilierDeCompetence, TXiRelationPalierPilierDeCompetence> {
  QV_CLASSE(TServiceRelationPalierPilierDeCompetence)
 public:
  TServiceRelationPalierPilierDeCompetence(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The table checks the stage and the pillar and keeps the pair and the place unique.
  void Creer(Cardinal ANumeroPalier, Cardinal ANumeroPilierDeCompetence, Boolean ALectureSeule, Boolean AAvecSousItems,
             Boolean AAvecValidationDomaine, const String& AReferenceBO, Boolean ADepuisXML, const String& AIdLPC,
             const String& ACodeNOTANET, Integer AOrdreDansPalier, Cardinal& ANumeroCree) override;
  // Turned off, in the same level, the sub-items of every competence of the pillar at the stage
  // deleted one by one.
  void ModifierAvecSousItems(Cardinal ANumeroRelationPalierPilierDeCompetence, Boolean AAvecSousItems) override;
  void ModifierAvecValidationDomaine(Cardinal ANumeroRelationPalierPilierDeCompetence,
                                     Boolean AAvecValidationDomaine) override;
  void ModifierLectureSeule(Cardinal ANumeroRelationPalierPilierDeCompetence, Boolean ALectureSeule) override;
  void EchangerOrdreDansPalier(Cardinal ANumeroRelationA, Cardinal ANumeroRelationB) override;
  // The "INFCOM" pillar (missing: "Article inexistant") reloaded through the installed reload;
  // without one, SRechargementReferentielIndisponible, nothing changed.
  void RechargerSousItemsDepuisXML() override;
  // In one level: the classes' relations of the pillar at the stage (one that fails is kept), the
  // pillar's elements at the stage, then the link.
  void Supprimer(Cardinal ANumeroRelationPalierPilierDeCompetence) override;
  // The record, its Ident kept.
  void Modifier(Cardinal ANumeroRelationPalierPilierDeCompetence,
                const TypeRelationPalierPilierDeCompetence& ARelationPalierPilierDeCompetence) override;
};

class TServiceRelationClassePilierDeCompetence
    : public TServiceTableScolaire<IServiceRelationClassePilierDeCompetence, TXiRelationClassePilierDeCompetence> {
  QV_CLASSE(TServiceRelationClassePilierDeCompetence)
 public:
  TServiceRelationClassePilierDeCompetence(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The class, the pillar and the stage checked in this order, each required; then each student of
  // the class over the year gets his relation with the pillar at the stage for each of his
  // services of the pillar (service 0 but for "LVE-A2") that he lacks.
  void Creer(Cardinal ANumeroClasse, Cardinal ANumeroPilierDeCompetence, Cardinal ANumeroPalier,
             Cardinal& ANumeroCree) override;
  // In one level: the class's students' relations with the pillar at the stage, the items of the
  // class's evaluations on the pillar at the stage (an evaluation left without any going too), the
  // past-year items on it that only this class's students carry (the others: this class's
  // students' results on them), then the relation.
  void Supprimer(Cardinal ANumeroRelationClassePilierDeCompetence) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsClassePilierDeCompetence,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
