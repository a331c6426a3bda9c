// Free routines on texts: filling and trimming, character sets, splitting and joining,
// comparison ignoring case and accents, byte-order marks, conversions through an encoding and
// safe file names. Texts are UTF-16; positions count from 1; lengths count UTF-16 units.
#pragma once

#include <charconv>
#include <concepts>
#include <limits>
#include <string>

#include "core/base/PagesDeCode.h"
#include "core/base/Types.h"

namespace qv {

// An integer in decimal, "-" first when it is negative (the run-time's IntToStr).
template <std::integral T>
String IntToStr(T AValeur) {
  char Tampon[24] = {};
  const auto Resultat = std::to_chars(Tampon, Tampon + sizeof Tampon, AValeur);
  return String(Tampon, Resultat.ptr);
}

// A decimal integer as the run-time reads one: blanks before it, an optional sign, decimal
// digits and nothing after them, within AMin..AMax. False otherwise, AValeur then unchanged.
bool EssayerEntierDecimal(StringView ATexte, Int64& AValeur, Int64 AMin = std::numeric_limits<Int64>::min(),
                          Int64 AMax = std::numeric_limits<Int64>::max());
// A decimal number: blanks around it, an optional sign, digits, ADecimal and digits (digits on
// one side at least), an optional exponent ("e" or "E", an optional sign, digits); nothing else.
// False when the text is not one or its value is out of the type's range, AValeur then
// unchanged.
template <std::floating_point T>
bool EssayerReelDecimal(StringView ATexte, WideChar ADecimal, T& AValeur);
// The run-time's Trim: blanks and control characters (up to U+0020) removed at both ends; a
// view into ATexte.
StringView Trim(StringView ATexte);
// Filling and trimming (only the blank and the tab are trimmed).
String CompleterAvecEspaces(StringView ATexte, Integer ALongueur);
Integer SupprimerBlancsDebut(String& ATexte);
Integer SupprimerBlancsFin(String& ATexte);
Integer SupprimerBlancs(String& ATexte);

// Character sets, given as a text of characters.
bool CaractereDansEnsemble(WideChar ACaractere, StringView AEnsemble);
bool EstChiffre(WideChar ACaractere);
void SupprimerCaracteres(String& ATexte, StringView AEnsemble);
// For each character of the set, in the set's order, every occurrence becomes the replacement.
void RemplacerCaracteres(String& ATexte, StringView AEnsemble, StringView ARemplacement);
void GarderChiffres(String& ATexte);
bool ContientNonAscii(StringView ATexte);

// Splitting and joining. The extractions answer the part before the first occurrence and leave
// the part after it in the source; without occurrence they answer the whole source and empty it.
String ExtraireJusquACaractere(String& ASource, WideChar ACaractere);
String ExtraireJusquAChaine(String& ASource, StringView ASeparateur);
// At most ANombre parts (0: none, negative: no limit), the last holding the rest of the text.
TStringDynArray DecouperEnTableau(StringView ATexte, StringView ASeparateur, Integer ANombre);
void AjouterLigne(String& ATexte, StringView ALigne);
void AjouterAvecSeparateur(String& ATexte, StringView AAjout, StringView ASeparateur);

// -1, 0 or 1, in French, ignoring case and accents (see core/base/Collation.h).
Integer ComparerChainesSansCasse(StringView A, StringView B);

// Encodings. The encodings are shared and never freed: LibererEncodage only empties the
// reference. DetecterEncodage chooses UTF-8 or UTF-16 (little- or big-endian) from a
// byte-order mark, else ADefaut (Windows-1252 when none), and answers the mark's length.
Integer DetecterEncodage(const Byte* AOctets, size_t ANombre, const TEncoding*& AEncodage,
                         const TEncoding* ADefaut = nullptr);
inline Integer DetecterEncodage(const TBytes& AOctets, const TEncoding*& AEncodage,
                                const TEncoding* ADefaut = nullptr) {
  return DetecterEncodage(AOctets.data(), AOctets.size(), AEncodage, ADefaut);
}
void LibererEncodage(const TEncoding*& AEncodage);
// The text after a trip to the encoding's bytes and back (see core/base/PagesDeCode.h for what
// becomes of characters the encoding cannot hold).
String ConvertirViaEncodage(StringView ATexte, const TEncoding& AEncodage);

// A safe file name: through US-ASCII (accented letters lose their accents, characters without
// an ASCII form become "?"), blanks become "_", and ? * , " ~ / \ < > : | are removed; a name
// left with dots only ("." or "..") has them turned into "_".
String NomFichierValide(StringView ATexte);

namespace detail {
// The number of EssayerReelDecimal as from_chars reads it ("-12.5e3"); false when the text is
// not one.
bool AsciiReelDecimal(StringView ATexte, WideChar ADecimal, std::string& AAscii);
}  // namespace detail

template <std::floating_point T>
bool EssayerReelDecimal(StringView ATexte, WideChar ADecimal, T& AValeur) {
  std::string Ascii;
  if (!detail::AsciiReelDecimal(ATexte, ADecimal, Ascii)) return false;
  T Valeur{};
  const auto [Fin, Code] = std::from_chars(Ascii.data(), Ascii.data() + Ascii.size(), Valeur);
  if (Code != std::errc() || Fin != Ascii.data() + Ascii.size()) return false;
  AValeur = Valeur;
  return true;
}

}  // namespace qv
