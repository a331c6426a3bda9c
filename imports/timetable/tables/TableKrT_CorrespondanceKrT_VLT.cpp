#include "imports/timetable/tables/TableKrT_CorrespondanceKrT_VLT.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiCorrespondanceKrT_VLT, TXiCorrespondanceKrT_VLT_Base)

Cardinal TXiCorrespondanceKrT_VLT::IdentVLT(Cardinal AIdentKrT) const {
  if (AIdentKrT == 0) return 0;
  TypeCorrespondanceKrT_VLT LCle;
  LCle.IdentKrT = AIdentKrT;
  if (ChercherEtLireDeCle(FIndexIdentKrT, LCle, 1) == 0) return 0;
  return LCle.IdentVLT;
}

}  // namespace qv
