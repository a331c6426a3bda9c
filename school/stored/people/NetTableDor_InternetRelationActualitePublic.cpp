#include "school/stored/people/NetTableDor_InternetRelationActualitePublic.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/people/ConversionsPublicationInternet.h"
#include "school/tables/contacts/TableDor_InternetInfosDiverses.h"
#include "school/tables/contacts/TableDor_InternetRelationActualitePublic.h"

namespace qv {

namespace {

template <class TNet>
void ConvertirActualitePublic(TNetXiDor& ATable, const TNet& ANet, Cardinal AIdentPublic, TypeInternetRelationActualitePublic& AXi,
                          TRef<IErreur>& AErreur) {
  RelationPublicNetEnXi<TXiInternetInfosDiverses>(ATable, TypePublicationInternet::Actualite, ANet, &TNet::IdentInternetActualite,
                                 u"IdentInternetActualite", &TypeInternetRelationActualitePublic::NumeroInternetActualite, AIdentPublic, AXi, AErreur);
  AXi.ActualiteLu = ANet.ActualiteLu;
}

}  // namespace

void TNetInternetRelationActualitePublic::ConvertirNetEnXi(const TypeNetInternetRelationActualitePublic& ANet, TypeInternetRelationActualitePublic& AXi, TRef<IErreur>& AErreur, Integer) {
  ConvertirActualitePublic(*this, ANet, ANet.IdentPublic, AXi, AErreur);
}

void TNetInternetRelationActualitePublic::ConvertirXiEnNet(const TypeInternetRelationActualitePublic& AXi, TypeNetInternetRelationActualitePublic& ANet, TRef<IErreur>& AErreur, Cardinal, Integer) {
  RelationPublicXiEnNet<TXiInternetInfosDiverses>(*this, TypePublicationInternet::Actualite, AXi, &TypeInternetRelationActualitePublic::NumeroInternetActualite,
                                 &TypeNetInternetRelationActualitePublic::IdentInternetActualite, ANet, AErreur);
  ANet.ActualiteLu = AXi.ActualiteLu;
}

void TNetInternetRelationActualitePublicVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetInternetRelationActualitePublicVLTAvant12_0_0& ANet, TypeInternetRelationActualitePublic& AXi,
                                            TRef<IErreur>& AErreur, Integer) {
  ConvertirActualitePublic(*this, ANet, IdentPublicInternetVltAvant12(*this, ANet.GenrePublic, ANet.IdentPublic), AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(INTERNETRELATIONACTUALITEPUBLIC, &TInstanciateurInternetRelationActualitePublic::Instancier)

}  // namespace qv
