/*
 * Converts the links between a news item and its publics, by handing each layout to the
 * conversions shared with the events' publics. What is chosen here is the kind of publication and,
 * for the older layout, the ident to look up.
 */
#include "school/stored/communication/NetTableDor_InternetRelationActualitePublic.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/communication/ConversionsPublicationInternet.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/communication/TableDor_InternetRelationActualitePublic.h"

namespace qv {

void TNetInternetRelationActualitePublic::ConvertirNetEnXi(const TypeNetInternetRelationActualitePublic& ANet, TypeInternetRelationActualitePublic& AXi, TRef<IErreur>& AErreur, Integer) {
  // The flag is not consulted, so a deletion is converted like any other operation; the writing
  // below does the same.
  RelationPublicNetEnXi(*this, TypePublicationInternet::Actualite, ANet, ANet.IdentPublic, AXi, AErreur);
}

void TNetInternetRelationActualitePublic::ConvertirXiEnNet(const TypeInternetRelationActualitePublic& AXi, TypeNetInternetRelationActualitePublic& ANet, TRef<IErreur>& AErreur, Cardinal, Integer) {
  RelationPublicXiEnNet(*this, TypePublicationInternet::Actualite, AXi, ANet, AErreur);
}

void TNetInternetRelationActualitePublicVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetInternetRelationActualitePublicVLTAvant12_0_0& ANet, TypeInternetRelationActualitePublic& AXi,
                                            TRef<IErreur>& AErreur, Integer) {
  // The old ident is translated before the shared conversion looks it up. The genre goes along
  // because only inspectors and staff changed tables; looked up untranslated, their idents would
  // be searched among the wrong ones.
  RelationPublicNetEnXi(*this, TypePublicationInternet::Actualite, ANet,
                        IdentPublicInternetVltAvant12(*this, ANet.GenrePublic, ANet.IdentPublic), AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(INTERNETRELATIONACTUALITEPUBLIC, &TInstanciateurInternetRelationActualitePublic::Instancier)

}  // namespace qv
