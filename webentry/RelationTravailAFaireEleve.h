// The pupils a homework item is given to, read from the current base's table through its
// (homework, pupil) key.
#pragma once

#include "core/base/Types.h"

namespace qv {

class TRelationTravailAFaireEleve {
 public:
  // Whether the pupil has the homework.
  static Boolean Existe(Cardinal ANumeroEleve, Cardinal ANumeroTravailAFaire);
  // Whether any pupil has it.
  static Boolean ExisteListeDesEleves(Cardinal ANumeroTravailAFaire);
  // The link of the pupil and the homework, 0 when none (or no current base).
  static Cardinal GetArticleNumero(Cardinal ANumeroEleve, Cardinal ANumeroTravailAFaire);
};

}  // namespace qv
