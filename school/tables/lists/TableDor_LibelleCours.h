// The course labels (general course, tutorial, practical work): the built-in ones, told by their
// origin, and the users' own. Callers look a label up with NumeroDeCle on FIndexLibelle or on
// FIndexOrigine. The record and TXiLibelleCours_Base with its label index come from
// TableDor_LibelleCours.schema.
#pragma once

#include "school/tables/lists/TableDor_LibelleCours.schema.h"

namespace qv {

// Only an existing label of the user's origin is modifiable and deletable.
class TXiLibelleCours : public TXiLibelleCours_Base {
  QV_CLASSE(TXiLibelleCours)
 public:
  // Index 2: the built-in origins, after the label's.
  TXiLibelleCours() { CreerIndexOrigine(); }
};

}  // namespace qv
