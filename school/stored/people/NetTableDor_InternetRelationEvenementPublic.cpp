#include "school/stored/people/NetTableDor_InternetRelationEvenementPublic.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/people/ConversionsPublicationInternet.h"
#include "school/tables/contacts/TableDor_InternetEvenement.h"
#include "school/tables/contacts/TableDor_InternetRelationEvenementPublic.h"

namespace qv {

namespace {

template <class TNet>
void ConvertirEvenementPublic(TNetXiDor& T, const TNet& N, Cardinal AIdentPublic, TypeInternetRelationEvenementPublic& X,
                              TRef<IErreur>& E) {
  X.Ident = N.Ident;
  X.NumeroInternetEvenement =
      T.IdentVersNumero<TXiInternetEvenement>(N.IdentInternetEvenement, true, E, u"IdentInternetEvenement", N.Ident);
  X.GenrePublic = N.GenrePublic;
  X.NumeroPublic = IdentPublicInternetVersNumero(T, TypePublicationInternet::Evenement, N.GenrePublic, AIdentPublic, E);
}

}  // namespace

void TNetInternetRelationEvenementPublic::ConvertirNetEnXi(const TypeNetInternetRelationEvenementPublic& ANet,
                                                           TypeInternetRelationEvenementPublic& AXi,
                                                           TRef<IErreur>& AErreur, Integer) {
  ConvertirEvenementPublic(*this, ANet, ANet.IdentPublic, AXi, AErreur);
}

void TNetInternetRelationEvenementPublic::ConvertirXiEnNet(const TypeInternetRelationEvenementPublic& AXi,
                                                           TypeNetInternetRelationEvenementPublic& ANet,
                                                           TRef<IErreur>& AErreur, Cardinal, Integer) {
  ANet.Ident = AXi.Ident;
  ANet.IdentInternetEvenement = NumeroVersIdent<TXiInternetEvenement>(AXi.NumeroInternetEvenement, true, AErreur);
  ANet.IdentPublic =
      NumeroPublicInternetVersIdent(*this, TypePublicationInternet::Evenement, AXi.GenrePublic, AXi.NumeroPublic, AErreur);
  ANet.GenrePublic = AXi.GenrePublic;
}

void TNetInternetRelationEvenementPublicVLTAvant12_0_0::ConvertirNetEnXi(
    const TypeNetInternetRelationEvenementPublicVLTAvant12_0_0& ANet, TypeInternetRelationEvenementPublic& AXi,
    TRef<IErreur>& AErreur, Integer) {
  ConvertirEvenementPublic(*this, ANet, IdentPublicInternetVltAvant12(*this, ANet.GenrePublic, ANet.IdentPublic), AXi,
                           AErreur);
}

QV_INSTANCIATEUR_NET_DOR(INTERNETRELATIONEVENEMENTPUBLIC, &TInstanciateurInternetRelationEvenementPublic::Instancier)

}  // namespace qv
