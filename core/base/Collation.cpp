#include "core/base/Collation.h"

#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"

namespace qv {

QV_RESOURCESTRING(SCollationIndisponible, u"La collation française d'ICU est indisponible (%s)")

namespace {

static_assert(sizeof(UChar) == sizeof(char16_t));

// The simple upper case of an ASCII unit: only its letters change.
char16_t MajusculeAscii(char16_t C) { return C >= u'a' && C <= u'z' ? static_cast<char16_t>(C - 32) : C; }

std::unique_ptr<icu::Collator> CreerCollateur(icu::Collator::ECollationStrength AForce) {
  UErrorCode Statut = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> C(icu::Collator::createInstance(icu::Locale::getFrance(), Statut));
  if (U_FAILURE(Statut) || !C) throw Exception(Texte(SCollationIndisponible, {S(u_errorName(Statut))}));
  C->setStrength(AForce);
  // Punctuation and blanks are letters like the others (a string sort, not a word sort).
  C->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, Statut);
  C->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, Statut);
  if (U_FAILURE(Statut)) throw Exception(Texte(SCollationIndisponible, {S(u_errorName(Statut))}));
  return C;
}

// ICU collators are safe to share between threads for comparisons (const operations).
const icu::Collator& Collateur(TypeSensibiliteTexte ASensibilite) {
  static const std::unique_ptr<icu::Collator> LComplet = CreerCollateur(icu::Collator::TERTIARY);
  static const std::unique_ptr<icu::Collator> LSansCasse = CreerCollateur(icu::Collator::SECONDARY);
  static const std::unique_ptr<icu::Collator> LSansCasseNiAccents = CreerCollateur(icu::Collator::PRIMARY);
  switch (ASensibilite) {
    case STX_SansCasse: return *LSansCasse;
    case STX_SansCasseNiAccents: return *LSansCasseNiAccents;
    default: return *LComplet;
  }
}

Integer Signe(UCollationResult R) { return R == UCOL_LESS ? -1 : (R == UCOL_GREATER ? 1 : 0); }

template <class FAscii, class FTransformation>
String ParCodePoint(StringView ATexte, FAscii AAscii, FTransformation ATransformer) {
  String R;
  R.reserve(ATexte.size());
  const int32_t N = static_cast<int32_t>(ATexte.size());
  int32_t I = 0;
  while (I < N) {
    // ASCII, most of the keys and names, is mapped here: the simple mapping changes only its
    // letters.
    if (const char16_t U = ATexte[static_cast<size_t>(I)]; U < 0x80) {
      R.push_back(AAscii(U));
      ++I;
      continue;
    }
    UChar32 C;
    U16_NEXT(ATexte.data(), I, N, C);
    const UChar32 T = U_IS_SURROGATE(C) ? C : ATransformer(C);
    if (U_IS_BMP(T)) {
      R.push_back(static_cast<char16_t>(T));
    } else {
      R.push_back(static_cast<char16_t>(U16_LEAD(T)));
      R.push_back(static_cast<char16_t>(U16_TRAIL(T)));
    }
  }
  return R;
}

}  // namespace

Integer ComparerOrdinal(StringView A, StringView B) {
  const int R = A.compare(B);
  return R < 0 ? -1 : (R > 0 ? 1 : 0);
}

Integer ComparerTextes(StringView A, StringView B, TypeSensibiliteTexte ASensibilite) {
  if (ASensibilite == STX_Ordinal) return ComparerOrdinal(A, B);
  UErrorCode Statut = U_ZERO_ERROR;
  const UCollationResult R =
      Collateur(ASensibilite)
          .compare(reinterpret_cast<const UChar*>(A.data()), static_cast<int32_t>(A.size()),
                   reinterpret_cast<const UChar*>(B.data()), static_cast<int32_t>(B.size()), Statut);
  // A comparison has no failure of its own once the collator exists; should ICU still refuse,
  // the ordinal order keeps the answer total.
  if (U_FAILURE(Statut)) return ComparerOrdinal(A, B);
  return Signe(R);
}

