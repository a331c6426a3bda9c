// Comparison, sorting and case of texts, the one place where the server compares texts the way
// a French user reads them. Everything goes through ICU's French collation; ordinal comparisons
// compare UTF-16 units.
//
//   ComparerTextes(u"école", u"ECOLE", STX_SansCasseNiAccents) == 0
//   TrierTextes(Noms);                      // the same list sorted twice gives the same order
//
// A comparison at a sensitivity answers 0 for texts that differ only in what that sensitivity
// ignores. A comparison "pour tri" never answers 0 for different texts: ties are broken by the
// complete French collation (accents, then case), then by UTF-16 units, so sorts are total and
// deterministic.
#pragma once

#include <vector>

#include "core/base/Types.h"

namespace qv {

enum class TypeSensibiliteTexte {
  STX_Ordinal,             // UTF-16 units, no locale
  STX_Complete,            // French collation: letters, then accents, then case
  STX_SansCasse,           // French collation ignoring case (accents count)
  STX_SansCasseNiAccents,  // French collation ignoring case and accents (non-spacing marks)
};
using enum TypeSensibiliteTexte;

// -1, 0 or 1.
Integer ComparerOrdinal(StringView A, StringView B);
Integer ComparerTextes(StringView A, StringView B, TypeSensibiliteTexte ASensibilite);
bool TextesEgaux(StringView A, StringView B, TypeSensibiliteTexte ASensibilite);

// The total order used to sort: ASensibilite first, then the complete collation, then UTF-16
// units; 0 only for identical texts.
Integer ComparerTextesPourTri(StringView A, StringView B,
                              TypeSensibiliteTexte ASensibilite = STX_SansCasseNiAccents);

// "Less than" for sorted containers and std::sort. With FPourTri false, texts equal at the
// sensitivity are one key (a sorted list of names that refuses "Marge" beside "MARGE"); with
// FPourTri true the order is total.
struct TOrdreTextes {
  TypeSensibiliteTexte FSensibilite = STX_SansCasseNiAccents;
  bool FPourTri = true;
  bool operator()(StringView A, StringView B) const;
};

void TrierTextes(std::vector<String>& ATextes, TypeSensibiliteTexte ASensibilite = STX_SansCasseNiAccents);

// Appends the text's collation key at that sensitivity (not STX_Ordinal): bytes whose unsigned
// order (memcmp, a shorter key first when it is the other's beginning) is exactly
// ComparerTextes's, equal for texts it finds equal. The key ends with a zero byte and holds no
// other, so keys placed one after the other still compare field by field.
// Texts of Latin letters, digits, blanks and punctuation are coded without the collator, into the
// same bytes as its own.
void AjouterCleTri(StringView ATexte, TypeSensibiliteTexte ASensibilite, std::vector<Byte>& ACle);
// The same key, always written by the collator (what the quick coding is checked against).
void AjouterCleTriParLeCollateur(StringView ATexte, TypeSensibiliteTexte ASensibilite, std::vector<Byte>& ACle);

// Upper and lower case of French text, one character at a time (simple Unicode case mapping):
// the length in UTF-16 units never changes ("ß" stays "ß", "œ" becomes "Œ", "é" becomes "É").
String MajusculesFr(StringView ATexte);
String MinusculesFr(StringView ATexte);

// Whether MajusculesFr(A) == MajusculesFr(B), without the upper-cased copies when both are ASCII
// (any other character goes through the full mapping: a non-ASCII letter may upper-case to ASCII).
bool MemesMajusculesFr(StringView A, StringView B);

}  // namespace qv
