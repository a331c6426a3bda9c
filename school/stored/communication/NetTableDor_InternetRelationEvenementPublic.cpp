/*
 * Converts the links between an event and its publics through the same shared conversions as the
 * news' publics. The kind passed, Evenement, is what makes the accepted genres differ.
 */
#include "school/stored/communication/NetTableDor_InternetRelationEvenementPublic.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/communication/ConversionsPublicationInternet.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementPublic.h"

namespace qv {

void TNetInternetRelationEvenementPublic::ConvertirNetEnXi(const TypeNetInternetRelationEvenementPublic& ANet, TypeInternetRelationEvenementPublic& AXi, TRef<IErreur>& AErreur, Integer) {
  // With this kind a guardian, a student or a tutor reads as public 0 without error, whereas the
  // news look such a public up in its table.
  RelationPublicNetEnXi(*this, TypePublicationInternet::Evenement, ANet, ANet.IdentPublic, AXi, AErreur);
}

void TNetInternetRelationEvenementPublic::ConvertirXiEnNet(const TypeInternetRelationEvenementPublic& AXi, TypeNetInternetRelationEvenementPublic& ANet, TRef<IErreur>& AErreur, Cardinal, Integer) {
  // Must name the same kind as the reading, so that a genre is treated alike both ways.
  RelationPublicXiEnNet(*this, TypePublicationInternet::Evenement, AXi, ANet, AErreur);
}

void TNetInternetRelationEvenementPublicVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetInternetRelationEvenementPublicVLTAvant12_0_0& ANet, TypeInternetRelationEvenementPublic& AXi,
                                            TRef<IErreur>& AErreur, Integer) {
  // Two steps in one call: the older staff ident is first brought to the present one according to
  // its genre, then resolved like a current ident.
  RelationPublicNetEnXi(*this, TypePublicationInternet::Evenement, ANet,
                        IdentPublicInternetVltAvant12(*this, ANet.GenrePublic, ANet.IdentPublic), AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(INTERNETRELATIONEVENEMENTPUBLIC, &TInstanciateurInternetRelationEvenementPublic::Instancier)

}  // namespace qv
