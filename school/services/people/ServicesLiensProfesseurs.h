// The services of the incompatible teachers, the progressions' teachers and the replacement
// teachers' subjects, each over its links table (whose unique key refuses a pair twice). Giving a
// teacher replacement subjects also marks him a potential replacement.
#pragma once

#include "school/services/people/ServiceRelationProfsIncompatibles.interface.h"
#include "school/services/people/ServiceRelationProgressionProfesseur.interface.h"
#include "school/services/people/ServiceRelationRemplacantMatiere.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiRelationProfsIncompatibles;
class TXiRelationProgressionProfesseur;
class TXiRelationRemplacantMatiere;

class TServiceRelationProfsIncompatibles
    : public TServiceTableScolaire<IServiceRelationProfsIncompatibles, TXiRelationProfsIncompatibles> {
  QV_CLASSE(TServiceRelationProfsIncompatibles)
 public:
  TServiceRelationProfsIncompatibles(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The pair in the order given: (A, B) and (B, A) are two links.
  void Creer(Cardinal ANumeroProf1, Cardinal ANumeroProf2, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroRelation) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override;
};

class TServiceRelationProgressionProfesseur
    : public TServiceTableScolaire<IServiceRelationProgressionProfesseur, TXiRelationProgressionProfesseur> {
  QV_CLASSE(TServiceRelationProgressionProfesseur)
 public:
  TServiceRelationProgressionProfesseur(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void Creer(Cardinal ANumeroProgression, Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroRelation) override;
  // Each deletion done counts one success.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override;
};

class TServiceRelationRemplacantMatiere
    : public TServiceTableScolaire<IServiceRelationRemplacantMatiere, TXiRelationRemplacantMatiere> {
  QV_CLASSE(TServiceRelationRemplacantMatiere)
 public:
  TServiceRelationRemplacantMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void Creer(Cardinal ANumeroRemplacant, Cardinal ANumeroMatiere, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroRelation) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override;
  // Each in one transaction, the teacher then marked a potential replacement. All the subjects
  // but the empty one, those he has kept: never a duplicate.
  void AffecterToutesLesMatieresAuProfesseur(Cardinal ANumeroProfesseur) override;
  // His links replaced by the subjects his courses teach.
  void AffecterLesMatieresEnseigneesAuProfesseur(Cardinal ANumeroProfesseur) override;
  // The subjects given, in order: one he has, or one given twice, fails the whole call.
  void AffecterMatieresAuProfesseur(const TCardinalDynArray& ANumerosMatieres, Cardinal ANumeroProfesseur) override;
  // The same per teacher, each succeeding or failing as a whole (a modification result over the
  // teachers, counting no success).
  TRef<IResultat> AffecterToutesLesMatieresAuxProfesseurs(const TCardinalDynArray& ANumerosProfesseurs,
                                                          TypeOptionOperationTableau AOption) override;
  TRef<IResultat> AffecterLesMatieresEnseigneesAuxProfesseurs(const TCardinalDynArray& ANumerosProfesseurs,
                                                              TypeOptionOperationTableau AOption) override;
  TRef<IResultat> AffecterMatieresAuxProfesseurs(const TCardinalDynArray& ANumerosMatieres,
                                                 const TCardinalDynArray& ANumerosProfesseurs,
                                                 TypeOptionOperationTableau AOption) override;

 private:
  // ALier inside one transaction, then the teacher marked a potential replacement.
  void AffecterAuProfesseur(Cardinal ANumeroProfesseur, const std::function<void()>& ALier);
  TRef<IResultat> PourChaqueProfesseur(const TCardinalDynArray& ANumerosProfesseurs, TypeOptionOperationTableau AOption,
                                       const std::function<void(Cardinal)>& AAffecter);
  void Lier(Cardinal ANumeroProfesseur, Cardinal ANumeroMatiere);
};

}  // namespace qv
