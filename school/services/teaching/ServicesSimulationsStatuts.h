// The coefficient simulations and their links to classes, the teachers' statuses and the precision
// entries of the course-resource links: one service each over its table. Deleting a simulation
// takes its general coefficients and class links; deleting a status hands its teachers the
// built-in definitive status first.
#pragma once

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/teaching/ServiceSaisiePrecision.interface.h"
#include "school/services/assessment/ServiceSimulation.interface.h"
#include "school/services/assessment/ServiceRelationClasseSimulation.interface.h"
#include "school/services/lists/ServiceStatut.interface.h"

namespace qv {

class TXiRelationClasseSimulation;
class TXiSaisiePrecision;
class TXiSimulation;
class TXiStatut;

class TServiceSimulation : public TServiceTableDorvan<IServiceSimulation, TXiSimulation> {
  QV_CLASSE(TServiceSimulation)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceSimulation(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeSimulation& ASimulation, Cardinal& ANumeroCree) override;
  // The teacher may be 0 (nobody's); the table refuses a label its owner uses already.
  void Creer(Cardinal ANumeroProfesseur, const String& ALibelle, Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroSimulation, const String& ALibelle) override;
  // Its general coefficients and its class links, then it, in one transaction.
  void Supprimer(Cardinal ANumeroSimulation) override;
  // Counts the simulations deleted.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauSimulations,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  // The general coefficients of the simulation.
  virtual TCardinalDynArray CoefficientsDeSimulation(Cardinal ANumeroSimulation);
};

class TServiceRelationClasseSimulation
    : public TServiceTableDorvan<IServiceRelationClasseSimulation, TXiRelationClasseSimulation> {
  QV_CLASSE(TServiceRelationClasseSimulation)
 public:
  TServiceRelationClasseSimulation(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                   TBaseXiDor* ABaseXiDor);

  // The simulation must exist; the table refuses class 0 and a pair linked already.
  void Creer(Cardinal ANumeroCLasse, Cardinal ANumeroSimulation, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroRelationClasseSimulation) override;
};

class TServiceStatut : public TServiceTableDorvan<IServiceStatut, TXiStatut> {
  QV_CLASSE(TServiceStatut)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceStatut(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeStatut& AStatut, Cardinal& ANumeroCree) override;
  // Any origin as given.
  void Creer(const String& ALibelle, TypeStatutProfesseur AStatutProfesseur, TypeOrigineCreationStatutProfesseur AOrigineCreation,
             Cardinal& ANumeroCree) override;
  // Neither for a built-in status (the default-article result).
  void ModifierLibelle(Cardinal ANumeroStatut, const String& ALibelle) override;
  void ModifierStatut(Cardinal ANumeroStatut, TypeStatutProfesseur AStatutProfesseur) override;
  // Its teachers take the built-in definitive status, then it goes, in one transaction.
  void Supprimer(Cardinal ANumeroStatut) override;
};

// No check beyond the existing record's read and the table's rules; the array operations' partial
// results count no success.
class TServiceSaisiePrecision : public TServiceTableDorvan<IServiceSaisiePrecision, TXiSaisiePrecision> {
  QV_CLASSE(TServiceSaisiePrecision)
 public:
  TServiceSaisiePrecision(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeSaisiePrecision& ASaisiePrecision, Cardinal& ANumeroCree) override;
  void ModifierSurModele(Cardinal ANumeroSaisiePrecision, const TypeSaisiePrecision& ASaisiePrecision) override;
  void ModifierFormePrecision(Cardinal ANumeroSaisiePrecision, TypeFormePrecision AFormePrecision) override;
  void ModifierPartition(Cardinal ANumeroSaisiePrecision, Cardinal ANumeroPartitionImposee) override;
  TRef<IResultat> ModifierPartitionTableau(const TCardinalDynArray& ATableauSaisiePrecisions,
                                           Cardinal ANumeroPartitionImposee, TypeOptionOperationTableau AOption) override;
  void ModifierMatiere(Cardinal ANumeroSaisiePrecision, Cardinal ANumeroMatiere) override;
  TRef<IResultat> ModifierMatiereTableau(const TCardinalDynArray& ATableauSaisiePrecisions, Cardinal ANumeroMatiere,
                                         TypeOptionOperationTableau AOption) override;
  void ModifierAlternance(Cardinal ANumeroSaisiePrecision, Cardinal ANumeroAlternance) override;
  TRef<IResultat> ModifierAlternanceTableau(const TCardinalDynArray& ATableauSaisiePrecisions,
                                            Cardinal ANumeroAlternance, TypeOptionOperationTableau AOption) override;
  void ModifierPonderation(Cardinal ANumeroSaisiePrecision, Cardinal ANumeroPonderation) override;
  TRef<IResultat> ModifierPonderationTableau(const TCardinalDynArray& ATableauSaisiePrecisions,
                                             Cardinal ANumeroPonderation, TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroSaisiePrecision) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauSaisiePrecisions,
                                   TypeOptionOperationTableau AOption) override;
  // Every entry, in ascending number.
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

 private:
  // AOperation over each entry, the partial result of AGenre counting no success.
  TRef<IResultat> Tableau(TGenreOperationTableau AGenre, const TCardinalDynArray& ATableau,
                          TypeOptionOperationTableau AOption, const std::function<void(Cardinal)>& AOperation);
};

}  // namespace qv
