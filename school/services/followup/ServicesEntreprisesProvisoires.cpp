#include "school/services/followup/ServicesEntreprisesProvisoires.h"

#include "core/base/Exception.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/contacts/TableDor_Entreprise.h"
#include "school/tables/contacts/TableDor_MaitreDeStage.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_Civilite.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceEntrepriseProvisoire, TIServiceEntrepriseProvisoire)
QV_DEFINIR_CLASSE(TServiceMaitreDeStageProvisoire, TIServiceMaitreDeStageProvisoire)

void TServiceEntrepriseProvisoire::ModifierCiviliteResponsable(Cardinal ANumeroArticle, Cardinal ANumeroCivilite) {
  Enregistrer(u"ModifierCiviliteResponsable", {double(ANumeroArticle), double(ANumeroCivilite)});
  ModifierArticleVerifie(TableDeBase<TXiEntreprise>(BaseXi()), ANumeroArticle,
                         [&](TypeEntreprise& E) { E.NumeroCiviliteResponsable = ANumeroCivilite; });
}

void TServiceEntrepriseProvisoire::ModifierCompagnieAssurance(Cardinal ANumeroArticle,
                                                             Cardinal ANumeroCompagnieAssurance) {
  Enregistrer(u"ModifierCompagnieAssurance", {double(ANumeroArticle), double(ANumeroCompagnieAssurance)});
  ModifierArticleVerifie(TableDeBase<TXiEntreprise>(BaseXi()), ANumeroArticle,
                         [&](TypeEntreprise& E) { E.NumeroCompagnieAssurance = ANumeroCompagnieAssurance; });
}

void TServiceEntrepriseProvisoire::ModifierDomaineProfessionnel(Cardinal ANumeroArticle,
                                                               Cardinal ANumeroDomaineProfessionnel) {
  Enregistrer(u"ModifierDomaineProfessionnel", {double(ANumeroArticle), double(ANumeroDomaineProfessionnel)});
  ModifierArticleVerifie(TableDeBase<TXiEntreprise>(BaseXi()), ANumeroArticle,
                         [&](TypeEntreprise& E) { E.NumeroDomaineProfessionnel = ANumeroDomaineProfessionnel; });
}

TRef<IResultat> TServiceMaitreDeStageProvisoire::ModifierCiviliteTableau(const TCardinalDynArray& ATableauArticles,
                                                                         Cardinal ANumero,
                                                                         TypeOptionOperationTableau AOption) {
  std::vector<double> Arguments(ATableauArticles.begin(), ATableauArticles.end());
  Arguments.push_back(double(ANumero));
  Arguments.push_back(double(AOption));
  Enregistrer(u"ModifierCiviliteTableau", std::move(Arguments));
  TXiMaitreDeStage* Table = TableDeBase<TXiMaitreDeStage>(BaseXi());
  VerifierReference<TXiCivilite>(BaseXi(), ANumero);
  return OperationTableau(this, Table, TGenreOperationTableau::Modification, ATableauArticles, AOption, [&](Cardinal N) {
    ModifierArticleVerifie(Table, N, [&](TypeMaitreDeStage& M) { M.NumeroCivilite = ANumero; });
  });
}

void TServiceMaitreDeStageProvisoire::AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroArticle,
                                                                          TypeGenreAuthentifiant AGenre) {
  Enregistrer(u"AffecterAuthentifiantInitialDeGenre", {double(ANumeroArticle), double(AGenre)});
  TXiMaitreDeStage* Table = TableDeBase<TXiMaitreDeStage>(BaseXi());
  Cardinal TypeMaitreDeStage::*Champ = nullptr;
  switch (AGenre) {
    case GAut_Dorvan: Champ = &TypeMaitreDeStage::NumeroAuthentifiant; break;
    case GAut_ENT: Champ = &TypeMaitreDeStage::NumeroAuthentifiantENT; break;
    case GAut_CAS: Champ = &TypeMaitreDeStage::NumeroAuthentifiantCAS; break;
    default: throw ERangeError(u"TypeGenreAuthentifiant");
  }
  VerifierArticleModifiable(Table, ANumeroArticle);
  DansTransaction(this, [&] {
    TypeMaitreDeStage M;
    Table->LireArticleExistant(ANumeroArticle, M);
    TXiAuthentifiant& Logins = *TableDeBase<TXiAuthentifiant>(BaseXi());
    TypeAuthentifiant A;
    Logins.InitialiserAuthentifiant(AGenre, GConnex_MaitresStages, A);
    A.Login = GenererLoginSelonGenre(Logins, M.Nom, M.Prenoms, AGenre, GConnex_MaitresStages);
    A.MotDePasse = GenererMotDePasseSelonGenre(AGenre);
    M.*Champ = Logins.Creer(A);
    Table->Modifier(ANumeroArticle, M);
  });
}

void CreerServicesEntreprisesProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  if (!AListe->ProxyRecense(IServiceEntreprise::IID)) Creer<TServiceEntrepriseProvisoire>(AListe, ABase);
  if (!AListe->ProxyRecense(IServiceMaitreDeStage::IID)) Creer<TServiceMaitreDeStageProvisoire>(AListe, ABase);
}

QV_SERVICE_LOCAL(TServiceEntrepriseProvisoire)
QV_SERVICE_LOCAL(TServiceMaitreDeStageProvisoire)

}  // namespace qv