namespace {

// Written in ASCII letters, digits and underscores only (the names of parameters, methods and
// fields): under the French collation each of those is one element of its own primary weight, a
// letter's two cases differing only at the third level.
bool EstIdentifiantAscii(StringView ATexte) {
  return std::all_of(ATexte.begin(), ATexte.end(), [](char16_t C) {
    return (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z') || (C >= u'0' && C <= u'9') || C == u'_';
  });
}

}  // namespace

bool TextesEgaux(StringView A, StringView B, TypeSensibiliteTexte ASensibilite) {
  if (ASensibilite == STX_Ordinal) return A == B;
  // Two such names are equal as the collator sees them when they are the same units, a letter's
  // case aside unless the sensitivity counts it.
  if (EstIdentifiantAscii(A) && EstIdentifiantAscii(B))
    return ASensibilite == STX_Complete ? A == B : MemesMajusculesFr(A, B);
  return ComparerTextes(A, B, ASensibilite) == 0;
}

Integer ComparerTextesPourTri(StringView A, StringView B, TypeSensibiliteTexte ASensibilite) {
  if (Integer R = ComparerTextes(A, B, ASensibilite); R != 0) return R;
  if (ASensibilite != STX_Complete && ASensibilite != STX_Ordinal) {
    if (Integer R = ComparerTextes(A, B, STX_Complete); R != 0) return R;
  }
  return ComparerOrdinal(A, B);
}

bool TOrdreTextes::operator()(StringView A, StringView B) const {
  return (FPourTri ? ComparerTextesPourTri(A, B, FSensibilite) : ComparerTextes(A, B, FSensibilite)) < 0;
}

void TrierTextes(std::vector<String>& ATextes, TypeSensibiliteTexte ASensibilite) {
  std::sort(ATextes.begin(), ATextes.end(), TOrdreTextes{ASensibilite, true});
}

void AjouterCleTri(StringView ATexte, TypeSensibiliteTexte ASensibilite, std::vector<Byte>& ACle) {
  const icu::Collator& C = Collateur(ASensibilite);
  const auto* LTexte = reinterpret_cast<const UChar*>(ATexte.data());
  const auto LLongueur = static_cast<int32_t>(ATexte.size());
  const size_t LDebut = ACle.size();
  // Most keys fit in the room guessed first; a longer one is asked for again at its size.
  size_t LPlace = ATexte.size() * 3 + 16;
  for (;;) {
    ACle.resize(LDebut + LPlace);
    const int32_t N = C.getSortKey(LTexte, LLongueur, ACle.data() + LDebut, static_cast<int32_t>(LPlace));
    if (N <= 0) throw Exception(Texte(SCollationIndisponible, {u"getSortKey"}));
    if (static_cast<size_t>(N) <= LPlace) {
      ACle.resize(LDebut + static_cast<size_t>(N));
      return;
    }
    LPlace = static_cast<size_t>(N);
  }
}

String MajusculesFr(StringView ATexte) {
  return ParCodePoint(ATexte, MajusculeAscii, [](UChar32 C) { return u_toupper(C); });
}

bool MemesMajusculesFr(StringView A, StringView B) {
  // The same text has the same capitals: most texts compared are written alike.
  if (A == B) return true;
  if (ContientNonAscii(A) || ContientNonAscii(B)) return MajusculesFr(A) == MajusculesFr(B);
  if (A.size() != B.size()) return false;
  for (size_t I = 0; I < A.size(); ++I)
    if (MajusculeAscii(A[I]) != MajusculeAscii(B[I])) return false;
  return true;
}

String MinusculesFr(StringView ATexte) {
  return ParCodePoint(
      ATexte, [](char16_t C) { return C >= u'A' && C <= u'Z' ? static_cast<char16_t>(C + 32) : C; },
      [](UChar32 C) { return u_tolower(C); });
}

}  // namespace qv
