/*
 * Reads dBASE tables record by record and builds new ones in memory, then saves them to disk.
 * Reading starts with the header, which yields field objects that point into one shared record
 * buffer; a pass refills that buffer for each record, and the typed readers decode the field asked
 * for out of it. Writing goes the other way: fields are added first, the header freezes the
 * layout, setters fill the same buffer, and the closing step puts the final record count back into
 * the header. The export object wraps the writing side and gives the table away at the end, as a
 * stream that can be saved under its name.
 */
#include "core/systeme/DBase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "core/base/OctetsLE.h"
#include "core/base/PagesDeCode.h"
#include "core/base/ResourceString.h"
#include "core/systeme/EventLogger.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"

namespace qv {

// Raised for a table that cannot be read, a field of another type than the one asked for, or a
// refused write. A value that does not convert raises EConvertError instead, and the passes treat
// the two differently: the first is reported and absorbed, the second reported and raised again.
QV_DEFINIR_EXCEPTION(EDBError)

namespace {

QV_RESOURCESTRING(SDBaseOuvertureImpossible,
                  u"Impossible d'ouvrir le fichier %s. Le fichier est peut être utilisé par une autre application.")
QV_RESOURCESTRING(SDBaseDonneesNonConformes, u"Des données du fichier %s sont non conformes.")
QV_RESOURCESTRING(SDBaseConversionDate, u"Conversion en date impossible.")
QV_RESOURCESTRING(SDBaseConversionBooleen, u"Conversion en bouléen impossible.")
QV_RESOURCESTRING(SDBaseConversionChaine, u"Conversion en chaîne impossible.")
QV_RESOURCESTRING(SDBaseConversionNombre, u"Conversion en nombre impossible.")
QV_RESOURCESTRING(SDBaseFichierChamp, u"Fichier : %0:s; Champ = \"%1:s\"")
QV_RESOURCESTRING(SDBaseEnteteIncomplet, u"Fichier %s : en-tête dBASE incomplet.")
QV_RESOURCESTRING(SDBaseLongueurEnregistrement, u"Fichier %s : longueur d'enregistrement nulle.")
QV_RESOURCESTRING(SDBaseChampMalDecrit,
                  u"Fichier %0:s : le champ %1:d est mal décrit (type \"%2:s\", largeur %3:d, position %4:d, "
                  u"longueur d'enregistrement %5:d).")
QV_RESOURCESTRING(SDBaseEntierIncorrect, u"'%s' n'est pas une valeur entière correcte")
QV_RESOURCESTRING(SDBaseReelIncorrect, u"'%s' n'est pas une valeur en virgule flottante correcte")
QV_RESOURCESTRING(SDBaseEnregistrementChamp, u"Enregistrement %0:d; Champ = \"%1:s\"")
QV_RESOURCESTRING(SDBaseCreationImpossible, u"Impossible de créer le fichier %s.")
QV_RESOURCESTRING(SDBaseSauvegardeRemplacee, u"Copie de sauvegarde %s remplacée.")
QV_RESOURCESTRING(SDBaseChampRefuse,
                  u"Fichier %0:s : le champ \"%1:s\" ne peut être ajouté (largeur %2:d, longueur d'enregistrement %3:d).")
QV_RESOURCESTRING(SDBaseExportTermine, u"Fichier %s : l'export est déjà terminé.")
QV_RESOURCESTRING(SDBaseDateIncorrecte, u"'%s' n'est pas une date correcte")
QV_RESOURCESTRING(SDBaseEnteteDescription, u"%s; %s; %s; %s\r\n")
QV_RESOURCESTRING(SDBaseColonneNom, u"Nom")
QV_RESOURCESTRING(SDBaseColonneGenre, u"Genre")
QV_RESOURCESTRING(SDBaseColonneDescription, u"Description")
QV_RESOURCESTRING(SDBaseGenreDate, u"Date")
QV_RESOURCESTRING(SDBaseGenreBooleen, u"Boolean")
QV_RESOURCESTRING(SDBaseGenreMemo, u"Mémo")
QV_RESOURCESTRING(SDBaseGenreChaine, u"Chaîne de Caractère")
QV_RESOURCESTRING(SDBaseGenreNumerique, u"Numérique")

constexpr size_t CTailleEntete = 32;
constexpr Byte CDrapeauSupprime = 0x2A;  // "*": this flag and every byte above mark a dead record
// Larger than the longest record the 16-bit length allows (65,535 bytes), so a record spans at
// most two full buffers.
constexpr size_t CTailleTampon = 64 * 1024;

// Terminer appends it after the last record; reading relies on the header's record count and does
// not look for it.
constexpr Byte CFinDeFichier = 0x1A;
// The header's fixed start when writing: version 3, then the date 95-04-28.
constexpr Byte CDebutEnteteEcrit[4] = {0x03, 0x5F, 0x04, 0x1C};
// These two bytes and the 32 of the fixed header make up the 34 from which the writing constructor
// starts the header length; changing their number means changing that start as well.
constexpr Byte CTerminateur[2] = {0x0D, 0x00};
// Beyond these the 16-bit lengths of the header would overflow.
constexpr size_t CLongueurMaximale = 0xFFFF;

// Picks the field class from the descriptor's type letter. An unknown letter gives null, which
// LireEntete turns into an error. LettreDe is the reverse mapping used when writing, so a new
// field type has to be added to both.
std::unique_ptr<TInfoChampDBase> CreerChamp(TFichierDBase& AFichier, Byte ALettre, const Byte* ADescripteur,
                                            Integer APosition) {
  switch (ALettre) {
    case 'C': return CreerPossede<TChampDBaseChaine>(AFichier, ADescripteur, APosition);
    case 'D': return CreerPossede<TChampDBaseDate>(AFichier, ADescripteur, APosition);
    case 'L': return CreerPossede<TChampDBaseBool>(AFichier, ADescripteur, APosition);
    case 'M': return CreerPossede<TChampDBaseMemo>(AFichier, ADescripteur, APosition);
    case 'N': return CreerPossede<TChampDBaseNum>(AFichier, ADescripteur, APosition);
    default: return nullptr;
  }
}

template <class TChamp>
constexpr Byte LettreDe() {
  // The last branch takes whatever is left: a field class not named here would be written with the
  // letter 'N'.
  if constexpr (std::is_same_v<TChamp, TChampDBaseChaine>) return 'C';
  else if constexpr (std::is_same_v<TChamp, TChampDBaseDate>) return 'D';
  else if constexpr (std::is_same_v<TChamp, TChampDBaseBool>) return 'L';
  else if constexpr (std::is_same_v<TChamp, TChampDBaseMemo>) return 'M';
  else return 'N';
}

const TResourceString& LibelleGenre(TypeGenreChampDBase AGenre) {
  switch (AGenre) {
    case GCD_Date: return SDBaseGenreDate;
    case GCD_Booleen: return SDBaseGenreBooleen;
    case GCD_Memo: return SDBaseGenreMemo;
    case GCD_Chaine: return SDBaseGenreChaine;
    default: return SDBaseGenreNumerique;
  }
}

// A date's digits: "yyyymmdd", and "hhnnsszzz" after them with the time.
String TexteDate(TDateTime AValeur, bool AAvecHeure) {
  // The negated comparison also catches NaN. Zero, negative and NaN values give an empty text,
  // which EcrireTexte turns into a blank field, and LireDate reads a blank field back as 0.
  if (!(AValeur > 0)) return {};
  // Past 31 December 9999 no date has a text of this form.
  if (!(AValeur < 2958466.0)) throw EConvertError(Texte(SDBaseDateIncorrecte, {FormaterFlottantGeneral(AValeur)}));
  Word A, M, J, H, N, S, Z;
  DecodeDateTime(AValeur, A, M, J, H, N, S, Z);
  char Tampon[64];
  // For 5 March 2024 at 14:30:15.250 the long form is "20240305143015250", 17 digits; the short
  // form is its first 8. The fixed widths matter, because the readers cut the parts out by
  // position.
  if (AAvecHeure)
    std::snprintf(Tampon, sizeof Tampon, "%04u%02u%02u%02u%02u%02u%03u", unsigned{A}, unsigned{M}, unsigned{J},
                  unsigned{H}, unsigned{N}, unsigned{S}, unsigned{Z});
  else
    std::snprintf(Tampon, sizeof Tampon, "%04u%02u%02u", unsigned{A}, unsigned{M}, unsigned{J});
  return String(Tampon, Tampon + std::strlen(Tampon));
}

// The characters below code 33 removed at the end; for a character field at the start too.
String RognerTexte(const String& ATexte, bool AAuDebut) {
  if (AAuDebut) return String(Trim(ATexte));
  size_t Fin = ATexte.size();
  while (Fin > 0 && ATexte[Fin - 1] < 33) --Fin;
  // Code 32 is the space, so this drops padding blanks, NULs and control characters. Leading
  // blanks stay, which keeps the digits of a date at their fixed positions.
  return ATexte.substr(0, Fin);
}

// One part of a date's digits as an integer; a part cut short or not a number raises
// EConvertError, as a number read by the run-time would.
Word PartieEntiere(const String& ATexte, size_t ADebut, size_t ALongueur) {
  // The start is tested first because substr throws std::out_of_range when it lies past the end;
  // here a missing part becomes an empty text and is refused as a number like any other bad part.
  const String Partie = ADebut < ATexte.size() ? ATexte.substr(ADebut, ALongueur) : String();
  Int64 Valeur = 0;
  if (!EssayerEntierDecimal(Partie, Valeur, 0, 0xFFFF)) throw EConvertError(Texte(SDBaseEntierIncorrect, {Partie}));
  // The bounds 0 to 0xFFFF passed above make this narrowing lossless.
  return static_cast<Word>(Valeur);
}

// The caller's function takes the message when there is one; without it the message is displayed
// to the user.
void Signaler(const TypeSignalementDBase& ASignaler, const String& AMessage) {
  if (ASignaler) ASignaler(AMessage);
  else AfficherMessageTexte({}, AMessage, TypeGenreMessage::Erreur);
}


}  // namespace

// Field of a table being read. The descriptor is copied, since LireEntete passes a local buffer
// that it reuses for the next field. APosition is the field's offset in the record, where byte 0
// is the deletion flag.
TInfoChampDBase::TInfoChampDBase(TFichierDBase& AFichier, const Byte* ADescripteur, Integer APosition)
    : TObjetInterfacable(static_cast<IFluxImportExport*>(&AFichier), false), FPosition(APosition), FFichier(&AFichier) {
  std::memcpy(FDescripteur, ADescripteur, CTailleDescripteur);
  // The name: at most its first 10 bytes, up to the first NUL.
  const Byte* Fin = std::find(FDescripteur, FDescripteur + 10, Byte{0});
  FNom = AnsiVersString(std::string_view(reinterpret_cast<const char*>(FDescripteur), Fin - FDescripteur));
}

// Field of a table being written; it builds the descriptor that EcrireEntete later writes out. The
// bytes filled are those the reading side uses: name from 0, type letter at 11, width at 16,
// decimals at 17.
TInfoChampDBase::TInfoChampDBase(TFichierDBase& AFichier, const String& ANom, Byte ALargeur, Byte ADecimales,
                                 Integer APosition, const String& ADescription, Byte ALettre)
    : TObjetInterfacable(static_cast<IFluxImportExport*>(&AFichier), false), FPosition(APosition), FNom(ANom),
      FDescription(ADescription), FFichier(&AFichier) {
  std::string Nom = StringVersAnsi(ANom);
  // The cut applies to the ANSI bytes that go to the file; FNom keeps the name as given.
  if (Nom.size() > 10) Nom.resize(10);
  std::memcpy(FDescripteur, Nom.data(), Nom.size());
  FDescripteur[11] = ALettre;
  FDescripteur[16] = ALargeur;
  // Decimals have a meaning for numeric fields; the other types store 0.
  FDescripteur[17] = ALettre == 'N' ? ADecimales : 0;
}

// Encodes the text and lays it over this field's bytes in the table's shared record buffer.
// Exactly GetLargeur() bytes are written, so neighbouring fields stay untouched: "AB" in a field
// of width 5 becomes "AB" and three blanks. Nothing reaches the stream before
// EcrireEnregistrement.
void TInfoChampDBase::EcrireTexte(const String& ATexte, bool AAvecCodePage850) {
  const TEncoding& Encodage = AAvecCodePage850 ? TEncoding::OEM850() : TEncoding::ANSI();
  TBytes Octets = Encodage.GetBytes(ATexte);
  // A character the code page writes as several bytes ("œ") must not push the field past its
  // width: the bytes, not the characters, are cut.
  Octets.resize(GetLargeur(), Byte{' '});
  std::memcpy(FFichier->FEnregistrement.data() + FPosition, Octets.data(), Octets.size());
}

void TChampDBaseDate::SetDate(TDateTime ADate) { EcrireTexte(TexteDate(ADate, false), true); }
// The text has 17 digits, so the field needs a width of 17 to hold it whole; with a width of 8,
// EcrireTexte keeps the date part alone.
void TChampDBaseDate::SetDateHeure(TDateTime ADateHeure) { EcrireTexte(TexteDate(ADateHeure, true), true); }
void TChampDBaseNum::SetValeur(Double AValeur) {
  EcrireTexte(TexteNombreDBase(AValeur, GetLargeur(), GetDecimales()), true);
}

// Fixed-point text rounded once, half away from zero, at the last of the 15 significant digits
// or at the last decimal, whichever comes first; the scientific form past 15 digits before the
// point.
static String TexteFixe15(Double AValeur, int ADecimales) {
  if (!std::isfinite(AValeur)) return FormaterFlottantFixe(AValeur, ADecimales);
  char Tampon[64];
  // Sign apart, this gives 17 significant digits and a decimal exponent. The sign is put back at
  // the end, once it is known whether anything but zeros remains.
  std::snprintf(Tampon, sizeof Tampon, "%.16e", std::fabs(AValeur));  // d.dddddddddddddddde+XX
  std::string Chiffres(17, '0');
  Chiffres[0] = Tampon[0];
  std::memcpy(Chiffres.data() + 1, Tampon + 2, 16);
  int Exposant = std::atoi(std::strchr(Tampon, 'e') + 1);
  if (AValeur != 0 && Exposant >= 15) return FormaterFlottantScientifique(AValeur, 15);
  // Number of leading digits to keep: those before the point plus the decimals, at most 15. For
  // 2.345 with 2 decimals the exponent is 0, so 3 are kept. It is 0 or negative when the value is
  // smaller than the last decimal's weight.
  const int Garder = std::min(15, Exposant + 1 + ADecimales);
  std::string Gardes;
  if (Garder >= 0) {
    Gardes = Chiffres.substr(0, static_cast<size_t>(Garder));
    // The first digit dropped decides. 2.345 keeps "234", sees '5' and becomes "235", hence
    // "2.35". The carry runs back through the nines.
    if (Chiffres[static_cast<size_t>(Garder)] >= '5') {
      int I = Garder - 1;
      for (; I >= 0 && Gardes[static_cast<size_t>(I)] == '9'; --I) Gardes[static_cast<size_t>(I)] = '0';
      if (I >= 0) ++Gardes[static_cast<size_t>(I)];
      else {
        // All the kept digits were nines, or none was kept: a new leading 1 moves the number up
        // one power of ten. 9.996 with 2 decimals goes from "999" to "1000" with exponent 1,
        // giving "10.00"; 0.006 keeps no digit and becomes "1" with exponent -2, giving "0.01".
        Gardes.insert(0, 1, '1');
        ++Exposant;
      }
    }
  }
  // The digit of weight 10^p, from the digits kept.
  const auto Chiffre = [&](int APuissance) {
    // Index 0 is the digit of weight 10^Exposant. Positions outside the kept digits read as '0',
    // which supplies both the zeros after the point of a small value and those that follow the
    // last kept digit.
    const int Indice = Exposant - APuissance;
    return Indice >= 0 && Indice < static_cast<int>(Gardes.size()) ? Gardes[static_cast<size_t>(Indice)] : '0';
  };
  std::string R;
  // Starting at power 0 at least gives values below 1 their "0" before the point.
  for (int P = std::max(Exposant, 0); P >= 0; --P) R += Chiffre(P);
  if (ADecimales > 0) {
    R += '.';
    for (int P = -1; P >= -ADecimales; --P) R += Chiffre(P);
  }
  // A negative value rounded to nothing loses its sign: -0.001 with 2 decimals is "0.00".
  if (AValeur < 0 && R.find_first_not_of("0.") != std::string::npos) R.insert(0, 1, '-');
  return String(R.begin(), R.end());
}

// Numbers are right-aligned in their field: 3.5 with width 8 and 2 decimals is four blanks
// followed by "3.50". The result has exactly ALargeur characters, so EcrireTexte adds no padding
// after it.
String TexteNombreDBase(Double AValeur, Byte ALargeur, Byte ADecimales) {
  String R = TexteFixe15(AValeur, ADecimales);
  if (R.size() < ALargeur) R.insert(0, ALargeur - R.size(), u' ');
  R.resize(ALargeur);
  return R;
}

// Drops the extension, then everything up to and including the first underscore: "AB_CLIENT.DBF"
// gives "CLIENT" and "A_B_C.DBF" gives "B_C". A name without an underscore just loses its
// extension.
String NomTable(const String& ANomFichier) {
  String Nom = ChangeFileExt(ANomFichier, u"");
  if (const size_t Souligne = Nom.find(u'_'); Souligne != String::npos) Nom.erase(0, Souligne + 1);
  return Nom;
}

// Reads from a stream the table owns. FFlux is initialised from FFluxPossede, not from the
// parameter, which the move has already emptied; the members must therefore stay declared in that
// order.
TFichierDBase::TFichierDBase(const String& ANomFichier, std::unique_ptr<TStream> AFlux)
    : TObjetInterfacable(false), FNomFichier(ANomFichier), FFluxPossede(std::move(AFlux)), FFlux(FFluxPossede.get()) {
  LireEntete();
}

// Reads from a stream that belongs to the caller and has to outlive the table. The header is read
// from the stream's current position.
TFichierDBase::TFichierDBase(const String& ANomFichier, TStream& AFlux)
    : TObjetInterfacable(false), FNomFichier(ANomFichier), FFlux(&AFlux) {
  LireEntete();
}

// Starts a table to be written. There is no stream until EcrireEntete creates one, and
// FFluxPossede being set is what later marks the header as written. The record begins as its
// deletion flag alone, a blank meaning a live record; AjouterChamp lengthens it.
TFichierDBase::TFichierDBase(const String& ANomFichier)
    : TObjetInterfacable(true), FNomFichier(ANomFichier), FFlux(nullptr), FLongueurEntete(34) {
  FEnregistrement.assign(1, Byte{' '});
}

TFichierDBase::~TFichierDBase() = default;

// Reads the header and the field descriptors, and sizes the record buffer. The little-endian
// values used are the record count at 4, the header length at 8 and the record length at 10.
void TFichierDBase::LireEntete() {
  Byte Entete[CTailleEntete];
  if (FFlux->Read(Entete, CTailleEntete) != static_cast<Int64>(CTailleEntete))
    throw EDBError(Texte(SDBaseEnteteIncomplet, {FNomFichier}));
  FNombreEnregistrements = LireCardinalLE(Entete + 4);
  FLongueurEntete = LireWordLE(Entete + 8);
  const Word LongueurEnregistrement = LireWordLE(Entete + 10);
  if (LongueurEnregistrement == 0) throw EDBError(Texte(SDBaseLongueurEnregistrement, {FNomFichier}));
  // Descriptors follow each other while the fields' widths have not filled the record. A
  // descriptor that is cut short, is the terminator, has width 0, an unknown type or runs past
  // the record makes the file unreadable: the loop ends within the record length (at most 65535
  // fields) and every field lies inside the record buffer.
  Integer Position = 1;
  // With a record length of 20, a field of width 10 sits at 1 and one of width 9 at 11; the
  // position then reaches 20 and the loop ends. A record length of 1 means a table without fields.
  while (Position < LongueurEnregistrement) {
    Byte Descripteur[TInfoChampDBase::CTailleDescripteur];
    const bool Entier = FFlux->Read(Descripteur, sizeof Descripteur) == static_cast<Int64>(sizeof Descripteur);
    if (!Entier) throw EDBError(Texte(SDBaseEnteteIncomplet, {FNomFichier}));
    const Byte Largeur = Descripteur[16];
    std::unique_ptr<TInfoChampDBase> Champ;
    // The width test keeps the loop advancing, and the sum test keeps LireTexteChamp and
    // EcrireTexte inside the record buffer, as neither checks its bounds.
    if (Descripteur[0] != 0x0D && Largeur > 0 && Position + Largeur <= LongueurEnregistrement)
      Champ = CreerChamp(*this, Descripteur[11], Descripteur, Position);
    if (!Champ)
      throw EDBError(Texte(SDBaseChampMalDecrit,
                           {FNomFichier, static_cast<Integer>(FChamps.size() + 1),
                            AnsiVersString(std::string_view(reinterpret_cast<const char*>(Descripteur + 11), 1)),
                            static_cast<Integer>(Largeur), Position, static_cast<Integer>(LongueurEnregistrement)}));
    FChamps.push_back(std::move(Champ));
    Position += Largeur;
  }
  // The two terminator bytes are read and not checked: other writers put one.
  Byte Terminateur[2];
  FFlux->Read(Terminateur, sizeof Terminateur);
  FEnregistrement.assign(LongueurEnregistrement, Byte{' '});
  // Records start where the header says, which may lie beyond the bytes just read.
  FFlux->Seek(FLongueurEntete, TSeekOrigin::soBeginning);
}

// Opens the file for this program alone while the table lives. A file that is missing, locked or
// has an unreadable header gives null in all three cases, so the cause is lost to the caller.
std::unique_ptr<TFichierDBase> TFichierDBase::Ouvrir(const String& ANomFichier) {
  try {
    return CreerPossede<TFichierDBase>(ANomFichier,
                                       std::make_unique<TFileStream>(ANomFichier, fmOpenRead | fmShareExclusive));
  } catch (const std::exception&) {
    return nullptr;
  }
}

bool TFichierDBase::OuvrirAvecMessage(const String& ANomFichier, std::unique_ptr<TFichierDBase>& AFichier,
                                      const TypeSignalementDBase& ASignaler) {
  // Released before opening: the file is held exclusively, so a table already open on the same
  // file would make the new opening fail.
  AFichier.reset();
  AFichier = Ouvrir(ANomFichier);
  if (!AFichier) Signaler(ASignaler, Texte(SDBaseOuvertureImpossible, {ANomFichier}));
  return AFichier != nullptr;
}

// Overwrites the buffer from its start, so it may be called just when all its bytes are consumed.
// A read may bring fewer bytes than asked; FFinTampon marks how many are valid. False means the
// end of the stream or a failed read.
bool TFichierDBase::RemplirTampon() {
  if (FTampon.size() < CTailleTampon) FTampon.resize(CTailleTampon);
  const Int64 Lu = FFlux->Read(FTampon.data(), static_cast<Int64>(FTampon.size()));
  if (Lu <= 0) return false;
  FDebutTampon = 0;
  FFinTampon = static_cast<size_t>(Lu);
  return true;
}

bool TFichierDBase::LireEnregistrement() {
  const size_t Longueur = FEnregistrement.size();
  size_t Lu = 0;
  // Copies in pieces because a record can straddle two fills. With records of 100 bytes, a full
  // buffer holds 655 of them and 36 bytes of the next, whose other 64 come from the following
  // fill. On false the record buffer may be partly overwritten and must not be used.
  while (Lu < Longueur) {
    if (FDebutTampon == FFinTampon && !RemplirTampon()) return false;
    const size_t N = std::min(Longueur - Lu, FFinTampon - FDebutTampon);
    std::memcpy(FEnregistrement.data() + Lu, FTampon.data() + FDebutTampon, N);
    FDebutTampon += N;
    Lu += N;
  }
  return true;
}

// Calls AAction for each live record until it returns true. The record, the read buffer and the
// stream position are shared by the whole table, so AAction must not start another pass on the
// same one.
void TFichierDBase::Parcourir(const TypeActionDBase& AAction) {
  if (!FFlux) return;
  FFlux->Seek(FLongueurEntete, TSeekOrigin::soBeginning);
  // Empties the read buffer along with the seek; otherwise a second pass would begin with bytes
  // left over from the first.
  FDebutTampon = FFinTampon = 0;
  for (Cardinal I = 0; I < FNombreEnregistrements; ++I) {
    // A stream shorter than the header's count ends the pass at its last whole record, without an
    // error.
    if (!LireEnregistrement()) break;
    // Counts from 1 and includes deleted records, so the number matches the record's place in the
    // file. The field name is cleared so that an error message cannot name a field read in an
    // earlier record.
    FNumeroEnregistrement = I + 1;
    FChampLu.clear();
    if (FEnregistrement[0] < CDrapeauSupprime && AAction(*this)) break;
  }
}

void TFichierDBase::ParcourirFlux(TStream& AFlux, const String& ANomFichier, const TypeActionDBase& AAction,
                                  const TypeSignalementDBase& ASignaler) {
  std::unique_ptr<TFichierDBase> Fichier;
  try {
    // The constructor reads from the current position, so the stream is rewound first. It stays
    // the caller's property, and its position is not restored afterwards.
    AFlux.SetPosition(0);
    Fichier = CreerPossede<TFichierDBase>(ANomFichier, AFlux);
  } catch (const EDBError& E) {
    Signaler(ASignaler, E.Message());
    return;
  }
  Fichier->ParcourirAvecGestionErreurs(AAction, ASignaler);
}

void TFichierDBase::ParcourirAvecGestionErreurs(const TypeActionDBase& AAction, const TypeSignalementDBase& ASignaler) {
  try {
    Parcourir(AAction);
  } catch (const EDBError& E) {
    Signaler(ASignaler, E.Message());
  } catch (const EConvertError&) {
    // The record and the field that hold the value, for whoever corrects the file.
    Signaler(ASignaler, Texte(SDBaseDonneesNonConformes, {FNomFichier}) + u"\r\n" +
                            Texte(SDBaseEnregistrementChamp, {static_cast<Int64>(FNumeroEnregistrement), FChampLu}));
    // Raised again so that the caller knows the pass stopped early; an EDBError, by contrast, ends
    // here once reported.
    throw;
  }
}

void TFichierDBase::ParcourirFichier(const String& ANomFichier, const TypeActionDBase& AAction,
                                     const TypeSignalementDBase& ASignaler) {
  std::unique_ptr<TFichierDBase> Fichier;
  if (!OuvrirAvecMessage(ANomFichier, Fichier, ASignaler)) return;
  Fichier->ParcourirAvecGestionErreurs(AAction, ASignaler);
}

TInfoChampDBase* TFichierDBase::ChercherChamp(const String& ANomChamp) {
  // Searches are remembered by requested name, failures included as null, so reading the same
  // field in thousands of records scans the list once. The pointers stay valid when FChamps grows,
  // because it holds the fields by unique_ptr.
  if (const auto Trouve = FChampsParNom.find(ANomChamp); Trouve != FChampsParNom.end()) return Trouve->second;
  // Names are stored in the ANSI code page: the requested one is compared as it would be stored.
  const String Nom = AnsiVersString(StringVersAnsi(ANomChamp));
  TInfoChampDBase* Champ = nullptr;
  for (const auto& C : FChamps)
    if (C->GetNom() == Nom) {
      Champ = C.get();
      break;
    }
  FChampsParNom.emplace(ANomChamp, Champ);
  return Champ;
}

// Common entry of the typed readers. An absent field gives null, which they turn into false, an
// empty text or 0; a field of another type raises EDBError. The name is noted before the value is
// decoded, so that a failed conversion can be traced to its field.
TInfoChampDBase* TFichierDBase::ChercherChampDeGenre(const String& ANomChamp, TypeGenreChampDBase AGenre) {
  TInfoChampDBase* Champ = ChercherChamp(ANomChamp);
  FChampLu = ANomChamp;
  if (!Champ || Champ->GetGenre() == AGenre) return Champ;
  const TResourceString* Premiere = &SDBaseConversionChaine;
  switch (AGenre) {
    case GCD_Date: Premiere = &SDBaseConversionDate; break;
    case GCD_Booleen: Premiere = &SDBaseConversionBooleen; break;
    case GCD_Numerique: Premiere = &SDBaseConversionNombre; break;
    default: break;
  }
  throw EDBError(Texte(*Premiere) + u"\r\n" + Texte(SDBaseFichierChamp, {FNomFichier, ANomChamp}));
}

// Decodes the field's bytes from the current record, then trims them. The result is valid for the
// record last loaded, so it belongs inside a pass.
String TFichierDBase::LireTexteChamp(const TInfoChampDBase& AChamp, bool AAvecCodePage850) const {
  const TEncoding& Encodage = AAvecCodePage850 ? TEncoding::OEM850() : TEncoding::ANSI();
  return RognerTexte(Encodage.GetString(FEnregistrement.data() + AChamp.GetPosition(), AChamp.GetLargeur()),
                     AChamp.GetGenre() == GCD_Chaine);
}

bool TFichierDBase::LireBooleen(const String& ANomChamp) {
  const TInfoChampDBase* Champ = ChercherChampDeGenre(ANomChamp, GCD_Booleen);
  if (!Champ) return false;
  const String Contenu = LireTexteChamp(*Champ, true);
  // The first character decides: '1', 'T' and 'V' read as true, while an empty or absent field
  // reads as false.
  return !Contenu.empty() && (Contenu[0] == u'1' || Contenu[0] == u'T' || Contenu[0] == u'V' || Contenu[0] == 1);
}

String TFichierDBase::LireChaine(const String& ANomChamp, bool AAvecCodePage850) {
  const TInfoChampDBase* Champ = ChercherChampDeGenre(ANomChamp, GCD_Chaine);
  return Champ ? LireTexteChamp(*Champ, AAvecCodePage850) : String();
}

TDateTime TFichierDBase::LireDate(const String& ANomChamp) {
  const TInfoChampDBase* Champ = ChercherChampDeGenre(ANomChamp, GCD_Date);
  if (!Champ) return 0;
  const String Contenu = LireTexteChamp(*Champ, true);
  if (Contenu.empty()) return 0;
  // "20240305" is cut into 2024, 03 and 05. Digits after the eighth are ignored, so a field that
  // also holds a time can be read as a date.
  return EncodeDate(PartieEntiere(Contenu, 0, 4), PartieEntiere(Contenu, 4, 2), PartieEntiere(Contenu, 6, 2));
}

TDateTime TFichierDBase::LireDateHeure(const String& ANomChamp) {
  const TInfoChampDBase* Champ = ChercherChampDeGenre(ANomChamp, GCD_Date);
  if (!Champ) return 0;
  const String Contenu = LireTexteChamp(*Champ, true);
  if (Contenu.empty()) return 0;
  // Expects the 17 digits that SetDateHeure writes: after the date come hours at 8, minutes at 10,
  // seconds at 12 and milliseconds at 14. A field holding the date alone lacks the hours and
  // raises EConvertError.
  return EncodeDateTime(PartieEntiere(Contenu, 0, 4), PartieEntiere(Contenu, 4, 2), PartieEntiere(Contenu, 6, 2),
                        PartieEntiere(Contenu, 8, 2), PartieEntiere(Contenu, 10, 2), PartieEntiere(Contenu, 12, 2),
                        PartieEntiere(Contenu, 14, 3));
}

Double TFichierDBase::LireNombre(const String& ANomChamp) {
  const TInfoChampDBase* Champ = ChercherChampDeGenre(ANomChamp, GCD_Numerique);
  if (!Champ) return 0;
  const String Contenu = LireTexteChamp(*Champ, true);
  if (Contenu.empty()) return 0;
  Double Valeur = 0;
  // The decimal separator is passed explicitly and matches the point TexteFixe15 writes. A blank
  // field has already returned 0, like an absent one.
  if (!EssayerReelDecimal(Contenu, u'.', Valeur)) throw EConvertError(Texte(SDBaseReelIncorrect, {Contenu}));
  return Valeur;
}

String TFichierDBase::GetDescription() {
  // The same four-column pattern serves the heading and the rows; a row leaves the first column,
  // the table's name, empty.
  String R = Texte(SDBaseEnteteDescription, {NomTable(FNomFichier), Texte(SDBaseColonneNom), Texte(SDBaseColonneGenre),
                                             Texte(SDBaseColonneDescription)});
  for (const auto& C : FChamps)
    R += Texte(SDBaseEnteteDescription,
               {String(), C->GetNom(), Texte(LibelleGenre(C->GetGenre())), C->GetDescription()});
  return R;
}

// Appends a field at the current end of the record: with widths 8 and 10 the fields sit at 1 and
// 9, and the record grows to 19 bytes. The header length grows by one descriptor. The reference
// returned survives later additions, since moving the unique_ptr does not move the field.
template <class TChamp>
TChamp& TFichierDBase::AjouterChamp(const String& ANom, Byte ALargeur, Byte ADecimales, const String& ADescription) {
  // A field of width 0 would make the file unreadable, and the header's 16-bit lengths hold
  // only so many fields; fields come before the header.
  const size_t LongueurEnregistrement = FEnregistrement.size();
  if (FFluxPossede || ALargeur == 0 || LongueurEnregistrement + ALargeur > CLongueurMaximale ||
      size_t{FLongueurEntete} + TInfoChampDBase::CTailleDescripteur > CLongueurMaximale)
    throw EDBError(Texte(SDBaseChampRefuse, {FNomFichier, ANom, static_cast<unsigned>(ALargeur),
                                             static_cast<unsigned long long>(LongueurEnregistrement)}));
  auto Champ = CreerPossede<TChamp>(*this, ANom, ALargeur, ADecimales, static_cast<Integer>(LongueurEnregistrement),
                                    ADescription, LettreDe<TChamp>());
  TChamp& R = *Champ;
  FChamps.push_back(std::move(Champ));
  FLongueurEntete = static_cast<Word>(FLongueurEntete + TInfoChampDBase::CTailleDescripteur);
  FEnregistrement.resize(LongueurEnregistrement + ALargeur, Byte{' '});
  return R;
}

// Writes the fixed 32 bytes at the stream's current position. It runs twice: with a count of 0
// when the table starts, then over the same place from Terminer with the real count.
void TFichierDBase::EcrireOctetsEntete() {
  Byte Entete[CTailleEntete] = {};
  std::memcpy(Entete, CDebutEnteteEcrit, sizeof CDebutEnteteEcrit);
  EcrireCardinalLE(Entete + 4, FNombreEnregistrements);
  EcrireWordLE(Entete + 8, FLongueurEntete);
  EcrireWordLE(Entete + 10, static_cast<Word>(FEnregistrement.size()));
  FFlux->Write(Entete, CTailleEntete);
}

void TFichierDBase::EcrireEntete() {
  // A header written again starts the table over: the records written so far are dropped.
  FFluxPossede = std::make_unique<TMemoryStream>();
  FFlux = FFluxPossede.get();
  FNombreEnregistrements = 0;
  EcrireOctetsEntete();
  for (const auto& C : FChamps) FFlux->Write(C->GetDescripteur(), TInfoChampDBase::CTailleDescripteur);
  FFlux->Write(CTerminateur, sizeof CTerminateur);
}

void TFichierDBase::NouvelEnregistrement() {
  if (!FFluxPossede) EcrireEntete();
  // Blanks the whole record, deletion flag included: the record is live, and a field left unset is
  // written blank instead of keeping the previous record's value.
  std::fill(FEnregistrement.begin(), FEnregistrement.end(), Byte{' '});
}

// Appends the buffer as it stands and does not clear it; without NouvelEnregistrement in between,
// a second call writes the same values again.
void TFichierDBase::EcrireEnregistrement() {
  if (!FFluxPossede) EcrireEntete();
  FFlux->Seek(0, TSeekOrigin::soEnd);
  FFlux->Write(FEnregistrement.data(), static_cast<Int64>(FEnregistrement.size()));
  ++FNombreEnregistrements;
}

// Closes the table: end mark after the last record, then the header again now that the count is
// known. A table without records still gets a complete header. The stream is left just after the
// fixed header, so a reader has to rewind it.
void TFichierDBase::Terminer() {
  if (!FFluxPossede) EcrireEntete();
  FFlux->Seek(0, TSeekOrigin::soEnd);
  FFlux->Write(&CFinDeFichier, 1);
  FFlux->Seek(0, TSeekOrigin::soBeginning);
  EcrireOctetsEntete();
}

// The table being written; Terminer hands it over, an export released before frees it.
class TExportDBase final : public TObjetInterfacable, public IExportTable {
  QV_INTERFACES(TObjetInterfacable, IExportTable)
 public:
  explicit TExportDBase(const String& ANomFichier)
      : TObjetInterfacable(true), FFichier(Creer<TFichierDBase>(ANomFichier)), FNomFichier(ANomFichier) {}

