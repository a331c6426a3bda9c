/*
 * Converts the two older layouts of the workspace identifiers and registers their instantiator.
 * Both leave the record untouched on a deletion and otherwise start from the common field copy;
 * the oldest one then also has to cipher its login.
 */
#include "school/stored/communication/NetTableDor_CorrespondanceENT.h"

#include <algorithm>

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/communication/TableDor_CorrespondanceENT.h"

namespace qv {

void TNetCorrespondanceENTVLTAvantDorvan::ConvertirNetEnXi(const TypeNetCorrespondanceENTVLTAvantDorvan& ANet,
                                                           TypeCorrespondanceENT& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

void TNetCorrespondanceENTVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetCorrespondanceENTVLTAvant11_0_0& ANet,
                                                           TypeCorrespondanceENT& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // The clear login goes straight into its ciphered form; the clear copy is wiped.
  String LLogin;
  // The login passes through a local String because SetValeur takes the clear text and does the
  // ciphering; the later layouts already hold the ciphered form and need no such step.
  ChampNetEnXi(ANet.IdentVELTRAC, LLogin);
  AXi.IdentVELTRAC.SetValeur(LLogin);
  std::fill(LLogin.begin(), LLogin.end(), u'\0');
}

QV_INSTANCIATEUR_NET_DOR(CORRESPONDANCEENT, &TInstanciateurCorrespondanceENT::Instancier)

}  // namespace qv
