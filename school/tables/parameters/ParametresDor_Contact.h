// The contact parameters of the school base: the telephone prefix written in new mobile
// numbers. Declared in ParametresDor_Contact.parametres (operation cOperationIndicatif: one
// string of empty name).
#pragma once

#include "core/base/Classe.h"
#include "core/base/Types.h"
#include "school/tables/parameters/ParametresDor_Contact.parametres.h"
#include "tables/ParametresBase.h"

namespace qv {

class TParametresContact : public TParametresBase {
  QV_PARAMETRES(TParametresContact)
  QV_PARAMETRES_DECLARES_TParametresContact
};

}  // namespace qv
