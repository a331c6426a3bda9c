/*
 * Turns typed values into text and back over a stream. Each writer builds its text and hands it to
 * the virtual EcrireBrut, which encodes it and writes it in one go; each reader takes one text
 * from the virtual LireBrut, parses it and raises when it does not fit. TFormateurTexte overrides
 * the raw write to make indented lines, then calls the base one. The byte buffer and the line
 * buffer are members reused by successive writes, so one formatter must not be used by two threads
 * at once.
 */
#include "core/serial/FormateurTexte.h"

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/base/RessourcesFlux.h"
#include "core/objets/InfoType.h"
#include "core/systeme/QVFile.h"

namespace qv {

QV_RESOURCESTRING(SValeurNonBooleenne, u"'%s' n'est pas une valeur booléenne")
QV_RESOURCESTRING(SNombreCaracteresInattendu, u"L'expression \"%s\" n'a pas le nombre de caractères attendu.")
QV_RESOURCESTRING(SValeurEntiereInvalide, u"'%s' n'est pas une valeur entière valide")
QV_RESOURCESTRING(SValeurReelleInvalide, u"'%s' n'est pas une valeur en virgule flottante correcte")
QV_RESOURCESTRING(SDebordementEntier, u"Débordement d'entier")
QV_RESOURCESTRING(SMauvaisFormat, u"Mauvais format")
QV_RESOURCESTRING(SGuidInvalide, u"'%s' n'est pas un GUID valide")

QV_DEFINIR_CLASSE(TCustomFormateurTexte, TCustomFormatter)
QV_DEFINIR_CLASSE(TFormateurTexte, TCustomFormateurTexte)

namespace {

// Reads as many bytes as the enumeration occupies; one and two byte values are taken as unsigned.
// Other sizes are read as a full Integer, so AValeur must point to one.
Integer LireOrdinalEnumeration(const void* AValeur, const TInfoType* AInfo) {
  switch (AInfo->FTaille) {
    case 1: return *static_cast<const uint8_t*>(AValeur);
    case 2: return *static_cast<const uint16_t*>(AValeur);
    default: return *static_cast<const Integer*>(AValeur);
  }
}

// Writes just the bytes the enumeration occupies, so that a one-byte field does not spill over its
// neighbours.
void EcrireOrdinalEnumeration(void* AValeur, const TInfoType* AInfo, Integer AOrdinal) {
  switch (AInfo->FTaille) {
    case 1: *static_cast<uint8_t*>(AValeur) = static_cast<uint8_t>(AOrdinal); break;
    case 2: *static_cast<uint16_t*>(AValeur) = static_cast<uint16_t>(AOrdinal); break;
    default: *static_cast<Integer*>(AValeur) = AOrdinal; break;
  }
}

// Accumulates four bits per digit: "1F" gives 1, then 1 * 16 + 15 = 31. The caller guarantees that
// the range lies within ATexte and holds at most 16 digits. AValeur is altered even when the
// answer is false.
bool LireHexa(StringView ATexte, size_t ADebut, size_t ANombre, uint64_t& AValeur) {
  AValeur = 0;
  for (size_t I = ADebut; I < ADebut + ANombre; ++I) {
    const char16_t C = ATexte[I];
    uint64_t Chiffre = 0;
    if (C >= u'0' && C <= u'9') Chiffre = static_cast<uint64_t>(C - u'0');
    else if (C >= u'a' && C <= u'f') Chiffre = static_cast<uint64_t>(C - u'a' + 10);
    else if (C >= u'A' && C <= u'F') Chiffre = static_cast<uint64_t>(C - u'A' + 10);
    else return false;
    AValeur = (AValeur << 4) | Chiffre;
  }
  return true;
}

bool TexteVersGuid(StringView ATexte, TGUID& AGuid) {
  // 38 is 32 hexadecimal digits, four hyphens and two braces. The size is tested first because the
  // fixed positions used from here on rely on it.
  if (ATexte.size() != 38 || ATexte[0] != u'{' || ATexte[9] != u'-' || ATexte[14] != u'-' || ATexte[19] != u'-' ||
      ATexte[24] != u'-' || ATexte[37] != u'}')
    return false;
  uint64_t V = 0;
  // Filled locally, so AGuid keeps its value when a later digit is refused.
  TGUID G;
  if (!LireHexa(ATexte, 1, 8, V)) return false;
  G.D1 = static_cast<uint32_t>(V);
  if (!LireHexa(ATexte, 10, 4, V)) return false;
  G.D2 = static_cast<uint16_t>(V);
  if (!LireHexa(ATexte, 15, 4, V)) return false;
  G.D3 = static_cast<uint16_t>(V);
  for (size_t I = 0; I < 8; ++I) {
    // The last eight bytes straddle the hyphen at 24: bytes 0 and 1 are at 20 and 22, bytes 2 to 7
    // at 25 to 35.
    if (!LireHexa(ATexte, I < 2 ? 20 + 2 * I : 25 + 2 * (I - 2), 2, V)) return false;
    G.D4[I] = static_cast<uint8_t>(V);
  }
  AGuid = G;
  return true;
}

// Pads 7 to "07". LireDateTime takes groups of fixed width, so a single digit would drag the
// following separator into its group and be refused.
String DeuxChiffres(Word AValeur) {
  String S = IntToStr(AValeur);
  return S.size() < 2 ? u"0" + S : S;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TCustomFormateurTexte

TCustomFormateurTexte::TCustomFormateurTexte(const TEncoding& AEncodage, IInterface* AConteneur, const String& AEntete,
                                             bool ALeverException, TStream* AFlux, bool APossedeFlux)
    : TCustomFormatter(&AEncodage, ALeverException, AFlux, APossedeFlux, AConteneur), FEntete(AEntete) {}

Integer TCustomFormateurTexte::EcrireBrut(StringView ATexte) {
  TStream* Flux = GetFlux();
  // The position is looked at on each write, not remembered, so what the stream already holds
  // decides whether the header is due. Header and text are encoded together and leave in a single
  // write.
  if (!FEntete.empty() && Flux->GetPosition() == 0) {
    String Tout = FEntete;
    Tout += ATexte;
    GetEncodage()->VersOctets(Tout, FTampon);
  } else {
    GetEncodage()->VersOctets(ATexte, FTampon);
  }
  // Reached with an empty text and no header due: the stream is not touched and 0 is not a
  // failure.
  if (FTampon.empty()) return 0;
  const Int64 Ecrits = Flux->Write(FTampon.data(), static_cast<Int64>(FTampon.size()));
  if (Ecrits != static_cast<Int64>(FTampon.size())) return EchecEcriture();
  return static_cast<Integer>(Ecrits);
}

// Without an override, LireChaine gives an empty text, while LireBooleen and LireChar raise
// because an empty text fits neither.
Integer TCustomFormateurTexte::LireBrut(String& ATexte) {
  ATexte.clear();
  return 0;
}

Integer TCustomFormateurTexte::EcrireBooleen(Boolean AValeur) { return EcrireBrut(AValeur ? u"true" : u"false"); }

Integer TCustomFormateurTexte::LireBooleen(Boolean& AValeur) {
  String T;
  const Integer Resultat = LireBrut(T);
  // The comparison is exact, so "True" is refused; AValeur is then left as it was.
  if (T == u"true") AValeur = true;
  else if (T == u"false") AValeur = false;
  else throw EConvertError(Texte(SValeurNonBooleenne, {T}));
  return Resultat;
}

Integer TCustomFormateurTexte::EcrireChar(WideChar AValeur) { return EcrireBrut(StringView(&AValeur, 1)); }

Integer TCustomFormateurTexte::LireChar(WideChar& AValeur) {
  String T;
  const Integer Resultat = LireBrut(T);
  // Exactly one UTF-16 unit: a character written as a surrogate pair counts as two and is refused.
  if (T.size() != 1) throw EConvertError(Texte(SNombreCaracteresInattendu, {T}));
  AValeur = T[0];
  return Resultat;
}

// Parses in 64 bits first, then applies the target type's inclusive bounds, so that narrowing in
// LireEntier cannot lose anything. For a Byte, 255 passes and 256 raises the overflow error.
Integer TCustomFormateurTexte::LireEntierBorne(Int64& AValeur, Int64 AMin, Int64 AMax) {
  String T;
  const Integer Resultat = LireBrut(T);
  Int64 V = 0;
  if (!EssayerEntierDecimal(T, V)) throw EConvertError(Texte(SValeurEntiereInvalide, {T}));
  if (V < AMin || V > AMax) throw EConvertError(Texte(SDebordementEntier));
  AValeur = V;
  return Resultat;
}

// The general form with 15 significant digits, "." as the decimal separator whatever the
// regional settings.
Integer TCustomFormateurTexte::EcrireReel(double AValeur) {
  // The formatted text carries the regional separator; "1,5" becomes "1.5" below, the form
  // LireDoubleTexte expects.
  String T = FormaterFlottantGeneral(AValeur, 15);
  const WideChar Separateur = FormatSettings().DecimalSeparator;
  if (Separateur != u'.')
    for (auto& C : T)
      if (C == Separateur) C = u'.';
  return EcrireBrut(T);
}

Integer TCustomFormateurTexte::LireDoubleTexte(double& AValeur) {
  String T;
  const Integer Resultat = LireBrut(T);
  if (!EssayerReelDecimal(T, u'.', AValeur)) throw EConvertError(Texte(SValeurReelleInvalide, {T}));
  return Resultat;
}

// Passes through a double, so any precision beyond a double is dropped.
Integer TCustomFormateurTexte::EcrireExtended(const TExtended& AValeur) { return EcrireReel(AValeur.VersDouble()); }

Integer TCustomFormateurTexte::LireExtended(TExtended& AValeur) {
  double V = 0;
  const Integer Resultat = LireDoubleTexte(V);
  AValeur = TExtended::DepuisDouble(V);
  return Resultat;
}

// Milliseconds are decoded but not written, so a value read back falls on a whole second.
Integer TCustomFormateurTexte::EcrireDateTime(TDateTime AValeur) {
  Word A, Mo, J, H, Mi, S, Ms;
  DecodeDateTime(AValeur, A, Mo, J, H, Mi, S, Ms);
  // The year is padded to four characters because LireDateTime takes four: "987-" would not be a
  // number, "0987" is.
  String Annee = IntToStr(A);
  while (Annee.size() < 4) Annee.insert(Annee.begin(), u'0');
  return EcrireBrut(Annee + u"-" + DeuxChiffres(Mo) + u"-" + DeuxChiffres(J) + u"T" + DeuxChiffres(H) + u":" +
                    DeuxChiffres(Mi) + u":" + DeuxChiffres(S));
}

// Six groups of 4, 2, 2, 2, 2 and 2 characters, the characters that are not digits skipped
// before each group; a group is taken whole and must then be a number.
Integer TCustomFormateurTexte::LireDateTime(TDateTime& AValeur) {
  String T;
  const Integer Resultat = LireBrut(T);
  static constexpr size_t Longueurs[6] = {4, 2, 2, 2, 2, 2};
  Int64 Groupes[6] = {};
  size_t P = 0;
  for (size_t G = 0; G < 6; ++G) {
    while (P < T.size() && !EstChiffre(T[P])) ++P;
    // All six groups are required: a date without its time ends here.
    if (P >= T.size()) throw EConvertError(Texte(SMauvaisFormat));
    // At the end of the text the group may be shorter, so a last "5" is accepted, whereas "5:" in
    // the middle is refused. Whatever follows the sixth group is ignored.
    const StringView Groupe = StringView(T).substr(P, Longueurs[G]);
    if (!EssayerEntierDecimal(Groupe, Groupes[G], 0, 9999)) throw EConvertError(Texte(SValeurEntiereInvalide, {String(Groupe)}));
    P += Groupe.size();
  }
  AValeur = EncodeDateTime(static_cast<Word>(Groupes[0]), static_cast<Word>(Groupes[1]), static_cast<Word>(Groupes[2]),
                           static_cast<Word>(Groupes[3]), static_cast<Word>(Groupes[4]), static_cast<Word>(Groupes[5]), 0);
  return Resultat;
}

Integer TCustomFormateurTexte::LireGuid(TGUID& AValeur) {
  String T;
  const Integer Resultat = LireBrut(T);
  if (!TexteVersGuid(T, AValeur)) throw EConvertError(Texte(SGuidInvalide, {T}));
  return Resultat;
}

Integer TCustomFormateurTexte::Ecrire(const void* AValeur, const TInfoType* AInfo) {
  if (AInfo && AInfo->FGenre == TGenreType::tkEnumeration) {
    const Integer Ordinal = LireOrdinalEnumeration(AValeur, AInfo);
    // The lower bound is tested before the subtraction is cast to size_t, where a negative result
    // would become huge. Names are indexed from FMinimum: with a minimum of 3, ordinal 5 takes
    // name 2.
    if (Ordinal < AInfo->FMinimum || Ordinal > AInfo->FMaximum || !AInfo->FNomsValeurs ||
        static_cast<size_t>(Ordinal - AInfo->FMinimum) >= AInfo->FNomsValeurs->Valeurs.size())
      throw ERangeError(Texte(SErreurEcritureFlux));
    return EcrireBrut(AInfo->FNomsValeurs->Valeurs[static_cast<size_t>(Ordinal - AInfo->FMinimum)]);
  }
  return TCustomFormatter::Ecrire(AValeur, AInfo);
}

Integer TCustomFormateurTexte::Lire(void* AValeur, const TInfoType* AInfo) {
  if (AInfo && AInfo->FGenre == TGenreType::tkEnumeration) {
    String T;
    const Integer Resultat = LireBrut(T);
    if (AInfo->FNomsValeurs) {
      const auto& Noms = AInfo->FNomsValeurs->Valeurs;
      // Names are compared exactly and the first match wins; its index is shifted back by
      // FMinimum. With no match AValeur is untouched, though the text has been consumed.
      for (size_t I = 0; I < Noms.size(); ++I)
        if (Noms[I] == T) {
          EcrireOrdinalEnumeration(AValeur, AInfo, AInfo->FMinimum + static_cast<Integer>(I));
          return Resultat;
        }
    }
    throw ERangeError(Texte(SErreurLectureFlux));
  }
  return TCustomFormatter::Lire(AValeur, AInfo);
}

Integer TCustomFormateurTexte::DebutEcritureBloc(const String&) { return 0; }
Integer TCustomFormateurTexte::DebutLectureBloc(const String&) { return 0; }
Integer TCustomFormateurTexte::FinEcritureBloc() { return 0; }
Integer TCustomFormateurTexte::FinLectureBloc() { return 0; }

// ---------------------------------------------------------------------------------------------
// TFormateurTexte

TFormateurTexte::TFormateurTexte(const TEncoding& AEncodage, const String& AUniteIndentation, const String& AEntete,
                                 bool ALeverException, TStream* AFlux, bool APossedeFlux)
    : TCustomFormateurTexte(AEncodage, nullptr, AEntete, ALeverException, AFlux, APossedeFlux),
      FUniteIndentation(AUniteIndentation) {}

// ATexte must not refer to FLigne, which is cleared first. Line breaks inside ATexte are kept as
// they are, without indentation after them.
Integer TFormateurTexte::EcrireBrut(StringView ATexte) {
  FLigne.clear();
  FLigne.reserve(FUniteIndentation.size() * static_cast<size_t>(FNiveauIndentation) + ATexte.size() + 2);
  for (Integer I = 0; I < FNiveauIndentation; ++I) FLigne += FUniteIndentation;
  FLigne += ATexte;
  FLigne += u"\r\n";
  return TCustomFormateurTexte::EcrireBrut(FLigne);
}

Integer TFormateurTexte::DebutEcritureBloc(const String& ANom) {
  // Written before the increment so that the title stays at the outer level. A write that raises
  // leaves the level unchanged; one that answers -1 still opens the block.
  const Integer Resultat = EcrireBrut(ANom);
  ++FNiveauIndentation;
  return Resultat;
}

// Consumes no title; it moves the same level counter as writing does.
Integer TFormateurTexte::DebutLectureBloc(const String&) {
  ++FNiveauIndentation;
  return 0;
}

Integer TFormateurTexte::FinEcritureBloc() {
  if (FNiveauIndentation > 0) --FNiveauIndentation;
  return 0;
}

Integer TFormateurTexte::FinLectureBloc() { return FinEcritureBloc(); }

// ---------------------------------------------------------------------------------------------
// TCacheFormateurFichierTexte

TFormateurTexte& TCacheFormateurFichierTexte::GetFormateur(const String& ANomFichier) {
  if (!FFormateur || ANomFichier != FNomFichier) {
    // Frees the old formatter and its stream before the new opening, so references obtained
    // earlier become invalid. Clearing the name as well keeps the cache consistent if a step below
    // raises.
    FFormateur.reset();
    FNomFichier.clear();
    // The temporary stream creates the file and closes it at once. The existence test matters,
    // since fmCreate would truncate an existing file.
    if (!TFile::Exists(ANomFichier)) TFileStream(ANomFichier, fmCreate);
    auto Flux = std::make_unique<TFileStream>(ANomFichier, fmOpenWrite | fmShareDenyWrite);
    // At the end of an empty file the position is 0, which triggers the header; otherwise writing
    // continues after the existing text.
    Flux->Seek(0, TSeekOrigin::soEnd);
    FFormateur = std::make_unique<TFormateurTexte>(TEncoding::UTF8(), u"  ", FEntete, true, Flux.release(), true);
    // Recorded last, so a name is held only while its file is open.
    FNomFichier = ANomFichier;
  }
  return *FFormateur;
}

}  // namespace qv