  void AjouterChampDate(const String& ANom, Byte ALargeur, const String& ADescription,
                        TRef<IChampExportDate>& AChamp) override {
    AChamp = &Fichier().AjouterChamp<TChampDBaseDate>(ANom, ALargeur, 0, ADescription);
  }
  void AjouterChampBooleen(const String& ANom, Byte ALargeur, const String& ADescription,
                           TRef<IChampExportBool>& AChamp) override {
    AChamp = &Fichier().AjouterChamp<TChampDBaseBool>(ANom, ALargeur, 0, ADescription);
  }
  void AjouterChampChaine(const String& ANom, Byte ALargeur, const String& ADescription,
                          TRef<IChampExportChaine>& AChamp) override {
    AChamp = &Fichier().AjouterChamp<TChampDBaseChaine>(ANom, ALargeur, 0, ADescription);
  }
  void AjouterChampNumerique(const String& ANom, Byte ALargeur, Byte ADecimales, const String& ADescription,
                             TRef<IChampExportNum>& AChamp) override {
    AChamp = &Fichier().AjouterChamp<TChampDBaseNum>(ANom, ALargeur, ADecimales, ADescription);
  }
  Boolean EcrireEntete() override {
    Fichier().EcrireEntete();
    return true;
  }
  void NouvelEnregistrement() override { Fichier().NouvelEnregistrement(); }
  void EcrireEnregistrement() override { Fichier().EcrireEnregistrement(); }
  void Terminer(TRef<IFluxImportExport>& AFlux) override {
    // Runs before the move, which leaves FFichier empty; any later call on this export then raises
    // through Fichier().
    Fichier().Terminer();
    AFlux = TRef<IFluxImportExport>(std::move(FFichier));
  }

