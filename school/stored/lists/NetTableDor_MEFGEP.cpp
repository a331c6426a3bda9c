#include "school/stored/lists/NetTableDor_MEFGEP.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/lists/TableDor_MEFStat4GEP.h"

namespace qv {

QV_RESOURCESTRING(SCodeMEFStat4Inexistant, u"Code MEF Stat4 Inexistant")

// The statistical code found by its text; a code no statistical code has is an error of the
// record, loaded without one; a blank code is none, without error.
void TNetMEFGEPKRTAvant1600::ConvertirNetEnXi(const TypeNetMEFGEPKRTAvant1600& ANet, TypeMEFGEP& AXi,
                                              TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  String Code;
  ChampNetEnXi(ANet.CodeMEFStat4, Code);
  const TXiMEFStat4GEP* Codes = TableDeBase<TXiMEFStat4GEP>();
  Cardinal Numero = 0;
  if (!Code.empty() && !(Codes && Codes->ChercherParCode(Code, Numero))) {
    Numero = 0;
    AjouterErreurDeserialisation(AErreur, Texte(SCodeMEFStat4Inexistant));
  }
  AXi.NumeroMEFStat4 = Numero;
}

QV_INSTANCIATEUR_NET_DOR(MEFGEP, &TInstanciateurMEFGEP::Instancier)

}  // namespace qv
