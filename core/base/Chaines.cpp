/*
 * Edits, splits, parses and converts UTF-16 texts. Routines taking a String reference change it in
 * place, and some answer how many characters went or the part extracted. The number readers are
 * strict: text left over makes them fail, and EssayerEntierDecimal sets its result only after the
 * last check. Encoding detection hands out pointers to shared encodings, which callers must not
 * free.
 */
#include "core/base/Chaines.h"

#include <algorithm>

#include "core/base/Collation.h"

namespace qv {

namespace {
// Narrower than Trim, which also removes line ends and other control characters.
bool EstBlanc(WideChar C) { return C == u' ' || C == u'\t'; }
}  // namespace

String CompleterAvecEspaces(StringView ATexte, Integer ALongueur) {
  String R(ATexte);
  // Only lengthens: a text already longer than ALongueur is returned whole.
  if (ALongueur > 0 && R.size() < static_cast<size_t>(ALongueur)) R.append(ALongueur - R.size(), u' ');
  return R;
}

Integer SupprimerBlancsDebut(String& ATexte) {
  size_t N = 0;
  while (N < ATexte.size() && EstBlanc(ATexte[N])) ++N;
  ATexte.erase(0, N);
  return static_cast<Integer>(N);
}

Integer SupprimerBlancsFin(String& ATexte) {
  size_t N = 0;
  while (N < ATexte.size() && EstBlanc(ATexte[ATexte.size() - 1 - N])) ++N;
  ATexte.resize(ATexte.size() - N);
  return static_cast<Integer>(N);
}

bool EssayerEntierDecimal(StringView ATexte, Int64& AValeur, Int64 AMin, Int64 AMax) {
  size_t I = 0;
  while (I < ATexte.size() && ATexte[I] == u' ') ++I;
  bool Negatif = false;
  if (I < ATexte.size() && (ATexte[I] == u'-' || ATexte[I] == u'+')) Negatif = ATexte[I++] == u'-';
  // Refuses an empty text, blanks alone and a lone sign.
  if (I == ATexte.size()) return false;
  uint64_t V = 0;
  // The negative range reaches one further than the positive one, so the limit depends on the
  // sign.
  const uint64_t Limite = Negatif ? uint64_t(std::numeric_limits<Int64>::max()) + 1
                                  : uint64_t(std::numeric_limits<Int64>::max());
  for (; I < ATexte.size(); ++I) {
    const char16_t C = ATexte[I];
    if (C < u'0' || C > u'9') return false;
    const uint64_t Chiffre = static_cast<uint64_t>(C - u'0');
    // Tests before multiplying, so V never overflows. With V at 922337203685477580, a last digit 7
    // passes for a positive number, while 8 passes only after a minus sign.
    if (V > (Limite - Chiffre) / 10) return false;
    V = V * 10 + Chiffre;
  }
  // Negated while unsigned: the magnitude of the smallest Int64 has no positive Int64 counterpart,
  // so negating after the cast would overflow.
  const Int64 Valeur = Negatif ? static_cast<Int64>(~V + 1) : static_cast<Int64>(V);
  if (Valeur < AMin || Valeur > AMax) return false;
  AValeur = Valeur;
  return true;
}

// Rewrites the number for from_chars while checking its grammar: with a comma as ADecimal, "
// +12,5e3 " gives "12.5e3". On failure AAscii may hold a partial number.
bool detail::AsciiReelDecimal(StringView ATexte, WideChar ADecimal, std::string& AAscii) {
  const size_t Debut = ATexte.find_first_not_of(u' ');
  if (Debut == StringView::npos) return false;
  const size_t Fin = ATexte.find_last_not_of(u' ') + 1;
  size_t I = Debut;
  // Copies characters while the condition holds and answers how many, which lets the callers
  // demand at least one digit.
  const auto Prendre = [&](auto ACondition) {
    size_t N = 0;
    for (; I < Fin && ACondition(ATexte[I]); ++I, ++N) AAscii.push_back(static_cast<char>(ATexte[I]));
    return N;
  };
  const auto Signe = [&] {
    if (I < Fin && (ATexte[I] == u'+' || ATexte[I] == u'-')) {
      if (ATexte[I] == u'-') AAscii.push_back('-');  // from_chars takes no plus sign
      ++I;
    }
  };
  AAscii.clear();
  Signe();
  size_t Chiffres = Prendre(EstChiffre);
  if (I < Fin && ATexte[I] == ADecimal) {
    AAscii.push_back('.');
    ++I;
    Chiffres += Prendre(EstChiffre);
  }
  // Digits on either side are enough: ",5" and "5," pass with a comma as ADecimal, a lone comma
  // does not.
  if (Chiffres == 0) return false;
  if (I < Fin && (ATexte[I] == u'e' || ATexte[I] == u'E')) {
    AAscii.push_back('e');
    ++I;
    if (I < Fin && (ATexte[I] == u'+' || ATexte[I] == u'-')) AAscii.push_back(static_cast<char>(ATexte[I++]));
    if (Prendre(EstChiffre) == 0) return false;
  }
  // Fin excludes the trailing blanks, so a stop before it means a foreign character or an inner
  // blank.
  return I == Fin;
}

StringView Trim(StringView ATexte) {
  while (!ATexte.empty() && ATexte.front() <= u' ') ATexte.remove_prefix(1);
  while (!ATexte.empty() && ATexte.back() <= u' ') ATexte.remove_suffix(1);
  return ATexte;
}

// The order of the two calls does not matter: on an all-blank text the first counts everything and
// the second 0.
Integer SupprimerBlancs(String& ATexte) { return SupprimerBlancsDebut(ATexte) + SupprimerBlancsFin(ATexte); }

bool CaractereDansEnsemble(WideChar ACaractere, StringView AEnsemble) {
  return AEnsemble.find(ACaractere) != StringView::npos;
}

bool EstChiffre(WideChar ACaractere) { return ACaractere >= u'0' && ACaractere <= u'9'; }

void SupprimerCaracteres(String& ATexte, StringView AEnsemble) {
  std::erase_if(ATexte, [&](WideChar C) { return CaractereDansEnsemble(C, AEnsemble); });
}

void RemplacerCaracteres(String& ATexte, StringView AEnsemble, StringView ARemplacement) {
  // Each pass works on the result of the one before, so a replacement can itself be replaced: with
  // set "ab" and replacement "bc", "a" becomes "bc", then "bcc".
  for (WideChar C : AEnsemble) {
    if (ATexte.find(C) == String::npos) continue;
    String R;
    R.reserve(ATexte.size());
    for (WideChar D : ATexte) {
      if (D == C) R += ARemplacement;
      else R.push_back(D);
    }
    ATexte = std::move(R);
  }
}

void GarderChiffres(String& ATexte) {
  std::erase_if(ATexte, [](WideChar C) { return !EstChiffre(C); });
}

bool ContientNonAscii(StringView ATexte) {
  return std::any_of(ATexte.begin(), ATexte.end(), [](WideChar C) { return C > 127; });
}

String ExtraireJusquACaractere(String& ASource, WideChar ACaractere) {
  return ExtraireJusquAChaine(ASource, StringView(&ACaractere, 1));
}

String ExtraireJusquAChaine(String& ASource, StringView ASeparateur) {
  // An empty separator would be found at position 0 and consume nothing, so a caller looping until
  // the source is empty would never finish; it counts as absent.
  const size_t P = ASeparateur.empty() ? String::npos : ASource.find(ASeparateur);
  String R;
  if (P == String::npos) {
    R = std::move(ASource);
    // A moved-from string has an unspecified content, so it is emptied explicitly.
    ASource.clear();
  } else {
    R = ASource.substr(0, P);
    ASource.erase(0, P + ASeparateur.size());
  }
  return R;
}

TStringDynArray DecouperEnTableau(StringView ATexte, StringView ASeparateur, Integer ANombre) {
  TStringDynArray R;
  if (ANombre == 0) return R;
  size_t Debut = 0;
  if (!ASeparateur.empty()) {
    // Keeps one place for the rest: "a;b;c" cut at ";" into 2 parts gives "a" and "b;c".
    while (ANombre < 0 || R.size() + 1 < static_cast<size_t>(ANombre)) {
      const size_t P = ATexte.find(ASeparateur, Debut);
      if (P == StringView::npos) break;
      R.emplace_back(ATexte.substr(Debut, P - Debut));
      Debut = P + ASeparateur.size();
    }
  }
  // Added even when empty, so "a;" gives "a" and "", and an empty text gives one empty part.
  R.emplace_back(ATexte.substr(Debut));
  return R;
}

void AjouterLigne(String& ATexte, StringView ALigne) { AjouterAvecSeparateur(ATexte, ALigne, u"\r\n"); }

void AjouterAvecSeparateur(String& ATexte, StringView AAjout, StringView ASeparateur) {
  // No separator goes before the first piece, and an empty first piece leaves no trace.
  if (!ATexte.empty()) ATexte += ASeparateur;
  ATexte += AAjout;
}

Integer ComparerChainesSansCasse(StringView A, StringView B) {
  return ComparerTextes(A, B, STX_SansCasseNiAccents);
}

Integer DetecterEncodage(const Byte* AOctets, size_t ANombre, const TEncoding*& AEncodage,
                         const TEncoding* ADefaut) {
  AEncodage = nullptr;
  const TEncoding* const LCandidats[] = {&TEncoding::UTF8(), &TEncoding::Unicode(), &TEncoding::BigEndianUnicode()};
  for (const TEncoding* E : LCandidats) {
    const TBytes Marque = E->GetPreamble();
    // The size test comes first, since comparing would read past the end of a shorter buffer.
    if (ANombre >= Marque.size() && std::equal(Marque.begin(), Marque.end(), AOctets)) {
      AEncodage = E;
      return static_cast<Integer>(Marque.size());
    }
  }
  // Without a mark the answer is 0, so the caller has no bytes to skip.
  AEncodage = ADefaut ? ADefaut : &TEncoding::ANSI();
  return 0;
}

void LibererEncodage(const TEncoding*& AEncodage) { AEncodage = nullptr; }

String ConvertirViaEncodage(StringView ATexte, const TEncoding& AEncodage) {
  return AEncodage.GetString(AEncodage.GetBytes(ATexte));
}

String NomFichierValide(StringView ATexte) {
  // Converted first, so that each "?" standing for a character without an ASCII form is removed
  // below with the forbidden ones: "Été 1:2" becomes "Ete_12".
  String R = ConvertirViaEncodage(ATexte, TEncoding::ASCII());
  std::replace(R.begin(), R.end(), u' ', u'_');
  SupprimerCaracteres(R, u"?*,\"~/\\<>:|");
  // "." and ".." would name the folder itself or its parent once joined to a folder.
  if (!R.empty() && R.find_first_not_of(u'.') == String::npos) std::replace(R.begin(), R.end(), u'.', u'_');
  return R;
}

}  // namespace qv
