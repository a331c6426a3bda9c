// The lookups of the generic families of appraisals that the imports use: a family is known by
// its genre, its teacher (0 for the school's) and its label, the label compared without case and
// accents.
#pragma once

#include "core/base/Types.h"

namespace qv {

struct TypeFamilleGenerique;

class TFamilleGenerique {
 public:
  TFamilleGenerique() = delete;
  // The family of AArticle's genre, teacher and label in the current base; 0 when none.
  static Cardinal GetArticleNumero(const TypeFamilleGenerique& AArticle);
  // The same in the school base of number A_IBase (0 without that base).
  static Cardinal GetArticleNumero(Cardinal A_IBase, const TypeFamilleGenerique& AArticle);
};

}  // namespace qv
