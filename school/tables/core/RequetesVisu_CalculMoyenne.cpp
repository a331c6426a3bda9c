/*
 * Turns marks into display text and typed text back into marks. Both directions index the same
 * text arrays by how far a special mark lies below cNoteAbsent, so the order of the constructor's
 * lists ties each text to its code. Writing follows the program's number settings, while reading
 * accepts a comma or a point whatever those settings are.
 */
#include "school/tables/core/RequetesVisu_CalculMoyenne.h"

#include <cmath>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

namespace {
// AReel with ADecimales decimals and at least AChiffres digits before the separator.
String FormaterAvecZeros(Double AReel, int AChiffres, int ADecimales) {
  // The sign is set aside so that the zeros go between it and the digits: with a point as
  // separator, -5.5 with two digits and two decimals becomes "5.50", "05.50", then "-05.50".
  String Texte = FormaterFlottantFixe(std::fabs(AReel), ADecimales);
  // Without a separator, find gives npos; the minimum brings it back to the text's length, so the
  // whole text counts as digits.
  const std::size_t Separateur = std::min(Texte.find(FormatSettings().DecimalSeparator), Texte.size());
  if (Separateur < static_cast<std::size_t>(AChiffres)) Texte.insert(0, AChiffres - Separateur, u'0');
  return AReel < 0 ? u"-" + Texte : Texte;
}
}  // namespace

TRequetesVisuCalculMoyenne::TRequetesVisuCalculMoyenne()
    : FTextesLongs{u"Abs", u"Disp", u"N.Not", u"Inap", u"N.Rdu"},
      // The unfit and not-handed-in marks have no short text of their own: those of exempt
      // and not marked.
      FTextesCourts{u"AB", u"DI", u"NN", u"DI", u"NN"} {}

String TRequetesVisuCalculMoyenne::ChaineDeNote(TypeNote ANote, bool ADeuxChiffres, bool ACourt) const {
  if (!EstNoteRenseignee(ANote)) return {};
  if (!EstValeurNote(ANote)) {
    // The two tests above must leave just -3 to -7 here, which keeps the index within 0 to 4: -4
    // gives 1, hence "Disp" or "DI".
    const std::size_t I = static_cast<std::size_t>(cNoteAbsent - ANote);
    return ACourt ? FTextesCourts[I] : FTextesLongs[I];
  }
  const Double Reel = ReelDeNote(ANote);
  // The sign is tested too, so -100 takes the two-decimal form below.
  if (SigneNote(ANote) > 0 && PartieEntiereNote(ANote) >= 100) return FormaterAvecZeros(Reel, 3, 1);
  return FormaterAvecZeros(Reel, ADeuxChiffres ? 2 : 1, 2);
}

TypeNote TRequetesVisuCalculMoyenne::NoteDeChaine(StringView ATexte) const {
  const StringView Texte = Trim(ATexte);
  if (Texte.empty()) return cNoteNonRenseignee;
  const auto MemeLettre = [](char16_t A, char16_t B) {
    return MajusculesFr(StringView(&A, 1)) == MajusculesFr(StringView(&B, 1));
  };
  const auto Commence = [&](const String& ALong) { return MemeLettre(Texte.front(), ALong.front()); };
  const auto Finit = [&](const String& ALong) { return MemeLettre(Texte.back(), ALong.back()); };
  const String& Absent = FTextesLongs[cNoteAbsent - cNoteAbsent];
  const String& Dispense = FTextesLongs[cNoteAbsent - cNoteDispense];
  const String& NonNote = FTextesLongs[cNoteAbsent - cNoteNonNote];
  const String& Inapte = FTextesLongs[cNoteAbsent - cNoteInapte];
  const String& NonRendu = FTextesLongs[cNoteAbsent - cNoteNonRendu];
  if (Commence(Absent)) return cNoteAbsent;
  if (Commence(Dispense)) return cNoteDispense;
  // "NN", the short text shown for a mark not given, reads back as one.
  if (Commence(NonNote) &&
      (Finit(NonNote) || ComparerChainesSansCasse(Texte, FTextesCourts[cNoteAbsent - cNoteNonNote]) == 0))
    return cNoteNonNote;
  if (Commence(Inapte)) return cNoteInapte;
  // The last letter separates the two texts in N: "nt" gives -5 and "nu" gives -7, while "n" alone
  // matches neither and ends as a conversion error.
  if (Commence(NonRendu) && Finit(NonRendu)) return cNoteNonRendu;
  // The commas are replaced in a copy, so the error message still quotes the text as typed.
  String Nombre(Texte);
  for (char16_t& C : Nombre)
    if (C == u',') C = u'.';
  Double Reel = 0;
  if (!EssayerReelDecimal(Nombre, u'.', Reel) || !std::isfinite(Reel))
    throw EConvertError(u"'" + String(Texte) + u"' n'est pas une valeur en virgule flottante correcte");
  return NoteDeReel(Reel);
}

// The school base's texts of marks.
template <>
TRequetesVisuCalculMoyenne* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuCalculMoyenne>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuCalculMoyenne>());
}

}  // namespace qv
