/*
 * Converts answers to questionnaires between their stored layouts and the record used in memory.
 * The three layouts are read through one template, so that the required links and the text follow
 * the same rules whatever the version; the current layout also has a conversion back to the stored
 * form. A deletion leaves the target record as the caller passed it, in both directions.
 */
#include "school/stored/communication/NetTableDor_InternetReponseQuest.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/communication/ConversionsPublicationInternet.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/communication/TableDor_InternetReponseQuest.h"

namespace qv {

namespace {

// What the layout holds of the record (the news item and the student required); the text, where
// the layout lacks it, from the older texts table.
template <class TNet>
void ConvertirReponse(TNetXiDor& T, const TNet& N, TypeInternetReponseQuest& X, TRef<IErreur>& E) {
  CopierChampsNetEnXi(T, N, X, E);
  // The requires test is settled at compile time for each layout: one that has a TexteReponse
  // field has had it copied just above, one without it follows IdentTexteReponse to the text.
  // IdentTexteReponse is thus named only for layouts that lack the text, as the discarded branch
  // is not compiled for the others.
  if constexpr (!requires { N.TexteReponse; }) X.TexteReponse = LireChaineTexteVltAvant1200(T, N.IdentTexteReponse);
}

}  // namespace

void TNetInternetReponseQuest::ConvertirNetEnXi(const TypeNetInternetReponseQuest& ANet, TypeInternetReponseQuest& AXi,
                                                TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag != cOperationSuppression) ConvertirReponse(*this, ANet, AXi, AErreur);
}

void TNetInternetReponseQuest::ConvertirXiEnNet(const TypeInternetReponseQuest& AXi, TypeNetInternetReponseQuest& ANet,
                                                TRef<IErreur>& AErreur, Cardinal, Integer AFlag) {
  if (AFlag != cOperationSuppression) CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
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
