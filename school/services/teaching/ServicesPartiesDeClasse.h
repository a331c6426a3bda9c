// The class parts, the partitions that group them and the links between parts of one class. A new
// part is linked with the parts of its class's other partitions (mandatorily beside a Gaev
// partition); a part's deletion walks what names it and takes its partition with the last part;
// a partition's colours alternate over those that have parts; the Gaev flag is given or taken as
// the Gaev queries allow, relinking the parts.
#pragma once

#include "school/services/teaching/ServicePartieDeClasse.interface.h"
#include "school/services/teaching/ServicePartition.interface.h"
#include "school/services/teaching/ServiceRelationPartiesDeClasse.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiPartieDeClasse;
class TXiPartition;
class TXiRelationPartiesDeClasse;

// The lists of records naming a part that its deletion hands the other services, in order.
enum class TypeListePartieDeClasse : Byte {
  Composantes, RelationsEleves, RelationsParties, Violations, ModificationsRessource, Publications,
  AbsencesRessource, RelationsPersonnelRessource
};

class TServicePartieDeClasse : public TServiceTableDorvan<IServicePartieDeClasse, TXiPartieDeClasse> {
  QV_CLASSE(TServicePartieDeClasse)
 public:
  // Registers itself in the list (mask 10) with its conversions; TransformerEnClasse's
  // ANumeroCree travels as a class.
  TServicePartieDeClasse(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypePartieDeClasse& APartieDeClasse, Cardinal& ANumeroCree) override;
  void Creer(const String& ANom, Cardinal ANumeroClasse, Cardinal ANumeroPartition, Boolean AOptionsCreerRelations,
             Cardinal& ANumeroCree) override;
  // "valeur génération invalide" (EArgumentInvalide) for a value its kind refuses, before anything.
  void CreerParGenerationAuto(const String& ANom, Cardinal ANumeroClasse, Cardinal ANumeroPartition,
                              TypeGenreGenerationAutomatiquePartie AGenreGenerationAutomatique,
                              Cardinal AValeurGeneration, Cardinal& ANumeroCree) override;
  // An extracted class made straight in the class table from the part, which hands it its group
  // components and normal courses, then goes.
  void TransformerEnClasse(Cardinal ANumeroPartie, Cardinal& ANumeroCree) override;
  void ModifierNom(Cardinal ANumeroPartieDeClasse, const String& ANom) override;
  void ModifierEffectif(Cardinal ANumeroPartieDeClasse, Cardinal AEffectif) override;
  TRef<IResultat> ModifierEffectifTableau(const TCardinalDynArray& ATableauPartiesDeClasse, Cardinal AEffectif,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierHorsEnseignement(Cardinal ANumeroPartieDeClasse, Boolean AHorsEnseignement) override;
  // Nothing for GAPMatiere (ModifierGenerationAutomatiqueMatiere sets a subject).
  void ModifierGenerationAutomatique(Cardinal ANumeroPartieDeClasse,
                                     TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
                                     Cardinal AValeurGeneration) override;
  void ModifierGenerationAutomatiqueMatiere(Cardinal ANumeroPartieDeClasse, Cardinal ANumeroMatiere) override;
  // The division's name, and its head-count for a part that has none.
  void ModifierDivisionGEP(Cardinal ANumeroPartieDeClasse, Cardinal ANumeroDivisionGEP) override;
  void ModifierNomDivisionGEP(Cardinal ANumeroPartieDeClasse, const String& ANomDivisionGEP) override;
  void Supprimer(Cardinal ANumeroPartieDeClasse, Boolean AGestionParEleve) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauPartiesDeClasse, Boolean AGestionParEleve,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  // The part's records of the list AListe (a list not read here gives none).
  virtual TCardinalDynArray Liste(TypeListePartieDeClasse AListe, Cardinal ANumeroPartie);

 private:
  // The record checked and created, the class recoloured for a partition's first part, the
  // links made when asked, in one transaction.
  Cardinal CreerPartie(TypePartieDeClasse& APartie, bool ALier);
};

class TServicePartition : public TServiceTableDorvan<IServicePartition, TXiPartition> {
  QV_CLASSE(TServicePartition)
 public:
  TServicePartition(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypePartition& APartition, Cardinal& ANumeroCree) override;
  void Creer(const String& ANom, Cardinal ANumeroClasse, TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
             Boolean AGAEV, Cardinal& ANumeroCree) override;
  void ModifierNom(Cardinal ANumeroPartition, const String& ANom) override;
  void ModifierCouleurParties(Cardinal ANumeroPartition, Integer ACouleurParties) override;
  void ModifierGenerationAutomatique(Cardinal ANumeroPartition,
                                     TypeGenreGenerationAutomatiquePartie AGenerationAutomatique) override;
  // The class's partitions that have parts alternate between two colours, in the class key's order.
  void MettreAJourCouleurDeClasse(Cardinal ANumeroClasse) override;
  void AffecterGAEVTableau(const TCardinalDynArray& ATableauPartitions, Boolean AForcerPropagation) override;
  void EnleverGAEVTableau(const TCardinalDynArray& ATableauPartitions, Boolean AForcerPropagation) override;
  // Its parts, then the precision entries lose it, then it goes.
  void Supprimer(Cardinal ANumeroPartition, Boolean AGestionParEleve) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauPartitions, Boolean AGestionParEleve,
                                   TypeOptionOperationTableau AOption) override;

