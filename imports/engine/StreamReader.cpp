/*
 * Turns a whole stream into decoded lines in memory and serves them through a cursor or by
 * position. Each reading method first calls Charger, which does the work once and sets FCharge;
 * Rembobiner clears that state, so the next read decodes the stream again. UTF-16 text is decoded
 * and then cut into lines, byte encodings are cut first and decoded line by line, and both ways
 * share the same cutting and line-counting templates.
 */
#include "imports/engine/StreamReader.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/base/Format.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EExceptionLectureTexte)

namespace {

// The positions [debut, fin) of the lines of a text of units: CR LF, CR or LF end a line, a final
// break adds none.
template <class TUnite>
std::vector<std::pair<size_t, size_t>> DecouperLignes(const TUnite* AUnites, size_t ANombre, Integer AMax, const String& ANom) {
  std::vector<std::pair<size_t, size_t>> Lignes;
  size_t Debut = 0;
  const auto Ajouter = [&](size_t AFin) {
    // Tested before the line is added: with a bound of 2, two lines pass and the third throws.
    if (static_cast<Integer>(Lignes.size()) >= AMax)
      throw EExceptionLectureTexte(Format(u"Le fichier \"%s\" compte plus de %d lignes.", {ANom, AMax}));
    Lignes.emplace_back(Debut, AFin);
  };
  // "a\r\nb\n" gives [0,1) and [3,4): the CR skips its LF, and the last break leaves Debut at 5,
  // the length, so no third line follows.
  for (size_t I = 0; I < ANombre; ++I) {
    if (AUnites[I] == TUnite('\r')) {
      Ajouter(I);
      if (I + 1 < ANombre && AUnites[I + 1] == TUnite('\n')) ++I;
      Debut = I + 1;
    } else if (AUnites[I] == TUnite('\n')) {
      Ajouter(I);
      Debut = I + 1;
    }
  }
  if (Debut < ANombre) Ajouter(ANombre);
  return Lignes;
}

// The number of the line (from 1) that holds the unit at APosition.
template <class TUnite>
Integer NumeroLigne(const TUnite* AUnites, size_t APosition) {
  Integer N = 1;
  for (size_t I = 0; I < APosition; ++I) {
    if (AUnites[I] == TUnite('\r')) {
      ++N;
      if (I + 1 < APosition && AUnites[I + 1] == TUnite('\n')) ++I;
    } else if (AUnites[I] == TUnite('\n')) {
      ++N;
    }
  }
  return N;
}

size_t CompterRemplacements(const Byte* AOctets, size_t ANombre) {
  size_t N = 0;
  for (size_t I = 0; I + 2 < ANombre; ++I)
    if (AOctets[I] == 0xEF && AOctets[I + 1] == 0xBF && AOctets[I + 2] == 0xBD) ++N;
  return N;
}

}  // namespace

TTextStreamReader::TTextStreamReader(TStream& AStream, const TEncoding* AEncodingSiPasBOM, String ANomFichier,
                                     TBornesLectureTexte ABornes)
    : FStream(AStream), FDefaultEncoding(AEncodingSiPasBOM), FNomFichier(std::move(ANomFichier)), FBornes(ABornes) {
  Rembobiner();
}

void TTextStreamReader::Rembobiner() {
  // The lines are dropped too, so the next access reads the stream from its start again.
  FStream.SetPosition(0);
  FStrs.clear();
  FCharge = false;
  FCurseur = 0;
}

String TTextStreamReader::ReadLine() {
  Charger();
  // A blank line and the end both give the empty text; comparing Curseur() with GetNbLignes()
  // before the call tells them apart.
  if (FCurseur >= static_cast<Integer>(FStrs.size())) return {};
  return FStrs[static_cast<size_t>(FCurseur++)];
}

Integer TTextStreamReader::GetNbLignes() {
  Charger();
  return static_cast<Integer>(FStrs.size());
}

String TTextStreamReader::Ligne(Integer APosition) {
  Charger();
  if (APosition < 0 || APosition >= static_cast<Integer>(FStrs.size())) return {};
  return FStrs[static_cast<size_t>(APosition)];
}

void TTextStreamReader::Charger() {
  if (FCharge) return;
  const Int64 Taille = FStream.GetSize();
  if (Taille > FBornes.FTailleMax)
    throw EExceptionLectureTexte(Format(u"Le fichier \"%s\" (%d octets) dépasse la taille permise de %d octets.",
                                        {FNomFichier, static_cast<long long>(Taille), static_cast<long long>(FBornes.FTailleMax)}));
  FStream.SetPosition(0);
  TBytes Octets(static_cast<size_t>(std::max<Int64>(Taille, 0)));
  if (!Octets.empty()) FStream.ReadBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
  const TEncoding* Encodage = nullptr;
  const size_t Marque = static_cast<size_t>(DetecterEncodage(Octets, Encodage, FDefaultEncoding ? FDefaultEncoding : &TEncoding::ANSI()));
  const Byte* Debut = Octets.data() + Marque;
  size_t Nombre = Octets.size() - Marque;
  FAvertissement.clear();
  std::vector<String> Lignes;
  const auto NoterNul = [this](Integer ALigne) {
    FAvertissement = Format(u"Le fichier \"%s\" contient un caractère nul ligne %d : la suite du fichier est ignorée.", {FNomFichier, ALigne});
  };
  // 1200 and 1201 are UTF-16, little- and big-endian. It must be decoded before it is cut: "A" is
  // the bytes 41 00, whose zero would pass for a NUL.
  if (Encodage->CodePage() == 1200 || Encodage->CodePage() == 1201) {
    String Texte = Encodage->GetString(Debut, Nombre);
    const size_t Nul = Texte.find(u'\0');
    if (Nul != String::npos) {
      NoterNul(NumeroLigne(Texte.data(), Nul));
      Texte.resize(Nul);
    }
    for (const auto& [D, F] : DecouperLignes(Texte.data(), Texte.size(), FBornes.FNbLignesMax, FNomFichier))
      Lignes.push_back(Texte.substr(D, F - D));
  } else {
    // The line breaks and the NUL are single bytes in every byte encoding read here (UTF-8 and
    // Windows-1252): the bytes are cut into lines first, then each line is decoded.
    const Byte* Nul = std::find(Debut, Debut + Nombre, Byte(0));
    if (Nul != Debut + Nombre) {
      // The NUL only leaves a warning; the lines before it are kept.
      NoterNul(NumeroLigne(Debut, static_cast<size_t>(Nul - Debut)));
      Nombre = static_cast<size_t>(Nul - Debut);
    }
    const Boolean EnUtf8 = Encodage->CodePage() == 65001;
    Integer Numero = 0;
    for (const auto& [D, F] : DecouperLignes(Debut, Nombre, FBornes.FNbLignesMax, FNomFichier)) {
      ++Numero;
      String Ligne = Encodage->GetString(Debut + D, F - D);
      // The decoder marks an invalid sequence with U+FFFD: more of them than the line wrote
      // itself means a byte sequence that is not UTF-8.
      if (EnUtf8 && static_cast<size_t>(std::count(Ligne.begin(), Ligne.end(), u'\uFFFD')) > CompterRemplacements(Debut + D, F - D))
        throw EExceptionLectureTexte(
            Format(u"Le fichier \"%s\", ligne %d : le texte n'est pas en UTF-8 valide.", {FNomFichier, Numero}));
      Lignes.push_back(std::move(Ligne));
    }
  }
  // Reached only when every line was accepted: after an exception FCharge is still false and the
  // next call tries the whole load again.
  FStrs = std::move(Lignes);
  FCharge = true;
}

}  // namespace qv
