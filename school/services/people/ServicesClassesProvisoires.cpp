#include "school/services/people/ServicesClassesProvisoires.h"

#include "school/services/people/ServicesBaseScolaire.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Groupe.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceGroupeProvisoire, TServicesBaseTransactionnel)

QV_DEFINIR_GETTER_SERVICE_OPTIONNEL(IServiceGroupe, GetServiceGroupe)

TServiceGroupeProvisoire::TServiceGroupeProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiGroupe>(ABase)) {
  Recenser<IServiceGroupe>(cMasqueServiceServeurSeul);
}

void TServiceGroupeProvisoire::Creer(const String& ANom, Boolean ACreeParKRT, Boolean AMAJAutoDepuisKRT,
                                     Cardinal& ANumeroCree) {
  TypeGroupe G;
  FTable->InitialiserContenu(G);
  G.NomKRT = ANom;
  G.NomVELTRAC = ANom;
  G.CreeDansKRT = ACreeParKRT;
  G.MAJAutoDepuisKRT = AMAJAutoDepuisKRT;
  ANumeroCree = FTable->Creer(G);
}

void TServiceGroupeProvisoire::Supprimer(Cardinal ANumeroGroupe) { SupprimerArticleVerifie(FTable, ANumeroGroupe); }
TRef<IResultat> TServiceGroupeProvisoire::ModifierNiveauTableau(const TCardinalDynArray& ATableau, Cardinal ANumeroNiveau,
                                                                TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption, [&](Cardinal N) {
    ModifierArticleVerifie(FTable, N, [&](TypeGroupe& G) { G.NumeroNiveau = ANumeroNiveau; });
  });
}
void TServiceGroupeProvisoire::ModifierNomKRT(Cardinal N, const String& V) {
  ModifierArticleVerifie(FTable, N, [&](TypeGroupe& G) { G.NomKRT = V; });
}
void TServiceGroupeProvisoire::ModifierNomVELTRAC(Cardinal N, const String& V) {
  ModifierArticleVerifie(FTable, N, [&](TypeGroupe& G) { G.NomVELTRAC = V; });
}
void TServiceGroupeProvisoire::ModifierNomGroupeGEP(Cardinal N, const String& V) {
  ModifierArticleVerifie(FTable, N, [&](TypeGroupe& G) { G.NomGroupeGEP = V; });
}
void TServiceGroupeProvisoire::ModifierMAJAutoDepuisKRT(Cardinal N, Boolean V) {
  ModifierArticleVerifie(FTable, N, [&](TypeGroupe& G) { G.MAJAutoDepuisKRT = V; });
}
void TServiceGroupeProvisoire::ModifierGenreNotation(Cardinal N, TypeGenreNotation V) {
  ModifierArticleVerifie(FTable, N, [&](TypeGroupe& G) { G.GenreNotation = V; });
}

TRef<IResultat> TServiceGroupeProvisoire::ReinitialiserNomsGroupeGEP(TypeOptionOperationTableau AOption) {
  std::vector<Cardinal> AvecNom;
  for (Cardinal N : FTable->ListeNumeros())
    if (!FTable->Lire(N).NomGroupeGEP.empty()) AvecNom.push_back(N);
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, AvecNom, AOption,
                          [this](Cardinal N) { ModifierNomGroupeGEP(N, String()); });
}

void TServiceGroupeProvisoire::MettreAJourContratDeClasse(Cardinal ANumeroClasse) {
  VerifierReference<TXiClasse>(BaseXi(), ANumeroClasse);
}

}  // namespace qv
