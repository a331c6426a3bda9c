#include "imports/timetable/tables/TableKrT_EleveKrT.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiEleveKrT, TXiEleveKrT_Base)

TypeModeIndexation TXiEleveKrT::FiltreNumEleveVLT(const TypeEleveKrT& AArticle) const {
  return AArticle.NumEleveVLT != 0 ? modeUnique : modeNonIndexe;
}

}  // namespace qv
