#include "school/services/teaching/ServicesSimulationsStatuts.h"

#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_Alternance.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_Partition.h"
#include "school/tables/core/TableDor_Ponderation.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/core/TableDor_Statut.h"
#include "school/tables/timetable/TableDor_SaisiePrecision.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceStatut, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceSaisiePrecision, TServiceDorvan)

QV_DEFINIR_GETTER_SERVICE(IServiceStatut, GetServiceStatut)
QV_DEFINIR_GETTER_SERVICE(IServiceSaisiePrecision, GetServiceSaisiePrecision)

// ---- Statuses

TServiceStatut::TServiceStatut(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                               TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceStatut)) {}

void TServiceStatut::CreerSurModele(const TypeStatut& AStatut, Cardinal& ANumeroCree) {
  TypeStatut S = AStatut;
  ANumeroCree = FTable->Creer(S);
}

void TServiceStatut::Creer(const String& ALibelle, TypeStatutProfesseur AStatutProfesseur,
                           TypeOrigineCreationStatutProfesseur AOrigineCreation, Cardinal& ANumeroCree) {
  TypeStatut S;
  FTable->InitialiserContenu(S);
  S.Libelle = ALibelle;
  S.Statut = AStatutProfesseur;
  S.OrigineCreation = AOrigineCreation;
  ANumeroCree = FTable->Creer(S);
}

void TServiceStatut::ModifierLibelle(Cardinal ANumeroStatut, const String& ALibelle) {
  ModifierArticleVerifie(FTable, ANumeroStatut, [&](TypeStatut& S) { S.Libelle = ALibelle; });
}

void TServiceStatut::ModifierStatut(Cardinal ANumeroStatut, TypeStatutProfesseur AStatutProfesseur) {
  ModifierArticleVerifie(FTable, ANumeroStatut, [&](TypeStatut& S) { S.Statut = AStatutProfesseur; });
}

void TServiceStatut::Supprimer(Cardinal ANumeroStatut) {
  TServicesBase::VerifierArticleSupprimable(FTable, ANumeroStatut);
  DansTransaction(this, [&] {
    const TCardinalDynArray Professeurs = NumerosArticlesTels(
        *TableDeBase<TXiProfesseur>(BaseXi()), [&](const TypeProfesseur& P) { return P.NumeroStatut == ANumeroStatut; });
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

TRef<IResultat> TServiceSaisiePrecision::Tableau(TGenreOperationTableau AGenre, const TCardinalDynArray& ATableau,
                                                 TypeOptionOperationTableau AOption,
                                                 const std::function<void(Cardinal)>& AOperation) {
  return OperationTableau(this, FTable, AGenre, ATableau, AOption, AOperation, false);
}

void TServiceSaisiePrecision::CreerSurModele(const TypeSaisiePrecision& ASaisiePrecision, Cardinal& ANumeroCree) {
  TypeSaisiePrecision S = ASaisiePrecision;
  ANumeroCree = FTable->Creer(S);
}

void TServiceSaisiePrecision::ModifierSurModele(Cardinal ANumeroSaisiePrecision,
                                                const TypeSaisiePrecision& ASaisiePrecision) {
  ModifierSurModeleGardantIdent(FTable, ANumeroSaisiePrecision, ASaisiePrecision);
}

void TServiceSaisiePrecision::ModifierFormePrecision(Cardinal N, TypeFormePrecision AFormePrecision) {
  ModifierArticleExistant(FTable, N, [&](TypeSaisiePrecision& S) { S.FormePrecision = AFormePrecision; });
}

void TServiceSaisiePrecision::ModifierPartition(Cardinal N, Cardinal ANumeroPartitionImposee) {
  ModifierArticleExistant(FTable, N, [&](TypeSaisiePrecision& S) { S.NumeroPartitionImposee = ANumeroPartitionImposee; });
}

TRef<IResultat> TServiceSaisiePrecision::ModifierPartitionTableau(const TCardinalDynArray& ATableau, Cardinal ANumero,
                                                                  TypeOptionOperationTableau AOption) {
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
  VerifierReference<TXiSaisiePrecision>(BaseXi(), ANumeroSaisiePrecision, false);
  FTable->Supprimer(ANumeroSaisiePrecision);
}

TRef<IResultat> TServiceSaisiePrecision::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                          TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Suppression, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

TRef<IResultat> TServiceSaisiePrecision::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FTable->ListeNumeros(), AOption);
}

}  // namespace qv
