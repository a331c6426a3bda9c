/*
 * Manages coefficient simulations, their class links, teacher statuses and precision entries, each
 * through a service writing to its own FTable. Deletions that would leave dangling references
 * first clear or redirect the dependent records, going through the services that own them, and
 * remove the main record last within the same transaction. Single operations hold the rules; the
 * array operations run them element by element under the caller's error option. References are
 * checked before the write they concern.
 */
#include "school/services/teaching/ServicesSimulationsStatuts.h"

#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_RelationClasseSimulation.h"
#include "school/tables/assessment/TableDor_Simulation.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Partition.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Statut.h"
#include "school/tables/teaching/TableDor_SaisiePrecision.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceSimulation, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceRelationClasseSimulation, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceStatut, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceSaisiePrecision, TServiceDorvan)

// ---- Simulations

TServiceSimulation::TServiceSimulation(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                       TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceSimulation)) {}

void TServiceSimulation::CreerSurModele(const TypeSimulation& ASimulation, Cardinal& ANumeroCree) {
  // A copy is passed on, so the caller's model cannot be altered by the creation. No reference is
  // checked here, unlike in Creer: the teacher number in the model goes to the table as it stands.
  TypeSimulation S = ASimulation;
  ANumeroCree = FTable->Creer(S);
}

void TServiceSimulation::Creer(Cardinal ANumeroProfesseur, const String& ALibelle, Cardinal& ANumeroCree) {
  // The third argument is left at its default, which lets teacher 0 through; the checks that pass
  // false demand an existing record.
  VerifierReference<TXiProfesseur>(BaseXi(), ANumeroProfesseur);
  // The helper supplies the empty record and the lambda fills it before the creation, so the two
  // assignments are all this method decides.
  ANumeroCree = CreerArticleVide(FTable, [&](TypeSimulation& S) {
    S.NumeroProfesseur = ANumeroProfesseur;
    S.Libelle = ALibelle;
  });
}

void TServiceSimulation::ModifierLibelle(Cardinal ANumeroSimulation, const String& ALibelle) {
  // The existing record is read, its label replaced and the whole record written back, so the
  // other fields keep their values.
  ModifierArticleExistant(FTable, ANumeroSimulation, [&](TypeSimulation& S) { S.Libelle = ALibelle; });
}

// Kept apart from Supprimer and virtual, so that a derived class can change which coefficients are
// deleted with the simulation.
TCardinalDynArray TServiceSimulation::CoefficientsDeSimulation(Cardinal ANumeroSimulation) {
  return TableDeBase<TXiCoefficientGeneral>(BaseXi())->GetListeCoefficientsDeSimulation(ANumeroSimulation);
}

void TServiceSimulation::Supprimer(Cardinal ANumeroSimulation) {
  // Checked before the transaction opens: an unknown number, 0 included, is refused before any
  // coefficient or link is touched.
  VerifierReference<TXiSimulation>(BaseXi(), ANumeroSimulation, false);
  // Dependents go first, the simulation last. For simulation 7 with coefficients 3 and 5 and class
  // link 9, the order is 3, 5, 9, then 7. Deleting 7 earlier would leave records that point to a
  // simulation already gone.
  DansTransaction(this, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    // The numbers are collected before the loop, so the deletions do not disturb the list being
    // walked.
    const TCardinalDynArray Coefficients = CoefficientsDeSimulation(ANumeroSimulation);
    // The coefficient service is looked up only when there is something to delete; a simulation
    // without coefficients does not need it.
    if (!Coefficients.empty()) {
      const TRef<IServiceCoefficientGeneral> Service = ServiceRecense<IServiceCoefficientGeneral>(S);
      for (const Cardinal C : Coefficients) Service->Supprimer(C);
    }
    // Same pattern for the class links, which go through their own service so that its existence
    // check applies to them too.
    const TCardinalDynArray Liens =
        TableDeBase<TXiRelationClasseSimulation>(BaseXi())->GetListeRelationsDeSimulation(ANumeroSimulation);
    if (!Liens.empty()) {
      const TRef<IServiceRelationClasseSimulation> Service = GetServiceRelationClasseSimulation(S);
      for (const Cardinal L : Liens) Service->Supprimer(L);
    }
    FTable->Supprimer(ANumeroSimulation);
  });
}

TRef<IResultat> TServiceSimulation::SupprimerTableau(const TCardinalDynArray& ATableauSimulations,
                                                     TypeOptionOperationTableau AOption) {
  // The lambda calls the full Supprimer, so a simulation deleted from an array also takes its
  // coefficients and links with it.
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauSimulations, AOption,
                          [&](Cardinal N) { Supprimer(N); });
}

