// The serialisable array of object references: compared as objects compare (an object that
// knows how to compare itself, else by address), each written as its class name then its
// content ("NIL" for none); an owning array frees an element when it releases it.
#pragma once

#include "core/serial/CustomArray.h"
#include "core/serial/ParametreObject.h"

namespace qv {

class TArrayOfObject : public TArrayDe<IInterface*, TMethodesObject, TParametreObject> {
  QV_ARRAY(TArrayOfObject, IInterface*, TMethodesObject, TParametreObject)
};

}  // namespace qv
