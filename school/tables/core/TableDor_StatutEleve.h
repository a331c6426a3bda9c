// The student statuses (long label unique, national code).
#pragma once

#include "school/tables/core/TableDor_ListeSconet.h"

namespace qv {

#define QV_CHAMPS_TypeStatutEleve(C) QV_CHAMPS_LISTE_SCONET_(C)
QV_ENREGISTREMENT(TypeStatutEleve)

class TXiStatutEleve : public TXiListeSconet<TypeStatutEleve> {
  QV_CLASSE(TXiStatutEleve)
};

}  // namespace qv