TServiceRelationClasseSimulation::TServiceRelationClasseSimulation(TListeProxiesServicesInvocables* AListeProxies,
                                                                   TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceRelationClasseSimulation)) {}

void TServiceRelationClasseSimulation::Creer(Cardinal ANumeroCLasse, Cardinal ANumeroSimulation,
                                             Cardinal& ANumeroCree) {
  // The class is checked first, so when both numbers are unknown the refusal concerns the class.
  // With the default third argument, class 0 passes this line and is left for the table to refuse.
  VerifierReference<TXiClasse>(BaseXi(), ANumeroCLasse);
  VerifierReference<TXiSimulation>(BaseXi(), ANumeroSimulation, false);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationClasseSimulation& R) {
    R.NumeroClasse = ANumeroCLasse;
    R.NumeroSimulation = ANumeroSimulation;
  });
}

void TServiceRelationClasseSimulation::Supprimer(Cardinal ANumeroRelationClasseSimulation) {
  // Passing false makes 0 a refused number here, not an accepted "none".
  VerifierReference<TXiRelationClasseSimulation>(BaseXi(), ANumeroRelationClasseSimulation, false);
  FTable->Supprimer(ANumeroRelationClasseSimulation);
}

// ---- Statuses

TServiceStatut::TServiceStatut(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                               TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceStatut)) {}

void TServiceStatut::CreerSurModele(const TypeStatut& AStatut, Cardinal& ANumeroCree) {
  // The origin of creation travels with the model, as do the label and the status, and the table
  // receives a copy.
  TypeStatut S = AStatut;
  ANumeroCree = FTable->Creer(S);
}

void TServiceStatut::Creer(const String& ALibelle, TypeStatutProfesseur AStatutProfesseur,
                           TypeOrigineCreationStatutProfesseur AOrigineCreation, Cardinal& ANumeroCree) {
  TypeStatut S;
  // The record is initialised before its three fields are set, so the arguments have the last word
  // over the defaults.
  FTable->InitialiserContenu(S);
  S.Libelle = ALibelle;
  S.Statut = AStatutProfesseur;
  S.OrigineCreation = AOrigineCreation;
  ANumeroCree = FTable->Creer(S);
}

void TServiceStatut::ModifierLibelle(Cardinal ANumeroStatut, const String& ALibelle) {
  // This uses the verified helper, whereas the simulations' label change uses the plain
  // existing-record one: statuses include built-in ones that must stay as they are.
  ModifierArticleVerifie(FTable, ANumeroStatut, [&](TypeStatut& S) { S.Libelle = ALibelle; });
}

void TServiceStatut::ModifierStatut(Cardinal ANumeroStatut, TypeStatutProfesseur AStatutProfesseur) {
  ModifierArticleVerifie(FTable, ANumeroStatut, [&](TypeStatut& S) { S.Statut = AStatutProfesseur; });
}

void TServiceStatut::Supprimer(Cardinal ANumeroStatut) {
  // A status that may not be deleted is refused here, before any teacher has been moved to another
  // status.
  TServicesBase::VerifierArticleSupprimable(FTable, ANumeroStatut);
  DansTransaction(this, [&] {
    // Every teacher record is tested against the number, and the matches are collected before the
    // change below alters the very field the test reads.
    const TCardinalDynArray Professeurs = NumerosArticlesTels(
        *TableDeBase<TXiProfesseur>(BaseXi()), [&](const TypeProfesseur& P) { return P.NumeroStatut == ANumeroStatut; });
    // With no teacher concerned, the teacher service is not fetched. Otherwise they all change in
    // one array call: if teachers 4 and 8 hold status 12, both receive the definitive status and
    // then 12 is deleted.
    if (!Professeurs.empty())
      GetServiceProfesseur(ListeProxies())
          ->ModifierStatutTableau(Professeurs, FTable->GetStatutDefinitif(), OOT_AnnulerSiErreur);
    FTable->Supprimer(ANumeroStatut);
  });
}

// ---- Precision entries

TServiceSaisiePrecision::TServiceSaisiePrecision(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                 TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceSaisiePrecision)) {}

// Common path of the array operations below. The lambdas they pass capture their parameters by
// reference, so AOperation must not be kept beyond this call.
TRef<IResultat> TServiceSaisiePrecision::Tableau(TGenreOperationTableau AGenre, const TCardinalDynArray& ATableau,
                                                 TypeOptionOperationTableau AOption,
                                                 const std::function<void(Cardinal)>& AOperation) {
  // The final false is what sets these operations apart from the simulations' array deletion,
  // which leaves that argument at its default and so counts its successes.
  return OperationTableau(this, FTable, AGenre, ATableau, AOption, AOperation, false);
}