  // The two colours the partitions take in turn.
  static constexpr Integer cCouleurPartitionImpaire = 0x800080;
  static constexpr Integer cCouleurPartitionPaire = 0xFFFF80;

 private:
  // The asked partitions with those the Gaev queries draw in; "Modification impossible" when the
  // queries refuse, or draw in others without AForcerPropagation.
  TCardinalDynArray PartitionsGAEV(const TCardinalDynArray& ATableauPartitions, bool AForcerPropagation, bool AAffecter);
};

class TServiceRelationPartiesDeClasse
    : public TServiceTableDorvan<IServiceRelationPartiesDeClasse, TXiRelationPartiesDeClasse> {
  QV_CLASSE(TServiceRelationPartiesDeClasse)
 public:
  TServiceRelationPartiesDeClasse(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                  TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeRelationPartiesDeClasse& ARelationPartiesDeClasse, Cardinal& ANumeroCree) override;
  // One direction only.
  void Creer(Cardinal ANumeroPartie1, Cardinal ANumeroPartie2, Boolean AObligatoire, Cardinal& ANumeroCree) override;
  void ModifierObligatoire(Cardinal ANumeroRelationPartiesDeClasse, Boolean AObligatoire) override;
  TRef<IResultat> ModifierObligatoireTableau(const TCardinalDynArray& ATableauRelationsPartiesDeClasse,
                                             Boolean AObligatoire, TypeOptionOperationTableau AOption) override;
  void ModifierCreationManuelle(Cardinal ANumeroRelationPartiesDeClasse, Boolean ACreationManuelle) override;
  TRef<IResultat> ModifierCreationManuelleTableau(const TCardinalDynArray& ATableauRelationsPartiesDeClasse,
                                                  Boolean ACreationManuelle, TypeOptionOperationTableau AOption) override;
  // Both directions made or updated; nothing for a part with itself or with another class's.
  void LierLesParties(Cardinal ANumeroPartie1, Cardinal ANumeroPartie2, Boolean AObligatoire,
                      Boolean ACreationManuelle) override;
  void LierLaPartieAuxParties(Cardinal ANumeroPartie, const TCardinalDynArray& ATableauPartiesDeClasse,
                              Boolean AObligatoire, Boolean ACreationManuelle) override;
  void Supprimer(Cardinal ANumeroRelationPartiesDeClasse) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsPartiesDeClasse,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
