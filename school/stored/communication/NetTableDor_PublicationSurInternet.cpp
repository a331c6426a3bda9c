/*
 * Converts the web spaces' settings between their stored records and TypePublicationSurInternet.
 * The common copy runs first in each conversion, then the fields whose stored form differs are set
 * one by one. The current layout goes both ways, while the layout below 11 is converted towards
 * TypePublicationSurInternet.
 */
#include "school/stored/communication/NetTableDor_PublicationSurInternet.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/communication/TableDor_PublicationSurInternet.h"

namespace qv {

void TNetPublicationSurInternet::ConvertirNetEnXi(const TypeNetPublicationSurInternet& ANet,
                                                  TypePublicationSurInternet& AXi, TRef<IErreur>& AErreur,
                                                  Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // The conversion receives AErreur, so a stored value that is no member of the enumeration can be
  // reported instead of being cast blindly.
  AXi.TypeVariable = EnumerationOctetBas<TypeHttpVariable>(ANet.TypeVariable, AErreur);
}

void TNetPublicationSurInternet::ConvertirXiEnNet(const TypePublicationSurInternet& AXi,
                                                  TypeNetPublicationSurInternet& ANet, TRef<IErreur>& AErreur,
                                                  Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  // The value is widened to the field's four bytes: a type of rank 3 is stored as 3, and the low
  // byte read back gives 3 again.
  ANet.TypeVariable = static_cast<Cardinal>(AXi.TypeVariable);
}

void TNetPublicationSurInternetVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetPublicationSurInternetVLTAvant11_0_0& ANet,
                                                                TypePublicationSurInternet& AXi,
                                                                TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // The three texts are short texts in this layout, hence their own checked reading after the
  // common copy; each shares the record's AErreur.
  AXi.Nom = TexteCourtControle(ANet.Nom, AErreur);
  AXi.Valeur = TexteCourtControle(ANet.Valeur, AErreur);
  AXi.ValeurParDefaut = TexteCourtControle(ANet.ValeurParDefaut, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(PUBLICATIONSURINTERNET, &TInstanciateurPublicationSurInternet::Instancier)

}  // namespace qv
