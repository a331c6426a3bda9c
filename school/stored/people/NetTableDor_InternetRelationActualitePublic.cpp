#include "school/stored/people/NetTableDor_InternetRelationActualitePublic.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/people/ConversionsPublicationInternet.h"
#include "school/tables/contacts/TableDor_InternetInfosDiverses.h"
#include "school/tables/contacts/TableDor_InternetRelationActualitePublic.h"

namespace qv {

namespace {

template <class TNet>
void ConvertirActualitePublic(TNetXiDor& T, const TNet& N, Cardinal AIdentPublic, TypeInternetRelationActualitePublic& X,
                              TRef<IErreur>& E) {
  X.Ident = N.Ident;
  X.NumeroInternetActualite =
      T.IdentVersNumero<TXiInternetInfosDiverses>(N.IdentInternetActualite, true, E, u"IdentInternetActualite", N.Ident);
  X.GenrePublic = N.GenrePublic;
  X.NumeroPublic = IdentPublicInternetVersNumero(T, TypePublicationInternet::Actualite, N.GenrePublic, AIdentPublic, E);
  X.ActualiteLu = N.ActualiteLu;
}

}  // namespace

void TNetInternetRelationActualitePublic::ConvertirNetEnXi(const TypeNetInternetRelationActualitePublic& ANet,
                                                           TypeInternetRelationActualitePublic& AXi,
                                                           TRef<IErreur>& AErreur, Integer) {
  ConvertirActualitePublic(*this, ANet, ANet.IdentPublic, AXi, AErreur);
}

void TNetInternetRelationActualitePublic::ConvertirXiEnNet(const TypeInternetRelationActualitePublic& AXi,
                                                           TypeNetInternetRelationActualitePublic& ANet,
                                                           TRef<IErreur>& AErreur, Cardinal, Integer) {
  ANet.Ident = AXi.Ident;
  ANet.IdentInternetActualite = NumeroVersIdent<TXiInternetInfosDiverses>(AXi.NumeroInternetActualite, true, AErreur);
  ANet.IdentPublic =
      NumeroPublicInternetVersIdent(*this, TypePublicationInternet::Actualite, AXi.GenrePublic, AXi.NumeroPublic, AErreur);
  ANet.GenrePublic = AXi.GenrePublic;
  ANet.ActualiteLu = AXi.ActualiteLu;
}

void TNetInternetRelationActualitePublicVLTAvant12_0_0::ConvertirNetEnXi(
    const TypeNetInternetRelationActualitePublicVLTAvant12_0_0& ANet, TypeInternetRelationActualitePublic& AXi,
    TRef<IErreur>& AErreur, Integer) {
  ConvertirActualitePublic(*this, ANet, IdentPublicInternetVltAvant12(*this, ANet.GenrePublic, ANet.IdentPublic), AXi,
                           AErreur);
}

QV_INSTANCIATEUR_NET_DOR(INTERNETRELATIONACTUALITEPUBLIC, &TInstanciateurInternetRelationActualitePublic::Instancier)

}  // namespace qv