 private:
  // Gate for the export's operations on the table. FNomFichier is kept apart because the message
  // needs the name once the table has been handed over.
  TFichierDBase& Fichier() {
    if (!FFichier) throw EDBError(Texte(SDBaseExportTermine, {FNomFichier}));
    return *FFichier;
  }
  TRef<TFichierDBase> FFichier;
  String FNomFichier;
};

TRef<IExportTable> CreerExportDBase(const String& ANomFichier) { return Creer<TExportDBase>(ANomFichier); }

namespace {

// A name that stays in the folder it is saved into.
bool EstNomDeFichierSimple(const String& ANom) {
  // Both kinds of separator are refused whatever the platform, and ".." is refused anywhere in the
  // name, so "a..b.dbf" is rejected too.
  return !ANom.empty() && ANom != u"." && ANom.find_first_of(u"/\\", 0) == String::npos &&
         ANom.find(u'\0') == String::npos && ANom.find(u"..") == String::npos;
}

}  // namespace

// Saves the stream under its own name in ADossier, or in the current folder when that is empty.
// The content is read completely before anything on disk changes; then the existing file is copied
// to its .BAK, and finally the target is replaced.
void EnregistrerFlux(IFluxImportExport* AFlux, const String& ADossier) {
  if (!AFlux) return;
  const String Nom = AFlux->GetNom();
  const String Joint = ADossier.empty() ? Nom : IncludeTrailingPathDelimiter(ADossier) + Nom;
  String Cible = Joint;
  // Captures Cible by reference, so the message gives the joined path at first and the full path
  // once ExpandFileName has run.
  const auto Refuser = [&] { return EDBError(Texte(SDBaseCreationImpossible, {Cible})); };
  if (!EstNomDeFichierSimple(Nom)) throw Refuser();
  bool SauvegardeRemplacee = false;
  String Sauvegarde;
  try {
    Cible = ExpandFileName(Joint);
    TStream* Flux = AFlux->GetFlux();
    if (!Flux) throw Refuser();
    const Int64 Taille = Flux->GetSize();
    TBytes Octets(static_cast<size_t>(std::max<Int64>(Taille, 0)));
    Flux->Seek(0, TSeekOrigin::soBeginning);
    // A short read stops here, before the old backup or the target is touched.
    if (Flux->Read(Octets.data(), static_cast<Int64>(Octets.size())) != static_cast<Int64>(Octets.size()))
      throw Refuser();
    // The file replaced stays as a copy: the target itself is never missing, and a failure
    // below leaves it as it was.
    Sauvegarde = ChangeFileExt(Cible, u".BAK");
    // A target that itself ends in .BAK gets no copy, as it would be its own backup.
    if (TFile::Exists(Cible) && Sauvegarde != Cible) {
      // Asked before the copy, since afterwards the backup exists in any case; the answer decides
      // whether the journal is told that an older one was replaced.
      SauvegardeRemplacee = TFile::Exists(Sauvegarde);
      if (!RemplacerParCopie(Cible, Sauvegarde)) throw Refuser();
    }
    if (EcrireFichierAtomique(Cible, Octets.data(), Octets.size(), 0644) != 0) throw Refuser();
  } catch (const EDBError&) {
    // Errors already worded pass unchanged; the handler below turns other standard exceptions,
    // such as a failed allocation or file access, into the same refusal.
    throw;
  } catch (const std::exception&) {
    throw Refuser();
  }
  if (SauvegardeRemplacee) {
    // The table is saved: a journal that cannot be written does not undo it.
    try {
      TEventLogger().EcrireMessageInformation(Texte(SDBaseSauvegardeRemplacee, {Sauvegarde}), 0, 0);
    } catch (const std::exception&) {
    }
  }
}

}  // namespace qv
