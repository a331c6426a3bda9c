// The SQL dialects a table description can target.
#pragma once

#include "core/base/Types.h"

namespace qv {

enum TypeFormatSpecifiqueSQL : Byte {
  FSSQL_Aucun = 0,  // no particular dialect
  FSSQL_MySQL = 1,
  FSSQL_Oracle = 2,
};

}  // namespace qv
