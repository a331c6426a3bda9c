#include "school/stored/life/NetTableDor_Dossier.h"

#include "school/stored/life/ConversionsDiscipline.h"
#include "school/tables/life/TableDor_Dossier.h"

namespace qv {

namespace {

// This product's older dossiers (ConvertirAncienAvecHistorique): no teacher, extracted when created.
template <class TLayout, class TNet>
void ConvertirDossierAncien(TLayout& T, const TNet& N, TypeDossier& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == cGenreSuppression) {
    X.Ident = N.Ident;
    return;
  }
  ConvertirAncienAvecHistorique(T, N, X, E, &TConvertisseurEleveHistorique::DossiersHistoriques);
  X.NumeroProfesseur = 0;
  if (AFlag == cGenreCreation) X.EstExtrait = true;
}

}  // namespace

QV_CONVERSIONS_Dossier

void TNetDossier::ConvertirNetEnXi(const TypeNetDossier& N, TypeDossier& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == cGenreSuppression) {
    X.Ident = N.Ident;
    return;
  }
  CopierChampsNetEnXi(*this, N, X, E);
  if (AFlag == cGenreCreation) X.EstExtrait = true;
}

void TNetDossier::ConvertirXiEnNet(const TypeDossier& X, TypeNetDossier& N, TRef<IErreur>& E, Cardinal, Integer AFlag) {
  if (AFlag == cGenreSuppression) {
    N.Ident = X.Ident;
    return;
  }
  CopierChampsXiEnNet(*this, X, N, E);
}

QV_INSTANCIATEUR_NET_DOR(DOSSIER, &TInstanciateurDossier::Instancier)

}  // namespace qv
