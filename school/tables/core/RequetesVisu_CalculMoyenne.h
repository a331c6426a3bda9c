// The texts of marks shown to users: a mark, or the long or short text of a special mark.
#pragma once

#include <array>

#include "core/base/Types.h"
#include "school/tables/parameters/Type_Note.h"
#include "tables/BaseXi.h"

namespace qv {

class TRequetesVisuCalculMoyenne : public TRequetesVisu {
 public:
  TRequetesVisuCalculMoyenne();

  // -3 to -7: the long or, with ACourt, the short text of the special mark; -1 and -2: empty;
  // otherwise the signed value with the program's number settings, "000.0" for a positive mark
  // of 100 or more, else "00.00" with ADeuxChiffres, else "0.00".
  String ChaineDeNote(TypeNote ANote, bool ADeuxChiffres = false, bool ACourt = false) const;
  // The mark a typed text stands for, as the web entry receives it. The text is trimmed; empty,
  // it gives -2. Its first letter, whatever its case, chooses a special mark: that of "Abs"
  // gives -3, of "Disp" -4, of "N.Not" -5 when the text also ends with its last letter (or is
  // the short text "NN"), of "Inap" -6, of "N.Rdu" -7 when the text ends with its last letter.
  // Any other text is a signed real whose decimal separator is "," or ".", whatever the
  // program's settings; a text that is not one raises EConvertError.
  TypeNote NoteDeChaine(StringView ATexte) const;

 private:
  // Long and short texts of -3 to -7.
  std::array<String, 5> FTextesLongs;
  std::array<String, 5> FTextesCourts;
};

}  // namespace qv
