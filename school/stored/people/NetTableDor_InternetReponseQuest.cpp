#include "school/stored/people/NetTableDor_InternetReponseQuest.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/people/ConversionsPublicationInternet.h"
#include "school/tables/contacts/TableDor_InternetInfosDiverses.h"
#include "school/tables/contacts/TableDor_InternetReponseQuest.h"
#include "school/tables/core/TableDor_Eleve.h"

namespace qv {

namespace {

template <class TNet>
void ConvertirReponse(TNetXiDor& T, const TNet& N, TypeInternetReponseQuest& X, TRef<IErreur>& E) {
  X.Ident = N.Ident;
  X.NumeroInternetInfosDiverses = T.IdentVersNumero<TXiInternetInfosDiverses>(
      N.IdentInternetInfosDiverses, true, E, u"IdentInternetInfosDiverses", N.Ident);
  X.NumeroEleve = T.IdentVersNumero<TXiEleve>(N.IdentEleve, true, E, u"IdentEleve", N.Ident);
  X.DateReponse = N.DateReponse;
  X.ReponseEnumere = N.ReponseEnumere;
  if constexpr (requires { N.TexteReponse; }) X.TexteReponse = N.TexteReponse;
  else X.TexteReponse = LireChaineTexteVltAvant1200(T, N.IdentTexteReponse);
  X.ReponseSurInternet = N.ReponseSurInternet;
}

}  // namespace

void TNetInternetReponseQuest::ConvertirNetEnXi(const TypeNetInternetReponseQuest& ANet, TypeInternetReponseQuest& AXi,
                                                TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag != cOperationSuppression) ConvertirReponse(*this, ANet, AXi, AErreur);
}

void TNetInternetReponseQuest::ConvertirXiEnNet(const TypeInternetReponseQuest& AXi, TypeNetInternetReponseQuest& ANet,
                                                TRef<IErreur>& AErreur, Cardinal, Integer AFlag) {
  if (AFlag == cOperationSuppression) return;
  ANet.Ident = AXi.Ident;
  ANet.IdentInternetInfosDiverses =
      NumeroVersIdent<TXiInternetInfosDiverses>(AXi.NumeroInternetInfosDiverses, true, AErreur);
  ANet.IdentEleve = NumeroVersIdent<TXiEleve>(AXi.NumeroEleve, true, AErreur);
  ANet.DateReponse = AXi.DateReponse;
  ANet.ReponseEnumere = AXi.ReponseEnumere;
  ANet.TexteReponse = AXi.TexteReponse;
  ANet.ReponseSurInternet = AXi.ReponseSurInternet;
}

void TNetInternetReponseQuestVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetInternetReponseQuestVLTAvant12_0_0& ANet,
                                                              TypeInternetReponseQuest& AXi, TRef<IErreur>& AErreur,
                                                              Integer AFlag) {
  if (AFlag != cOperationSuppression) ConvertirReponse(*this, ANet, AXi, AErreur);
}

void TNetInternetReponseQuestVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetInternetReponseQuestVLTAvant11_0_0& ANet,
                                                              TypeInternetReponseQuest& AXi, TRef<IErreur>& AErreur,
                                                              Integer AFlag) {
  if (AFlag != cOperationSuppression) ConvertirReponse(*this, ANet, AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(INTERNETREPONSEQUEST, &TInstanciateurInternetReponseQuest::Instancier)

}  // namespace qv
