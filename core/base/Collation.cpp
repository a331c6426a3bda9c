#include "core/base/Collation.h"

#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/usetiter.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <cstring>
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

namespace {

// The key as the collator writes it, every text through ICU.
void AjouterCleCollateur(const icu::Collator& C, StringView ATexte, std::vector<Byte>& ACle) {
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

// The collator's key written without it for texts made only of the common characters (Latin
// letters with or without accents, digits, blanks, punctuation): the same bytes, byte for byte.
//
// A key is the primary weights of the text's collation elements, then (from the second level) a
// separator 01 and their secondary weights, then (at the third) 01 and their tertiary weights,
// then 00. Within the second and third levels a run of the common weight (05) is written as one
// byte counting it: ended by a higher weight, Haut − (n − 1); at the level's end, Bas + (n − 1);
// a run longer than Max is first given one byte Milieu per Max elements.
//
// Each character's elements are read from the collator itself (its key alone) when a key at that
// sensitivity is first asked for in the process; a character is coded here only when
//   - it is a starter (no combining mark, which could join the character before it), is not
//     tailored by the French collator and is not the middle dot of the root collation's
//     contraction "l·" (so that no sequence of such characters reads otherwise than character by
//     character; the tests go through every pair of them);
//   - its key alone reads as at most two elements, each weight above the compression bytes, and
//     re-coding it alone and twice in a row gives the collator's keys (a primary lead byte that
//     the collator compresses fails here, as does any other reading of the key);
// and the quick coding serves only if texts about every run length where the compression starts
// a new byte give the collator's keys too. Any other text, and all of them if the collator is set
// otherwise (French accents backwards, numbers by value, a case level or case first), goes to
// the collator.
constexpr Byte CSeparateurNiveaux = 0x01;
constexpr Byte CPoidsCommun = 0x05;

struct TCompressionNiveau {
  Byte Bas, Milieu, Haut;
  size_t Max;
};
constexpr TCompressionNiveau CSecondaires{0x05, 0x25, 0x45, 33};
constexpr TCompressionNiveau CTertiaires{0x05, 0x65, 0xC5, 97};

// UTF-16 units below this bound may be coded without the collator.
constexpr char16_t CUnitesRapides = 0x180;

constexpr Byte CPasQueCommuns = 0xFF;

struct TPoidsUnite {
  Byte FPrimaires[4] = {};
  Byte FNombrePrimaires = 0;
  bool FConnu = false;
  // Collation elements (0 for a character the collator ignores, up to 2).
  Byte FNombreElements = 0;
  // In the second and third levels, FNombreElements when every weight is common, else
  // CPasQueCommuns.
  Byte FCommuns[2] = {};
  Byte FPoids[2][2] = {};
};

// The bytes of a run of N common weights ended by a higher weight (AAvantPlusHaut) or by the
// level's end.
inline Byte* EcrireCommuns(Byte* P, size_t N, const TCompressionNiveau& ANiveau, bool AAvantPlusHaut) {
  --N;
  while (N >= ANiveau.Max) {
    *P++ = ANiveau.Milieu;
    N -= ANiveau.Max;
  }
  *P++ = static_cast<Byte>(AAvantPlusHaut ? ANiveau.Haut - N : ANiveau.Bas + N);
  return P;
}

// The second (ANiveau 0) or third (1) level of a text's key.
template <int ANiveau>
Byte* EcrireNiveau(Byte* P, StringView ATexte, const TPoidsUnite* ATable) {
  constexpr const TCompressionNiveau& LCompression = ANiveau == 0 ? CSecondaires : CTertiaires;
  size_t LCommuns = 0;
  for (const char16_t U : ATexte) {
    const TPoidsUnite& E = ATable[U];
    if (E.FCommuns[ANiveau] != CPasQueCommuns) {
      LCommuns += E.FCommuns[ANiveau];
      continue;
    }
    for (size_t I = 0; I < E.FNombreElements; ++I) {
      const Byte W = E.FPoids[ANiveau][I];
      if (W == CPoidsCommun) {
        ++LCommuns;
        continue;
      }
      if (LCommuns != 0) P = EcrireCommuns(P, LCommuns, LCompression, true);
      LCommuns = 0;
      *P++ = W;
    }
  }
  if (LCommuns != 0) P = EcrireCommuns(P, LCommuns, LCompression, false);
  return P;
}

class TCodageRapide {
 public:
  explicit TCodageRapide(const icu::Collator& C) : FNiveaux(Niveaux(C)) {
    UErrorCode S = U_ZERO_ERROR;
    if (FNiveaux == 0 || C.getAttribute(UCOL_FRENCH_COLLATION, S) != UCOL_OFF ||
        C.getAttribute(UCOL_NUMERIC_COLLATION, S) != UCOL_OFF || C.getAttribute(UCOL_CASE_LEVEL, S) != UCOL_OFF ||
        C.getAttribute(UCOL_CASE_FIRST, S) != UCOL_OFF || U_FAILURE(S))
      return;
    const icu::UnicodeSet LExclus = Exclus(C);
    if (LExclus.isBogus()) return;
    std::vector<Byte> LCle;
    for (char16_t U = 0; U < CUnitesRapides; ++U) {
      if (u_getCombiningClass(U) != 0 || LExclus.contains(U)) continue;
      LCle.clear();
      AjouterCleCollateur(C, StringView(&U, 1), LCle);
      TPoidsUnite E;
      if (!Lire(LCle, E)) continue;
      FTable[U] = E;
      std::vector<Byte> LCodee;
      const char16_t LDeux[2] = {U, U};
      if (!Ajouter(StringView(&U, 1), LCodee) || LCodee != LCle || !MemeCle(C, StringView(LDeux, 2)))
        FTable[U] = TPoidsUnite{};
    }
    // Runs of common weights about the lengths where the compression of each level starts a new
    // byte, ended by a higher weight or by the level's end.
    for (const size_t N : {1, 33, 34, 97, 98, 195}) {
      const String LA(N, u'a');
      for (const String& T : {LA, LA + u"\u00E9", LA + u"A", u"\u00C9" + LA + u"\u00E0W"})
        if (!MemeCle(C, T)) {
          FTable = {};
          return;
        }
    }
  }

  // False, the key left as it was, when the text holds a character not coded here.
  bool Ajouter(StringView ATexte, std::vector<Byte>& ACle) const {
    // At most 4 primary bytes, 2 secondary and 2 tertiary a unit, 2 separators and the end:
    // written on the stack for most texts, then appended at once.
    constexpr size_t CUnitesSurPile = 64;
    Byte LPile[CUnitesSurPile * 8 + 3];
    std::vector<Byte> LTas;
    Byte* LPremier = LPile;
    if (ATexte.size() > CUnitesSurPile) {
      LTas.resize(ATexte.size() * 8 + 3);
      LPremier = LTas.data();
    }
    Byte* P = LPremier;
    for (const char16_t U : ATexte) {
      if (U >= CUnitesRapides || !FTable[U].FConnu) return false;
      const TPoidsUnite& E = FTable[U];
      // All four bytes copied, as many kept: the room after them is the other levels'.
      std::memcpy(P, E.FPrimaires, 4);
      P += E.FNombrePrimaires;
    }
    if (FNiveaux >= 2) {
      *P++ = CSeparateurNiveaux;
      P = EcrireNiveau<0>(P, ATexte, FTable.data());
    }
    if (FNiveaux >= 3) {
      *P++ = CSeparateurNiveaux;
      P = EcrireNiveau<1>(P, ATexte, FTable.data());
    }
    *P++ = 0;
    ACle.insert(ACle.end(), LPremier, P);
    return true;
  }

 private:
  int FNiveaux;
  std::array<TPoidsUnite, CUnitesRapides> FTable{};

  // The levels of the collator's keys (its strength), 0 beyond the third, which is not coded here.
  static int Niveaux(const icu::Collator& C) {
    switch (C.getStrength()) {
      case icu::Collator::PRIMARY: return 1;
      case icu::Collator::SECONDARY: return 2;
      case icu::Collator::TERTIARY: return 3;
      default: return 0;
    }
  }

  // The characters that may not be coded one by one: those of the French collator's own
  // contractions and other tailorings (every character of them), and the middle dots that join
  // the letter before them in the root collation's contraction "l·".
  static icu::UnicodeSet Exclus(const icu::Collator& C) {
    icu::UnicodeSet R;
    UErrorCode S = U_ZERO_ERROR;
    const std::unique_ptr<icu::UnicodeSet> LTailles(C.getTailoredSet(S));
    if (U_FAILURE(S) || !LTailles) {
      R.setToBogus();
      return R;
    }
    R.addAll(*LTailles);
    for (icu::UnicodeSetIterator I(*LTailles); I.next();)
      if (I.isString()) R.addAll(I.getString());
    R.add(0x00B7).add(0x0387);
    return R;
  }

  // The weights of one level of a character's key alone: up to two elements, each common or
  // above the compression bytes.
  static bool LireNiveau(const Byte*& P, const Byte* AFin, const TCompressionNiveau& ANiveau, Byte (&APoids)[2],
                         Byte& ANombre) {
    ANombre = 0;
    while (P < AFin && *P != CSeparateurNiveaux && *P != 0) {
      const Byte B = *P++;
      const bool LDernier = P == AFin || *P == CSeparateurNiveaux || *P == 0;
      size_t LCommuns = 0;
      if (B > ANiveau.Haut) {
        if (ANombre == 2) return false;
        APoids[ANombre++] = B;
        continue;
      }
      if (LDernier && B >= ANiveau.Bas && B <= ANiveau.Bas + 1)
        LCommuns = static_cast<size_t>(B - ANiveau.Bas) + 1;
      else if (!LDernier && B + 1 >= ANiveau.Haut && B <= ANiveau.Haut && *P > ANiveau.Haut)
        LCommuns = static_cast<size_t>(ANiveau.Haut - B) + 1;
      else
        return false;
      for (; LCommuns > 0; --LCommuns) {
        if (ANombre == 2) return false;
        APoids[ANombre++] = CPoidsCommun;
      }
    }
    return true;
  }

  bool Lire(const std::vector<Byte>& ACle, TPoidsUnite& E) const {
    const Byte* P = ACle.data();
    const Byte* const LFin = P + ACle.size();
    while (P < LFin && *P != CSeparateurNiveaux && *P != 0) {
      if (E.FNombrePrimaires == 4) return false;
      E.FPrimaires[E.FNombrePrimaires++] = *P++;
    }
    if (FNiveaux >= 2) {
      if (P == LFin || *P++ != CSeparateurNiveaux) return false;
      if (!LireNiveau(P, LFin, CSecondaires, E.FPoids[0], E.FNombreElements)) return false;
    }
    if (FNiveaux >= 3) {
      Byte LNombre = 0;
      if (P == LFin || *P++ != CSeparateurNiveaux) return false;
      if (!LireNiveau(P, LFin, CTertiaires, E.FPoids[1], LNombre) || LNombre != E.FNombreElements) return false;
    }
    if (P + 1 != LFin || *P != 0) return false;
    for (int N = 0; N < 2; ++N)
      E.FCommuns[N] = std::all_of(E.FPoids[N], E.FPoids[N] + E.FNombreElements, [](Byte W) { return W == CPoidsCommun; })
                          ? E.FNombreElements
                          : CPasQueCommuns;
    E.FConnu = true;
    return true;
  }

  bool MemeCle(const icu::Collator& C, StringView ATexte) const {
    std::vector<Byte> LAttendue, LCodee;
    AjouterCleCollateur(C, ATexte, LAttendue);
    return Ajouter(ATexte, LCodee) && LCodee == LAttendue;
  }
};

const TCodageRapide& CodageRapide(TypeSensibiliteTexte ASensibilite) {
  // Each read from its collator (Collateur's choice) at its first use only.
  switch (ASensibilite) {
    case STX_SansCasseNiAccents: {
      static const TCodageRapide LSansCasseNiAccents(Collateur(STX_SansCasseNiAccents));
      return LSansCasseNiAccents;
    }
    case STX_SansCasse: {
      static const TCodageRapide LSansCasse(Collateur(STX_SansCasse));
      return LSansCasse;
    }
    default: {
      static const TCodageRapide LComplet(Collateur(STX_Complete));
      return LComplet;
    }
  }
}

}  // namespace

void AjouterCleTri(StringView ATexte, TypeSensibiliteTexte ASensibilite, std::vector<Byte>& ACle) {
  if (CodageRapide(ASensibilite).Ajouter(ATexte, ACle)) return;
  AjouterCleCollateur(Collateur(ASensibilite), ATexte, ACle);
}

void AjouterCleTriParLeCollateur(StringView ATexte, TypeSensibiliteTexte ASensibilite, std::vector<Byte>& ACle) {
  AjouterCleCollateur(Collateur(ASensibilite), ATexte, ACle);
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
