#include "school/tables/core/RequetesVisu_CalculMoyenne.h"

#include <cmath>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

namespace {
// AReel with ADecimales decimals and at least AChiffres digits before the separator.
String FormaterAvecZeros(Double AReel, int AChiffres, int ADecimales) {
  String Texte = FormaterFlottantFixe(std::fabs(AReel), ADecimales);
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
    const std::size_t I = static_cast<std::size_t>(cNoteAbsent - ANote);
    return ACourt ? FTextesCourts[I] : FTextesLongs[I];
  }
  const Double Reel = ReelDeNote(ANote);
  if (SigneNote(ANote) > 0 && PartieEntiereNote(ANote) >= 100) return FormaterAvecZeros(Reel, 3, 1);
  return FormaterAvecZeros(Reel, ADeuxChiffres ? 2 : 1, 2);
}

TypeNote TRequetesVisuCalculMoyenne::ChaineEnNote(StringView ATexte) const {
  std::size_t Debut = 0, Fin = ATexte.size();
  while (Debut < Fin && ATexte[Debut] <= u' ') ++Debut;
  while (Fin > Debut && ATexte[Fin - 1] <= u' ') --Fin;
  const StringView Texte = ATexte.substr(Debut, Fin - Debut);
  if (Texte.empty()) return cNoteNonRenseignee;
  for (const auto* Textes : {&FTextesLongs, &FTextesCourts})
    for (std::size_t I = 0; I < Textes->size(); ++I)
      if (Texte == (*Textes)[I]) return static_cast<TypeNote>(cNoteAbsent - I);
  Double Reel = 0;
  if (!EssayerReelDecimal(Texte, FormatSettings().DecimalSeparator, Reel) || !std::isfinite(Reel))
    throw EConvertError(u"'" + String(Texte) + u"' n'est pas une note valide");
  return NoteDeReel(Reel);
}

// The school base's texts of marks.
template <>
TRequetesVisuCalculMoyenne* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuCalculMoyenne>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuCalculMoyenne>());
}

}  // namespace qv
