#include "school/services/people/ServiceInspecteurPedagogique.h"

#include "school/services/people/I_ServiceAutorisationPersonnel.h"  // CMasqueServicesBaseScolaire
#include "school/services/people/I_ServiceCoordonnees.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/core/TableDor_Civilite.h"
#include "school/tables/core/TableDor_Discipline.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceInspecteurPedagogique, TServicesBaseTransactionnel)

TRef<IServiceInspecteurPedagogique> GetServiceInspecteurPedagogique(const TListeProxiesServicesInvocables* AListe) {
  return ServiceDeListe<IServiceInspecteurPedagogique>(AListe);
}

TServiceInspecteurPedagogique::TServiceInspecteurPedagogique(TListeProxiesServicesInvocables* AListeProxies,
                                                             TBaseXi* ABase)
    : TServiceInspecteurPedagogiqueNonConstruit(AListeProxies, ABase),
      FTable(TableDeBase<TXiInspecteurPedagogique>(ABase)),
      FAuthentifiants(this, FTable, GConnex_Academie) {
  // The array operations apply the record's change without the modifiable check.
  FAuthentifiants.FModifierAuthentifiant = [this](Cardinal N, TypeAuthentifiant& A, Boolean D) {
    FAuthentifiants.ModifierAuthentifiant(N, A, D);
  };
  if (!AListeProxies->ProxyRecense(IServiceInspecteurPedagogique::IID)) {
    Recenser<IServiceInspecteurPedagogique>(CMasqueServicesBaseScolaire);
    QV_DECLARER_CONVERSIONS_SERVICE(IServiceInspecteurPedagogique, AListeProxies, ABase);
  }
}

void TServiceInspecteurPedagogique::CreerSurModele(TypeInspecteurPedagogique& AInspecteur, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  // The client names the records: one that another record already holds would be shared.
  if (AInspecteur.NumeroCoordonnees && TableDeBase<TXiCoordonnees>(BaseXi())->EstReference(AInspecteur.NumeroCoordonnees))
    LeverModificationImpossible(FTable);
  for (Cardinal A : {AInspecteur.NumeroAuthentifiant, AInspecteur.NumeroAuthentifiantENT, AInspecteur.NumeroAuthentifiantCAS})
    if (FAuthentifiants.Existe(A) && FAuthentifiants.Logins()->EstReference(A)) LeverModificationImpossible(FTable);
  DansTransaction(this, [&] {
    FAuthentifiants.Completer(AInspecteur);
    ANumeroCree = FTable->Creer(AInspecteur);
  });
}

void TServiceInspecteurPedagogique::CreerSurModeleAvecCoordonnees(TypeInspecteurPedagogique& AInspecteur,
                                                                  TypeCoordonnees& ACoordonnees, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  DansTransaction(this, [&] {
    AInspecteur.NumeroCoordonnees = TableDeBase<TXiCoordonnees>(BaseXi())->Creer(ACoordonnees);
    CreerSurModele(AInspecteur, ANumeroCree);
  });
}

void TServiceInspecteurPedagogique::Creer(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) {
  TypeInspecteurPedagogique I;
  FTable->InitialiserContenu(I);
  I.Nom = ANom;
  I.Prenom = APrenom;
  CreerSurModele(I, ANumeroCree);
}

void TServiceInspecteurPedagogique::ModifierCivilite(Cardinal N, Cardinal ANumeroCivilite) {
  ModifierArticleVerifie(FTable, N, [&](TypeInspecteurPedagogique& I) { I.NumeroCivilite = ANumeroCivilite; });
}
TRef<IResultat> TServiceInspecteurPedagogique::ModifierCiviliteTableau(const TCardinalDynArray& ATableau,
                                                                       Cardinal ANumeroCivilite,
                                                                       TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierCivilite(N, ANumeroCivilite); });
}
void TServiceInspecteurPedagogique::ModifierNom(Cardinal N, const String& ANom) {
  ModifierArticleVerifie(FTable, N, [&](TypeInspecteurPedagogique& I) { I.Nom = ANom; });
}
void TServiceInspecteurPedagogique::ModifierPrenom(Cardinal N, const String& APrenom) {
  ModifierArticleVerifie(FTable, N, [&](TypeInspecteurPedagogique& I) { I.Prenom = APrenom; });
}

void TServiceInspecteurPedagogique::ModifierCoordonnees(Cardinal N, TypeCoordonnees& ACoordonnees) {
  DansTransaction(this, [&] {
    TypeInspecteurPedagogique I;
    FTable->LireArticleExistant(N, I);
    const TRef<IServiceCoordonnees> Adresses = ServiceRecense<IServiceCoordonnees>(ListeProxies());
    if (I.NumeroCoordonnees && TableDeBase<TXiCoordonnees>(BaseXi())->ArticleExiste(I.NumeroCoordonnees)) {
      Adresses->ModifierSurModele(I.NumeroCoordonnees, ACoordonnees);
      return;
    }
    Adresses->CreerSurModele(ACoordonnees, I.NumeroCoordonnees);
    FTable->Modifier(N, I);
  });
}

void TServiceInspecteurPedagogique::ModifierAuthentifiant(Cardinal N, TypeAuthentifiant& A, Boolean AActualiserDate) {
  FAuthentifiants.ModifierAuthentifiant(N, A, AActualiserDate);
}
void TServiceInspecteurPedagogique::ModifierAuthentifiantCAS(Cardinal N, TypeAuthentifiant& A, Boolean AActualiserDate) {
  FAuthentifiants.ModifierAuthentifiantCAS(N, A, AActualiserDate);
}
void TServiceInspecteurPedagogique::ModifierLoginENT(Cardinal N, const String& ALoginENT) {
  FAuthentifiants.ModifierLoginENT(N, ALoginENT);
}
void TServiceInspecteurPedagogique::ModifierLoginCAS(Cardinal N, const String& ALoginCAS) {
  FAuthentifiants.ModifierLoginCAS(N, ALoginCAS);
}
void TServiceInspecteurPedagogique::AffecterAuthentifiantInitialDeGenre(Cardinal N, TypeGenreAuthentifiant AGenre) {
  FAuthentifiants.AffecterInitialDeGenre(N, AGenre);
}
TRef<IResultat> TServiceInspecteurPedagogique::ModifierLoginSelonModeTableau(const TCardinalDynArray& ATableau,
                                                                             TypeModeCalculLogin AMode,
                                                                             TypeOptionOperationTableau AOption) {
  return FAuthentifiants.ModifierLoginSelonModeTableau(ATableau, static_cast<Byte>(AMode), AOption);
}
TRef<IResultat> TServiceInspecteurPedagogique::ModifierLoginENTTableau(const TCardinalDynArray& ATableau,
                                                                       TypeOptionOperationTableau AOption) {
  return FAuthentifiants.ModifierLoginENTTableau(ATableau, AOption);
}
TRef<IResultat> TServiceInspecteurPedagogique::AffecterMotDePasseAleatoireTableau(const TCardinalDynArray& ATableau,
                                                                                  TypeOptionOperationTableau AOption) {
  return FAuthentifiants.AffecterMotDePasseAleatoireTableau(ATableau, AOption);
}

}  // namespace qv
