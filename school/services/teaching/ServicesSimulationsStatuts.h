// The teachers' statuses and the precision entries of the course-resource links: one service each
// over its table. Deleting a status hands its teachers the built-in definitive status first.
#pragma once

#include "school/services/people/ServicesBaseScolaire.h"
#include "school/services/people/I_ServiceSaisiePrecision.h"
#include "school/services/teaching/I_ServiceStatut.h"

namespace qv {

class TXiSaisiePrecision;
class TXiStatut;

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
