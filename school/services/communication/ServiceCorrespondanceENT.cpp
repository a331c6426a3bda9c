// The digital workspace's correspondences over their table.
#include "school/services/communication/ServiceCorrespondanceENT.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/communication/TableDor_CorrespondanceENT.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceCorrespondanceENT, TServicesBaseTransactionnel)

TServiceCorrespondanceENT::TServiceCorrespondanceENT(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FCorrespondances(TableDeBase<TXiCorrespondanceENT>(ABase)) {
  Recenser<IServiceCorrespondanceENT>(MasqueServicesBaseScolaire());
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceCorrespondanceENT, AListeProxies, ABase);
}

void TServiceCorrespondanceENT::CreerSurModele(const TypeCorrespondanceENT& ACorrespondanceENT, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FCorrespondances, ACorrespondanceENT);
}

void TServiceCorrespondanceENT::Creer(TypeGenreRessourceCorrespondanceENT AGenreRessource, const String& AIdentVELTRAC,
                                      const String& AIdentENT, Cardinal& ANumeroCree) {
  TypeLoginCrypte Login;
  Login.DepuisHexa(AIdentVELTRAC);
  ANumeroCree = CreerArticleVide(FCorrespondances, [&](TypeCorrespondanceENT& C) {
    C.GenreRessource = AGenreRessource;
    C.IdentVELTRAC = Login;
    C.IdentENT = AIdentENT;
  });
}

void TServiceCorrespondanceENT::ModifierIdentENT(Cardinal ANumeroCorrespondanceENT, const String& AIdentENT) {
  ModifierChampVerifie(FCorrespondances, ANumeroCorrespondanceENT, &TypeCorrespondanceENT::IdentENT, AIdentENT);
}

void TServiceCorrespondanceENT::Supprimer(Cardinal ANumeroCorrespondanceENT) {
  SupprimerArticleAvecCascade(this, FCorrespondances, ANumeroCorrespondanceENT, true, [] {});
}

TRef<IResultat> TServiceCorrespondanceENT::SupprimerTableau(const TCardinalDynArray& ATableauCorrespondancesENT,
                                                            TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FCorrespondances, ATableauCorrespondancesENT, AOption,
                                  [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceCorrespondanceENT)

}  // namespace qv
