// Texts of the lookups of the school and users tables that ignore case and accents.
//
// Such a lookup puts the searched text reduced to 7-bit ASCII into the key record (accented
// letters lose their accents: "Élève" gives "Eleve"), positions an index at the first key not
// lower than it, and accepts that one article only when its text equals the searched one
// ignoring case and accents (TXiTypee::ChercherSansCasseNiAccents, tables/Xi.h):
//
//   FIndexNom = CreerIndex(true, {u"Nom"});
//   Cardinal ChercherParNom(StringView ANom) const {
//     return ChercherTexteSansCasseNiAccents(FIndexNom, &TypeClasse::Nom, ANom);
//   }
#pragma once

#include "core/base/Types.h"

namespace qv {

// The text through US-ASCII and back: each character that ASCII cannot hold is replaced as the
// code page's conversion does (core/base/PagesDeCode.h: "é" -> "e", "œ" -> "oe", else "?").
String NomReduit(StringView ANom);

// True when the two texts, trimmed of the characters up to the blank at both ends, differ other
// than by case and accents (ComparerChainesSansCasse not 0).
bool ChainesDifferentesSansCasseNiAccents(StringView ATexte1, StringView ATexte2);

}  // namespace qv