void TServiceSaisiePrecision::CreerSurModele(const TypeSaisiePrecision& ASaisiePrecision, Cardinal& ANumeroCree) {
  // The references held in the model are not checked here; the table gets a copy of it.
  TypeSaisiePrecision S = ASaisiePrecision;
  ANumeroCree = FTable->Creer(S);
}

void TServiceSaisiePrecision::ModifierSurModele(Cardinal ANumeroSaisiePrecision,
                                                const TypeSaisiePrecision& ASaisiePrecision) {
  // The record takes over the model's contents except its Ident, so a model copied from another
  // entry does not bring that entry's identity along.
  ModifierSurModeleGardantIdent(FTable, ANumeroSaisiePrecision, ASaisiePrecision);
}

void TServiceSaisiePrecision::ModifierFormePrecision(Cardinal N, TypeFormePrecision AFormePrecision) {
  ModifierArticleExistant(FTable, N, [&](TypeSaisiePrecision& S) { S.FormePrecision = AFormePrecision; });
}

void TServiceSaisiePrecision::ModifierPartition(Cardinal N, Cardinal ANumeroPartitionImposee) {
  // The partition number is stored without a reference check; the same holds for the subject,
  // alternation and weighting setters below.
  ModifierArticleExistant(FTable, N, [&](TypeSaisiePrecision& S) { S.NumeroPartitionImposee = ANumeroPartitionImposee; });
}

TRef<IResultat> TServiceSaisiePrecision::ModifierPartitionTableau(const TCardinalDynArray& ATableau, Cardinal ANumero,
                                                                  TypeOptionOperationTableau AOption) {
  // One number is applied to every entry: entries 2 and 6 with ANumero = 5 lead to
  // ModifierPartition(2, 5) and ModifierPartition(6, 5).
  return Tableau(TGenreOperationTableau::Modification, ATableau, AOption,
                 [&](Cardinal N) { ModifierPartition(N, ANumero); });
}

void TServiceSaisiePrecision::ModifierMatiere(Cardinal N, Cardinal ANumeroMatiere) {
  ModifierArticleExistant(FTable, N, [&](TypeSaisiePrecision& S) { S.NumeroMatierePrecisee = ANumeroMatiere; });
}

TRef<IResultat> TServiceSaisiePrecision::ModifierMatiereTableau(const TCardinalDynArray& ATableau, Cardinal ANumero,
                                                                TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Modification, ATableau, AOption,
                 [&](Cardinal N) { ModifierMatiere(N, ANumero); });
}

void TServiceSaisiePrecision::ModifierAlternance(Cardinal N, Cardinal ANumeroAlternance) {
  ModifierArticleExistant(FTable, N, [&](TypeSaisiePrecision& S) { S.NumeroAlternancePrecisee = ANumeroAlternance; });
}

TRef<IResultat> TServiceSaisiePrecision::ModifierAlternanceTableau(const TCardinalDynArray& ATableau, Cardinal ANumero,
                                                                   TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Modification, ATableau, AOption,
                 [&](Cardinal N) { ModifierAlternance(N, ANumero); });
}

void TServiceSaisiePrecision::ModifierPonderation(Cardinal N, Cardinal ANumeroPonderation) {
  ModifierArticleExistant(FTable, N, [&](TypeSaisiePrecision& S) { S.NumeroPonderationPrecisee = ANumeroPonderation; });
}

TRef<IResultat> TServiceSaisiePrecision::ModifierPonderationTableau(const TCardinalDynArray& ATableau, Cardinal ANumero,
                                                                    TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Modification, ATableau, AOption,
                 [&](Cardinal N) { ModifierPonderation(N, ANumero); });
}

void TServiceSaisiePrecision::Supprimer(Cardinal ANumeroSaisiePrecision) {
  // Existence is the sole check made before the table is asked to delete, and 0 does not count as
  // existing.
  VerifierReference<TXiSaisiePrecision>(BaseXi(), ANumeroSaisiePrecision, false);
  FTable->Supprimer(ANumeroSaisiePrecision);
}

TRef<IResultat> TServiceSaisiePrecision::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                          TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Suppression, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

TRef<IResultat> TServiceSaisiePrecision::SupprimerToutes(TypeOptionOperationTableau AOption) {
  // The list of numbers is taken before the first deletion, then follows the ordinary array path,
  // so AOption has the same effect as for a chosen selection.
  return SupprimerTableau(FTable->ListeNumeros(), AOption);
}

QV_SERVICE_LOCAL(TServiceRelationClasseSimulation)
QV_SERVICE_LOCAL(TServiceSaisiePrecision)
QV_SERVICE_LOCAL(TServiceSimulation)
QV_SERVICE_LOCAL(TServiceStatut)

}  // namespace qv
