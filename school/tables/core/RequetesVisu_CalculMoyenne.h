// The texts of marks shown to users: a mark, or the long or short text of a special mark.
#pragma once

#include <array>

#include "core/base/Types.h"
#include "school/tables/core/Type_Note.h"
#include "tables/BaseXi.h"

namespace qv {

class TRequetesVisuCalculMoyenne : public TRequetesVisu {
 public:
  TRequetesVisuCalculMoyenne();

  // -3 to -7: the long or, with ACourt, the short text of the special mark; -1 and -2: empty;
  // otherwise the signed value with the program's number settings, "000.0" for a positive mark
  // of 100 or more, else "00.00" with ADeuxChiffres, else "0.00".
  String ChaineDeNote(TypeNote ANote, bool ADeuxChiffres = false, bool ACourt = false) const;
  // The reverse: the trimmed text is a special mark's long or short text (the long ones first),
  // or a signed real with the program's decimal separator; an empty text gives -2. Any other
  // text raises EConvertError, a value out of a mark's range ERangeError.
  TypeNote ChaineEnNote(StringView ATexte) const;

 private:
  // Long and short texts of -3 to -7.
  std::array<String, 5> FTextesLongs;
  std::array<String, 5> FTextesCourts;
};

}  // namespace qv
