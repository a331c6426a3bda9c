#include "school/tables/TableDor_Entete.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiEntete, TXiEnteteCP)

}  // namespace qv
