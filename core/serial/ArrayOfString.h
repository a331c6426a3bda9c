// The serialisable array of strings: compared in French ignoring case (mode 1 reversed), each
// written as a byte count and its bytes, empty strings being the empty value.
#pragma once

#include "core/serial/CustomArray.h"
#include "core/serial/ParametreString.h"

namespace qv {

class TArrayOfString : public TArrayDe<String, TMethodesString, TParametreString> {
  QV_ARRAY(TArrayOfString, String, TMethodesString, TParametreString)
};

}  // namespace qv
