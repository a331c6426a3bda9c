#include "school/services/assessment/ServicesConseilsProvisoires.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceConvocationConseilProvisoire, TIServiceConvocationConseilProvisoire)

namespace {

// The summons' person (and, when asked, its mandatory flag) changed through the table's checks.
void ChangerConvoque(TBaseXi* ABase, Cardinal N, TypeGenreConvocationConseil AGenre, Cardinal AConvoque,
                     const Boolean* AEstObligatoire) {
  ModifierArticleVerifie(TableDeBase<TXiConvocationConseil>(ABase), N, [&](TypeConvocationConseil& C) {
    C.GenreConvoque = AGenre;
    C.NumeroConvoque = AConvoque;
    if (AEstObligatoire) C.EstObligatoire = *AEstObligatoire;
  });
}

}  // namespace

void TServiceConvocationConseilProvisoire::ModifierRessourceConvoquee(Cardinal N, TypeGenreConvocationConseil AGenre,
                                                                      Cardinal AConvoque) {
  Enregistrer(u"ModifierRessourceConvoquee", {double(N), double(AGenre), double(AConvoque)});
  ChangerConvoque(BaseXi(), N, AGenre, AConvoque, nullptr);
}

TRef<IResultat> TServiceConvocationConseilProvisoire::ModifierRessourceConvoqueeTableau(
    const TCardinalDynArray& ATableau, TypeGenreConvocationConseil AGenre, Cardinal AConvoque,
    TypeOptionOperationTableau AOption) {
  std::vector<double> Arguments(ATableau.begin(), ATableau.end());
  Arguments.insert(Arguments.end(), {double(AGenre), double(AConvoque), double(AOption)});
  Enregistrer(u"ModifierRessourceConvoqueeTableau", std::move(Arguments));
  return OperationTableau(this, TableDeBase<TXiConvocationConseil>(BaseXi()), TGenreOperationTableau::Modification,
                          ATableau, AOption,
                          [&](Cardinal N) { ChangerConvoque(BaseXi(), N, AGenre, AConvoque, nullptr); });
}

void TServiceConvocationConseilProvisoire::ModifierRessourceConvoqueeEtObligatoire(Cardinal N,
                                                                                   TypeGenreConvocationConseil AGenre,
                                                                                   Cardinal AConvoque,
                                                                                   Boolean AEstObligatoire) {
  Enregistrer(u"ModifierRessourceConvoqueeEtObligatoire",
              {double(N), double(AGenre), double(AConvoque), double(AEstObligatoire)});
  ChangerConvoque(BaseXi(), N, AGenre, AConvoque, &AEstObligatoire);
}

void TServiceConvocationConseilProvisoire::ModifierEstObligatoire(Cardinal N, Boolean AEstObligatoire) {
  Enregistrer(u"ModifierEstObligatoire", {double(N), double(AEstObligatoire)});
  ModifierArticleVerifie(TableDeBase<TXiConvocationConseil>(BaseXi()), N,
                         [&](TypeConvocationConseil& C) { C.EstObligatoire = AEstObligatoire; });
}

void TServiceConvocationConseilProvisoire::Supprimer(Cardinal N) {
  Enregistrer(u"Supprimer", {double(N)});
  SupprimerArticleVerifie(TableDeBase<TXiConvocationConseil>(BaseXi()), N);
}

TRef<IResultat> TServiceConvocationConseilProvisoire::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                       TypeOptionOperationTableau AOption) {
  return SupprimerTableauEnregistre(TableDeBase<TXiConvocationConseil>(BaseXi()), ATableau, AOption);
}

QV_SERVICE_LOCAL(TServiceConvocationConseilProvisoire)

}  // namespace qv
