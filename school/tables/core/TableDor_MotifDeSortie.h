// The reasons for leaving the establishment (long label unique, national code).
#pragma once

#include "school/tables/core/TableDor_ListeSconet.h"

namespace qv {

#define QV_CHAMPS_TypeMotifDeSortie(C) QV_CHAMPS_LISTE_SCONET_(C)
QV_ENREGISTREMENT(TypeMotifDeSortie)

class TXiMotifDeSortie : public TXiListeSconet<TypeMotifDeSortie> {
  QV_CLASSE(TXiMotifDeSortie)
};

}  // namespace qv
