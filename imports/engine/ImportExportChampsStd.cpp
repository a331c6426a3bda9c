/*
 * Turns imported texts into typed field values, writes those values back as text, and builds the
 * status exceptions for texts that are refused. A field's SetFrom parses the text and checks it
 * against the field's settings. A text that fails is then either replaced by a corrected or
 * default value in FVal, or refused by a throw, depending on AAutoCorrection. LaValeurEstChangee
 * afterwards compares FVal with a stored value and updates that value when it should change.
 * String-based kinds share AppliquerReglesChaine, while multi-part and family fields split their
 * content further. A multi-part field needs InitSousChamps before SetFrom; a family field needs
 * InitialiserImport before its values are read and CreerEtAssocierFamilles after.
 */
#include "imports/engine/ImportExportChampsStd.h"

#include <algorithm>
#include <charconv>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"

namespace qv {

// One line for each exception class that the header declares with QV_EXCEPTION_MEMBRES, directly
// or through QV_EXCEPTION_STATUT. Keep the two lists in step when adding a class.
QV_DEFINIR_EXCEPTION(EExceptionImportStatut)
QV_DEFINIR_EXCEPTION(EExceptionImportExportTrim)
QV_DEFINIR_EXCEPTION(EExceptionImportExportChaineObligatoireVide)
QV_DEFINIR_EXCEPTION(EExceptionImportExportChaineVide)
QV_DEFINIR_EXCEPTION(EExceptionImportExportCaractereIncorrect)
QV_DEFINIR_EXCEPTION(EExceptionImportExportEnumere)
QV_DEFINIR_EXCEPTION(EExceptionImportExportDureeIncorrecte)
QV_DEFINIR_EXCEPTION(EExceptionImportExportChampsMultiples)
QV_DEFINIR_EXCEPTION(EExceptionImportExportFormatDate)
QV_DEFINIR_EXCEPTION(EExceptionImportExportFormatEntier)
QV_DEFINIR_EXCEPTION(EExceptionImportExportFormatDouble)
QV_DEFINIR_EXCEPTION(EExceptionImportExportChaineTropLongue)
QV_DEFINIR_EXCEPTION(EExceptionImportExportChaineTropCourte)
QV_DEFINIR_EXCEPTION(EExceptionImportExportHorsBornes)
QV_DEFINIR_EXCEPTION(EExceptionImportExportDureeMultiplePasHoraire)

namespace {

// Held as a String, not a view, so that + can join it to literals and other strings.
const String SautLigne(SautLigneImport);

Boolean MotsEgaux(StringView A, StringView B) { return MemesMajusculesFr(A, B); }

String Entre(StringView A, WideChar B) { return String(A) + B; }

}  // namespace

// ---- Status exceptions -----------------------------------------------------------------------

EExceptionImportExportChaineTropLongue::EExceptionImportExportChaineTropLongue(String AValeur, Integer ALongueurMax)
    : EExceptionImportStatut(SEI_Modification, AValeur,
                             Format(u"La valeur \"%s\" est trop longue (%d caractères maximum)", {AValeur, ALongueurMax})),
      FLongueurMax(ALongueurMax) {}

EExceptionImportExportChaineTropCourte::EExceptionImportExportChaineTropCourte(String AValeur, Integer ALongueurMin)
    : EExceptionImportStatut(SEI_AIgnorer, AValeur,
                             Format(u"La valeur \"%s\" n'est pas assez longue (%d caractères minimum)", {AValeur, ALongueurMin})),
      FLongueurMin(ALongueurMin) {}

namespace {
// The last branch takes AMax as given, so at least one bound must be non-empty. The integer, real
// and date fields meet this because they throw only after a bound that is set has been crossed.
String MessageHorsBornes(const String& AMin, const String& AMax) {
  String M = u"La valeur est hors bornes." + SautLigne;
  if (!AMin.empty() && !AMax.empty())
    M += Format(u"Elle doit être supérieure ou égale à %s et inférieure ou égale à %s.", {AMin, AMax});
  else if (!AMin.empty())
    M += Format(u"Elle doit être supérieure ou égale à %s.", {AMin});
  else
    M += Format(u"Elle doit être inférieure ou égale à %s.", {AMax});
  return M;
}
}  // namespace

// The base class is initialised before the members, so MessageHorsBornes reads both bounds before
// they are moved into the fields. AValeur can be moved at once because the message does not use
// it; the two length exceptions copy theirs because Format reads it in the same argument list.
EExceptionImportExportHorsBornes::EExceptionImportExportHorsBornes(TypeSolutionErreurImportation ASolution, String AValMin,
                                                                   String AValMax, String AValeur)
    : EExceptionImportStatut(ASolution, std::move(AValeur), MessageHorsBornes(AValMin, AValMax)),
      FValMax(std::move(AValMax)),
      FValMin(std::move(AValMin)) {}

// The message is formatted from APasHoraire during base initialisation, before the text is moved
// into FPasHoraire.
EExceptionImportExportDureeMultiplePasHoraire::EExceptionImportExportDureeMultiplePasHoraire(
    TypeSolutionErreurImportation ASolution, String AValeur, String APasHoraire)
    : EExceptionImportStatut(ASolution, std::move(AValeur), Format(u"La durée doit être un multiple du pas horaire %s", {APasHoraire})),
      FPasHoraire(std::move(APasHoraire)) {}

// The value is put between quotes so that its leading or trailing blanks can be seen.
EExceptionImportExportTrim ExceptionTrim(StringView ATexte) {
  return EExceptionImportExportTrim(SEI_Modification, u"\"" + String(ATexte) + u"\"",
                                    u"Les espaces présents au début ou à la fin de la valeur seront supprimés.");
}

// The value itself is empty, so FValeur carries the field's name instead. SEI_PasDeSolution fits
// the callers, which throw this even under auto-correction.
EExceptionImportExportChaineObligatoireVide ExceptionChaineObligatoireVide(StringView ANomChamp) {
  return EExceptionImportExportChaineObligatoireVide(SEI_PasDeSolution, String(ANomChamp),
                                                     Format(u"Le champ obligatoire \"%s\" est vide", {ANomChamp}));
}

EExceptionImportExportChaineVide ExceptionChaineVide(StringView ANomChamp) {
  return EExceptionImportExportChaineVide(SEI_ValeurDefaut, String(ANomChamp),
                                          Format(u"Le champ %s est vide et sera remplacé par la valeur par défaut", {ANomChamp}));
}

EExceptionImportExportCaractereIncorrect ExceptionCaractereIncorrect(StringView ATexte) {
  return EExceptionImportExportCaractereIncorrect(
      SEI_Modification, String(ATexte), Format(u"Les caractères non numériques de la valeur \"%s\" seront supprimés.", {ATexte}));
}

// Joins the values with commas and ends the list with a full stop. The same text goes into FValeur
// and into the message.
EExceptionImportExportEnumere ExceptionEnumere(const std::vector<String>& AValeurs) {
  String Liste;
  for (size_t I = 0; I < AValeurs.size(); ++I) {
    const Boolean Dernier = I + 1 == AValeurs.size();
    Liste += AValeurs[I] + (Dernier ? u"." : u", ");
    // Breaks the line after the 11th, 21st, 31st value and so on, but not after the last one. With
    // 12 values, the first line shows 11 and the second shows 1.
    if (!Dernier && I > 0 && I % 10 == 0) Liste += SautLigne;
  }
  return EExceptionImportExportEnumere(SEI_ValeurDefaut, Liste,
                                       Format(u"La valeur doit appartenir à la liste de valeurs suivantes : %s %s", {SautLigne, Liste}));
}

// The caller chooses the solution. The decimal separator serves only the second example, which
// reads "1,25" with a comma: 1.25 hours is 75 minutes, the same as 1h15.
EExceptionImportExportDureeIncorrecte ExceptionDureeIncorrecte(TypeSolutionErreurImportation ASolution, StringView AValeur,
                                                               WideChar ASeparateurDecimal) {
  return EExceptionImportExportDureeIncorrecte(
      ASolution, String(AValeur),
      Format(u"La valeur %s ne peut être convertie en durée.%sExemples corrects : 1%s15 pour 75 minutes ou 1%s25 pour 75 minutes.",
             {AValeur, SautLigne, u"h", String(1, ASeparateurDecimal)}));
}

// The example is the result of Date() written under the same conventions as the parser, so it
// shows the order and separator that this import expects.
EExceptionImportExportFormatDate ExceptionFormatDate(StringView ATexte, const TConventionsImport& AConventions) {
  return EExceptionImportExportFormatDate(
      SEI_ValeurDefaut, String(ATexte),
      Format(u"Le format de date est incorrect.%sExemple correct : %s", {SautLigne, DateEnTexteImport(Date(), AConventions)}));
}

EExceptionImportExportFormatEntier ExceptionFormatEntier(StringView ATexte) {
  return EExceptionImportExportFormatEntier(SEI_ValeurDefaut, String(ATexte),
                                            Format(u"La valeur \"%s\" n'est pas un nombre entier valide.", {ATexte}));
}

EExceptionImportExportFormatDouble ExceptionFormatDouble(StringView ATexte) {
  return EExceptionImportExportFormatDouble(SEI_ValeurDefaut, String(ATexte),
                                            Format(u"La valeur \"%s\" n'est pas un nombre réel valide.", {ATexte}));
}

// ---- Dates and reals -------------------------------------------------------------------------

String DateEnTexteImport(TDateTime ADate, const TConventionsImport& AConventions) {
  Word A, M, J;
  DecodeDate(ADate, A, M, J);
  const auto Deux = [](Word V) { return (V < 10 ? u"0" : u"") + IntToStr(V); };
  // Pads the year to four digits, so 987 becomes "0987". EssayerDateImport requires exactly four,
  // so an unpadded year could not be read back.
  const auto Quatre = [](Word V) { return String(V < 1000 ? 4 - IntToStr(V).size() : 0, u'0') + IntToStr(V); };
  const WideChar S = AConventions.FSeparateurDate;
  switch (AConventions.FOrdreDate) {
    case TypeOrdreDate::odMoisJourAnnee:
      return Entre(Deux(M), S) + Entre(Deux(J), S) + Quatre(A);
    case TypeOrdreDate::odAnneeMoisJour:
      return Entre(Quatre(A), S) + Entre(Deux(M), S) + Deux(J);
    // Leaves the switch for the day-month-year return below, which also gives the function a
    // result if the order holds some other value.
    case TypeOrdreDate::odJourMoisAnnee:
      break;
  }
  return Entre(Deux(J), S) + Entre(Deux(M), S) + Quatre(A);
}

// Reads three groups of digits divided by the configured separator, then assigns them to day,
// month and year by the configured order. In day-month-year order with '/', "5/3/2024" gives the
// parts 5, 3, 2024 with lengths 1, 1, 4 and is accepted, while "5/3/24" is refused for its short
// year.
Boolean EssayerDateImport(StringView ATexte, const TConventionsImport& AConventions, TDateTime& ADate) {
  const StringView T = Trim(ATexte);
  Integer Parties[3] = {};
  size_t Longueurs[3] = {};
  size_t P = 0;
  for (Integer I = 0; I < 3; ++I) {
    if (I > 0) {
      if (P >= T.size() || T[P] != AConventions.FSeparateurDate) return false;
      ++P;
    }
    // A group stops after four digits, so a part never exceeds 9999 and the later casts to Word
    // lose nothing. A fifth digit is refused by the separator test of the next group or, in the
    // last group, by the end-of-text test.
    const size_t Debut = P;
    while (P < T.size() && T[P] >= u'0' && T[P] <= u'9' && P - Debut < 4) Parties[I] = Parties[I] * 10 + (T[P++] - u'0');
    Longueurs[I] = P - Debut;
    if (Longueurs[I] == 0) return false;
  }
  // Text left after the third group, such as a time, makes the whole value invalid.
  if (P != T.size()) return false;
  // The year in full; the day and the month in one or two digits.
  const size_t IndiceAnnee = AConventions.FOrdreDate == TypeOrdreDate::odAnneeMoisJour ? 0 : 2;
  for (size_t I = 0; I < 3; ++I)
    if (I == IndiceAnnee ? Longueurs[I] != 4 : Longueurs[I] > 2) return false;
  Integer Jour, Mois, Annee;
  switch (AConventions.FOrdreDate) {
    case TypeOrdreDate::odMoisJourAnnee:
      Mois = Parties[0], Jour = Parties[1], Annee = Parties[2];
      break;
    case TypeOrdreDate::odAnneeMoisJour:
      Annee = Parties[0], Mois = Parties[1], Jour = Parties[2];
      break;
    default:
      Jour = Parties[0], Mois = Parties[1], Annee = Parties[2];
      break;
  }
  // The checks above cover only the shape of the text; a day that does not exist, such as
  // 31/02/2024, is left for TryEncodeDate to refuse.
  return TryEncodeDate(static_cast<Word>(Annee), static_cast<Word>(Mois), static_cast<Word>(Jour), ADate);
}

String ReelEnTexteImport(double AValeur, const TConventionsImport& AConventions) {
  // The longest output at this precision is a sign, fifteen digits, a point and an exponent, about
  // two dozen characters. It fits the buffer, which is why the error code in R is not tested.
  char Tampon[64];
  // Fifteen significant digits, trailing zeros dropped, the C locale's writing whatever the
  // process's (to_chars reads no locale).
  const auto R = std::to_chars(Tampon, Tampon + sizeof Tampon, AValeur, std::chars_format::general, 15);
  String Texte(Tampon, R.ptr);
  // to_chars writes a point, which is replaced by the configured separator: 1234.5 becomes
  // "1234,5" with a comma. Very large or small values take exponent form, so 1e20 gives "1e+20".
  std::replace(Texte.begin(), Texte.end(), u'.', AConventions.FSeparateurDecimal);
  return Texte;
}

namespace {

// The empty-value rules of the integer and date kinds.
template <class T>
void AppliquerReglesVide(const TChampImport& AChamp, Boolean AAutoCorrection, T& AVal, const T& ADefaut) {
  // The strict rule comes first and ignores AAutoCorrection, so a strictly mandatory field throws
  // in both modes. A plainly mandatory one throws only without auto-correction; otherwise, like an
  // optional field, it takes the default.
  if (AChamp.EstStrictementObligatoire()) throw ExceptionChaineObligatoireVide(AChamp.Nom());
  if (AChamp.EstObligatoire() && !AAutoCorrection) throw ExceptionChaineVide(AChamp.Nom());
  AVal = ADefaut;
}

// Decides whether an imported value replaces a stored one and, if so, writes it into AOldValue
// before returning true. With ASSIOldVide, a stored value that differs from the default is
// protected: with default 0 and new value 7, a stored 5 stays and the result is false, while a
// stored 0 becomes 7 and the result is true.
template <class T>
Boolean ValeurChangee(Boolean ARenseignee, T& AOldValue, Boolean ASSIOldVide, const T& AVal, const T& ADefaut) {
  if (!ARenseignee) return false;
  if (ASSIOldVide && !(AOldValue == ADefaut)) return false;
  if (AOldValue == AVal) return false;
  AOldValue = AVal;
  return true;
}

// The values of a delimited text: the separator alone cuts; a value that begins with a double
// quote runs to its closing quote, two double quotes standing for one.
std::vector<String> DecouperListe(StringView ATexte, WideChar ASeparateur) {
  // With ';' as the separator, a;"b;c";d gives the three values a, b;c and d. An empty text gives
  // no value at all, not one empty value.
  std::vector<String> Valeurs;
  if (ATexte.empty()) return Valeurs;
  size_t P = 0;
  for (;;) {
    String Valeur;
    // Quotes have a special meaning only at the very start of a value; further on they are
    // ordinary characters. A quoted part that is never closed runs to the end of the text,
    // separators included.
    if (P < ATexte.size() && ATexte[P] == u'"') {
      ++P;
      while (P < ATexte.size()) {
        if (ATexte[P] == u'"') {
          // This test must come before the closing-quote case, otherwise the first quote of a
          // doubled pair would end the value. "a""b" is read as a"b.
          if (P + 1 < ATexte.size() && ATexte[P + 1] == u'"') {
            Valeur += u'"';
            P += 2;
            continue;
          }
          ++P;
          break;
        }
        Valeur += ATexte[P++];
      }
    }
    while (P < ATexte.size() && ATexte[P] != ASeparateur) Valeur += ATexte[P++];
    // Any characters between a closing quote and the next separator have been appended to the
    // value, so "a"x gives ax.
    Valeurs.push_back(std::move(Valeur));
    if (P >= ATexte.size()) break;
    ++P;  // the separator
    // A separator at the end of the text announces one more, empty value: "a;" gives "a" and "".
    if (P == ATexte.size()) {
      Valeurs.emplace_back();
      break;
    }
  }
  return Valeurs;
}

}  // namespace

// ---- Integer ---------------------------------------------------------------------------------

void TChampImportInteger::SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) {
  // Other formats leave FVal as it stands. For a text, FVal is assigned only once the outcome is
  // settled, so a throw leaves the previous value in place.
  if (AFormat.FTypeFormat != ieFormatString) return;
  if (AVal.empty()) {
    AppliquerReglesVide(*this, AAutoCorrection, FVal, FValDefaut);
    return;
  }
  Int64 Lu = 0;
  // The parser is given the limits of Integer, which makes the narrowing cast below lossless. A
  // number too large for the type is reported as a format error, not as out of bounds.
  if (!EssayerEntierDecimal(AVal, Lu, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max())) {
    if (!AAutoCorrection) throw ExceptionFormatEntier(AVal);
    FVal = FValDefaut;
    return;
  }
  const Integer V = static_cast<Integer>(Lu);
  // The extreme values of the type stand for "no bound". The two flags keep them out of the
  // message, where an absent bound must be an empty text.
  const Boolean BorneMin = FValMin != std::numeric_limits<Integer>::min();
  const Boolean BorneMax = FValMax != std::numeric_limits<Integer>::max();
  if ((BorneMin && V < FValMin) || (BorneMax && V > FValMax)) {
    if (!AAutoCorrection)
      throw EExceptionImportExportHorsBornes(SEI_ValeurDefaut, BorneMin ? IntToStr(FValMin) : String(),
                                             BorneMax ? IntToStr(FValMax) : String(), AVal);
    FVal = FValDefaut;
    return;
  }
  FVal = V;
}

String TChampImportInteger::StrValeur(const TConventionsImport&) const { return IntToStr(FVal); }

void TChampImportInteger::InitialiserValeur() {
  TChampImport::InitialiserValeur();
  FVal = FValDefaut;
}

// ValeurEstRenseignee is false when FVal equals the default, so an import that yields the default
// never overwrites the stored value. The string, real and date fields behave the same way.
Boolean TChampImportInteger::LaValeurEstChangee(Integer& AOldValue, Boolean ASSIOldVide) {
  return ValeurChangee(ValeurEstRenseignee(), AOldValue, ASSIOldVide, FVal, FValDefaut);
}

// ---- String ----------------------------------------------------------------------------------

void TChampImportString::VerifierVide(Boolean AAutoCorrection) {
  // The strict rule throws in both modes and must precede the second test, which could otherwise
  // fill in the default.
  if (EstStrictementObligatoire() && FVal.empty()) throw ExceptionChaineObligatoireVide(FNom);
  if (!FAccepterChaineVide && FVal.empty()) {
    // Auto-correction needs a non-empty default to fill the gap. Without one the exception is
    // thrown even in that mode, so callers must expect it there too.
    if (AAutoCorrection && !FValDefaut.empty())
      FVal = FValDefaut;
    else
      throw ExceptionChaineVide(FNom);
  }
}

// Applies the rules to FVal in place, so FVal must be set first. The order matters: blanks are
// removed before the lengths are measured, so they count towards neither limit. With a maximum of
// 5, auto-correction turns " abcdef " into "abcdef" and then "abcde".
void TChampImportString::AppliquerReglesChaine(Boolean AAutoCorrection) {
  VerifierVide(AAutoCorrection);
  if (FTrim) {
    const StringView Sans = Trim(FVal);
    if (Sans.size() != FVal.size()) {
      if (!AAutoCorrection) throw ExceptionTrim(FVal);
      // Sans is a view, so String(Sans) copies the characters before the assignment replaces the
      // content of FVal.
      FVal = String(Sans);
    }
  }
  // Zero or a negative maximum, such as the initial -1, means no limit.
  if (FLongueurMax > 0 && static_cast<Integer>(FVal.size()) > FLongueurMax) {
    if (!AAutoCorrection) throw EExceptionImportExportChaineTropLongue(FVal, FLongueurMax);
    FVal.resize(static_cast<size_t>(FLongueurMax));
  }
  // An accepted empty value is exempt from the minimum, so an optional field may stay blank. Text
  // that is too short cannot be repaired, so auto-correction falls back to the default.
  if (FLongueurMin > 0 && static_cast<Integer>(FVal.size()) < FLongueurMin && !(FVal.empty() && FAccepterChaineVide)) {
    if (!AAutoCorrection) throw EExceptionImportExportChaineTropCourte(FVal, FLongueurMin);
    FVal = FValDefaut;
  }
}

// FVal is assigned before the rules run, so after a throw it may already hold the refused text,
// unlike an integer or real field. For other formats the rules are applied to whatever FVal
// already contains.
void TChampImportString::SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) {
  if (AFormat.FTypeFormat == ieFormatString) FVal = AVal;
  AppliquerReglesChaine(AAutoCorrection);
}

String TChampImportString::StrValeur(const TConventionsImport&) const { return FVal; }

void TChampImportString::InitialiserValeur() {
  TChampImport::InitialiserValeur();
  FVal = FValDefaut;
}

Boolean TChampImportString::LaValeurEstChangee(String& AOldValue, Boolean ASSIOldVide) {
  return ValeurChangee(ValeurEstRenseignee(), AOldValue, ASSIOldVide, FVal, FValDefaut);
}

// ---- Real ------------------------------------------------------------------------------------

void TChampImportDouble::SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) {
  if (AFormat.FTypeFormat != ieFormatString) return;
  const WideChar Separateur = AFormat.FConventions.FSeparateurDecimal;
  // The other writing tried on the value's own reading, not on a setting of the process.
  const WideChar Autre = Separateur == u',' ? u'.' : Separateur == u'.' ? u',' : Separateur;
  double V = 0;
  // The configured separator is tried first, so it wins when both readings would be possible. With
  // a comma configured, "12.5" is left to the second attempt.
  if (!EssayerReelDecimal(AVal, Separateur, V) && !EssayerReelDecimal(AVal, Autre, V)) {
    if (!AAutoCorrection) throw ExceptionFormatDouble(AVal);
    FVal = FValDefaut;
    return;
  }
  // A maximum of 0 or less means no upper bound. This kind has no lower bound, so the exception
  // gets an empty text for the minimum.
  if (FValMax > 0 && V > FValMax) {
    if (!AAutoCorrection)
      throw EExceptionImportExportHorsBornes(SEI_ValeurDefaut, String(), ReelEnTexteImport(FValMax, AFormat.FConventions), AVal);
    FVal = FValDefaut;
    return;
  }
  FVal = V;
}

String TChampImportDouble::StrValeur(const TConventionsImport& AConventions) const { return ReelEnTexteImport(FVal, AConventions); }

void TChampImportDouble::InitialiserValeur() {
  TChampImport::InitialiserValeur();
  FVal = FValDefaut;
}

Boolean TChampImportDouble::LaValeurEstChangee(double& AOldValue, Boolean ASSIOldVide) {
  return ValeurChangee(ValeurEstRenseignee(), AOldValue, ASSIOldVide, FVal, FValDefaut);
}

// ---- Date ------------------------------------------------------------------------------------

void TChampImportDate::SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) {
  // The text is trimmed before the emptiness test, so a cell holding only blanks follows the
  // empty-value rules and is not reported as a badly formed date.
  const String Texte(Trim(AVal));
  if (Texte.empty()) {
    AppliquerReglesVide(*this, AAutoCorrection, FVal, FValDefaut);
    return;
  }
  TDateTime D = 0;
  if (!EssayerDateImport(Texte, AFormat.FConventions, D)) {
    if (!AAutoCorrection) throw ExceptionFormatDate(Texte, AFormat.FConventions);
    FVal = FValDefaut;
    return;
  }
  // Here -1 stands for "no bound". It is kept out of both the comparison and the message, where it
  // would otherwise be written as a date.
  if ((FValMin != -1 && D < FValMin) || (FValMax != -1 && D > FValMax)) {
    if (!AAutoCorrection)
      throw EExceptionImportExportHorsBornes(SEI_ValeurDefaut, FValMin != -1 ? DateEnTexteImport(FValMin, AFormat.FConventions) : String(),
                                             FValMax != -1 ? DateEnTexteImport(FValMax, AFormat.FConventions) : String(), Texte);
    FVal = FValDefaut;
    return;
  }
  FVal = D;
}

String TChampImportDate::StrValeur(const TConventionsImport& AConventions) const { return DateEnTexteImport(FVal, AConventions); }

void TChampImportDate::InitialiserValeur() {
  TChampImport::InitialiserValeur();
  FVal = FValDefaut;
}

// For a date, ValeurEstRenseignee also requires FVal to be above 0, so a zero or negative date
// never replaces the stored one.
Boolean TChampImportDate::LaValeurEstChangee(TDateTime& AOldValue, Boolean ASSIOldVide) {
  return ValeurChangee(ValeurEstRenseignee(), AOldValue, ASSIOldVide, FVal, FValDefaut);
}

// ---- List ------------------------------------------------------------------------------------

void TChampImportListe::SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) {
  // The separator is remembered because StrValeur must write the list with the one it was read
  // with.
  FSeparateur = AFormat.FSeparateurListe;
  // A format other than text yields an empty view, hence no values, and the list is emptied below.
  std::vector<String> Valeurs = DecouperListe(AFormat.FTypeFormat == ieFormatString ? StringView(AVal) : StringView(), FSeparateur);
  String Lignes;
  if (FTailleMax > 0)
    for (String& V : Valeurs)
      if (static_cast<Integer>(V.size()) > FTailleMax) {
        // Auto-correction cuts the value in place. Otherwise a line is collected for each value
        // that is too long, so that one exception reports them all.
        if (AAutoCorrection)
          V.resize(static_cast<size_t>(FTailleMax));
        else
          AjouterAvecSeparateur(Lignes, Format(u"La valeur \"%s\" est trop longue (%d caractères maximum)", {V, FTailleMax}), SautLigne);
      }
  if (!FAvecBlancAutorise) std::erase_if(Valeurs, [](const String& V) { return V.empty(); });
  FVal.Initialiser();
  for (String& V : Valeurs) FVal.Ajouter(std::move(V));
  // Thrown last, once FVal is filled: a caller that catches it finds the whole list, with the
  // values that are too long still uncut.
  if (!Lignes.empty()) throw EExceptionImportStatut(SEI_Modification, AVal, Lignes);
}

// Writes what DecouperListe can read back: a value containing the separator or a quote is enclosed
// in quotes, and its inner quotes are doubled. The values a;b and c become "a;b";c.
String TChampImportListe::StrValeur(const TConventionsImport&) const {
  String Texte;
  for (Integer I = 0; I < FVal.Count(); ++I) {
    const String V = FVal.GetElement(I);
    if (I > 0) Texte += FSeparateur;
    if (V.find(FSeparateur) != String::npos || V.find(u'"') != String::npos) {
      Texte += u'"';
      for (WideChar C : V) Texte += C == u'"' ? String(u"\"\"") : String(1, C);
      Texte += u'"';
    } else {
      Texte += V;
    }
  }
  return Texte;
}

void TChampImportListe::InitialiserValeur() {
  TChampImport::InitialiserValeur();
  FVal.Initialiser();
}

// Trims on reading only; FVal and StrValeur keep the blanks of the source.
String TChampImportListe::GetValeur(Integer APosition) const {
  if (APosition < 0 || APosition >= FVal.Count()) return {};
  return String(Trim(FVal.GetElement(APosition)));
}

// ---- Enumerated ------------------------------------------------------------------------------

Integer TChampImportEnumere::Position(StringView AValeur) const {
  // The comparison goes through MotsEgaux, so case does not matter. If two entries match, the
  // first one wins.
  for (size_t I = 0; I < FListeValeurs.size(); ++I)
    if (MotsEgaux(FListeValeurs[I].FValeur, AValeur)) return static_cast<Integer>(I);
  return -1;
}

void TChampImportEnumere::SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) {
  // The string rules run first, so the list is searched with the trimmed and possibly shortened
  // text, and their exceptions take precedence over the one for a value outside the list.
  TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
  if (Position(FVal) >= 0) return;
  if (!AAutoCorrection) {
    std::vector<String> Valeurs;
    for (const auto& V : FListeValeurs) Valeurs.push_back(V.FValeur);
    throw ExceptionEnumere(Valeurs);
  }
  // The default is not looked up in the list. If it is not there, ValeurEstRenseignee is false and
  // ValeurObjet returns null.
  FVal = FValDefaut;
}

// The returned pointer is borrowed: FListeValeurs holds the object, so the pointer must not be
// deleted or kept beyond its entry. It is null when FVal matches no entry or the entry has no
// object.
TObjetImportExport* TChampImportEnumere::ValeurObjet() const {
  const Integer P = Position(FVal);
  return P < 0 ? nullptr : FListeValeurs[static_cast<size_t>(P)].FObjet.get();
}

// ---- Yes/no and sex --------------------------------------------------------------------------

// The words other than "1" and "0" are translated when the field is built.
namespace {
QV_RESOURCESTRING(SMotOui, u"OUI")
QV_RESOURCESTRING(SMotNon, u"NON")
QV_RESOURCESTRING(SMotO, u"O")
QV_RESOURCESTRING(SMotN, u"N")
QV_RESOURCESTRING(SMotVrai, u"VRAI")
QV_RESOURCESTRING(SMotFaux, u"FAUX")
QV_RESOURCESTRING(SMotV, u"V")
QV_RESOURCESTRING(SMotF, u"F")
QV_RESOURCESTRING(SSexeF, u"F")
QV_RESOURCESTRING(SSexeM, u"M")
QV_RESOURCESTRING(SSexeG, u"G")
QV_RESOURCESTRING(SSexeH, u"H")
QV_RESOURCESTRING(SSexeFeminin, u"Feminin")
QV_RESOURCESTRING(SSexeMasculin, u"Masculin")
QV_RESOURCESTRING(SSexeFemininAccent, u"Féminin")
QV_RESOURCESTRING(SSexeFille, u"Fille")
QV_RESOURCESTRING(SSexeGarcon, u"Garçon")
}  // namespace

TChampImportBoolean::TChampImportBoolean(String ANom, Boolean AObligatoire)
    : TChampImport(std::move(ANom), AObligatoire),
      FListeValeurs{{u"1", true},           {u"0", false},           {Texte(SMotOui), true}, {Texte(SMotNon), false},
                    {Texte(SMotO), true},   {Texte(SMotN), false},   {Texte(SMotVrai), true}, {Texte(SMotFaux), false},
                    {Texte(SMotV), true},   {Texte(SMotF), false}} {}

// The accepted words come from FListeValeurs, so a derived class changes what is accepted by
// changing that list alone. An empty text has no rule of its own: if no word matches it, it is
// handled like any unknown word.
void TChampImportBoolean::SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) {
  if (AFormat.FTypeFormat != ieFormatString) return;
  const StringView Texte = Trim(AVal);
  for (const auto& [Mot, Valeur] : FListeValeurs)
    if (MotsEgaux(Mot, Texte)) {
      FVal = Valeur;
      return;
    }
  if (!AAutoCorrection) {
    std::vector<String> Mots;
    for (const auto& M : FListeValeurs) Mots.push_back(M.first);
    throw ExceptionEnumere(Mots);
  }
  FVal = FValDefaut;
}

String TChampImportBoolean::StrValeur(const TConventionsImport&) const { return FVal ? u"O" : u"N"; }

void TChampImportBoolean::InitialiserValeur() {
  TChampImport::InitialiserValeur();
  FVal = FValDefaut;
}

// ValeurEstRenseignee is always true for this kind, so false counts as a real value: with
// ASSIOldVide off, a stored true can be replaced by an imported false even when false is the
// default.
Boolean TChampImportBoolean::LaValeurEstChangee(Boolean& AOldValue, Boolean ASSIOldVide) {
  return ValeurChangee(ValeurEstRenseignee(), AOldValue, ASSIOldVide, FVal, FValDefaut);
}

// The base constructor has already filled the list with the yes/no words. The assignment replaces
// them all, so "1" or "OUI" is not accepted here unless it is also one of these words.
TChampImportSexe::TChampImportSexe(String ANom, Boolean AObligatoire) : TChampImportBoolean(std::move(ANom), AObligatoire) {
  FListeValeurs = {{Texte(SSexeF), true},       {Texte(SSexeM), false},           {Texte(SSexeG), false},
                   {Texte(SSexeH), false},      {Texte(SSexeFeminin), true},      {Texte(SSexeMasculin), false},
                   {Texte(SSexeFemininAccent), true}, {Texte(SSexeFille), true}, {Texte(SSexeGarcon), false}};
}

String TChampImportSexe::StrValeur(const TConventionsImport&) const { return FVal ? u"F" : u"M"; }

// ---- Telephone -------------------------------------------------------------------------------

void TChampImportTelephone::SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) {
  // With no text to read, only the string rules are applied to the current FVal.
  if (AFormat.FTypeFormat != ieFormatString) {
    AppliquerReglesChaine(AAutoCorrection);
    return;
  }
  // Keeps digits and plus signs wherever they stand: under auto-correction "+33 (0)1" becomes
  // "+3301". A blank is refused as well, so without auto-correction a padded number raises this
  // exception and not the one for blanks.
  const auto Permis = [](WideChar C) { return (C >= u'0' && C <= u'9') || C == u'+'; };
  if (!std::all_of(AVal.begin(), AVal.end(), Permis)) {
    if (!AAutoCorrection) throw ExceptionCaractereIncorrect(AVal);
    String Filtre;
    std::copy_if(AVal.begin(), AVal.end(), std::back_inserter(Filtre), Permis);
    FVal = std::move(Filtre);
  } else {
    FVal = AVal;
  }
  // Calls the rules directly because TChampImportString::SetFrom would copy AVal over the filtered
  // text. They run after filtering, so the lengths count only the characters kept, and a text with
  // nothing left is treated as empty.
  AppliquerReglesChaine(AAutoCorrection);
}

// ---- Multi-part ------------------------------------------------------------------------------

void TChampImportMulti::InitSousChamps(WideChar AMultiSepare, std::vector<String> ALibelles, std::vector<Integer> ATailles) {
  // ATailles fixes the number of sub-fields. ALibelles serves only the messages and may be
  // shorter, in which case a missing label is shown as empty.
  FMultiSepare = AMultiSepare;
  FArrayLibelle = std::move(ALibelles);
  FArrayTaille = std::move(ATailles);
  // Lifts the limit on the whole text, which the string rules would otherwise cut before it is
  // split. The sizes apply to each part instead.
  FLongueurMax = 0;
}

void TChampImportMulti::SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) {
  TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
  std::vector<String> Parties;
  {
    size_t Debut = 0;
    for (;;) {
      const size_t Fin = FVal.find(FMultiSepare, Debut);
      Parties.push_back(FVal.substr(Debut, Fin == String::npos ? String::npos : Fin - Debut));
      if (Fin == String::npos) break;
      Debut = Fin + 1;
    }
  }
  const size_t N = FArrayTaille.size();
  // Starts from N empty values, so nothing survives from the previous record and sub-fields
  // without a part stay empty.
  FValeurs.assign(N, String());
  for (size_t I = 0; I < N && I < Parties.size(); ++I) {
    if (I + 1 < N) {
      FValeurs[I] = Parties[I];
      continue;
    }
    // The last sub-field takes all the remaining parts, joined again with the separator. With two
    // sub-fields and '/', "a/b/c" gives "a" and "b/c".
    String Reste;
    for (size_t K = I; K < Parties.size(); ++K) {
      if (!Reste.empty()) Reste += FMultiSepare;
      Reste += Parties[K];
    }
    FValeurs[I] = std::move(Reste);
  }
  String Lignes;
  for (size_t I = 0; I < N; ++I) {
    const Integer Taille = FArrayTaille[I];
    if (static_cast<Integer>(FValeurs[I].size()) <= Taille) continue;
    // Auto-correction cuts the part to its size. Otherwise the part is emptied and a line is
    // collected, so the sub-fields that fit stay usable after the exception. FVal keeps the whole
    // text in both cases.
    if (AAutoCorrection) {
      FValeurs[I].resize(static_cast<size_t>(Taille));
    } else {
      FValeurs[I].clear();
      const String Libelle = I < FArrayLibelle.size() ? FArrayLibelle[I] : String();
      Lignes += Format(u"Le champ %s est trop long (%d caractères maximum)", {Libelle, Taille}) + SautLigne;
    }
  }
  // Auto-correction collects no lines, so it always leaves here. The rest builds one message: the
  // errors first, then a reminder of each sub-field and its size.
  if (Lignes.empty()) return;
  String Message = Lignes + u"Infos : Ce champ est un champ composé des sous-champs séparés par \"" + FMultiSepare + u"\"" + SautLigne;
  for (size_t I = 0; I < N; ++I) {
    if (I > 0) Message += SautLigne;
    const String Libelle = I < FArrayLibelle.size() ? FArrayLibelle[I] : String();
    Message += Format(u"Sous-champ %s (%d caractères maximum)", {Libelle, FArrayTaille[I]});
  }
  throw EExceptionImportExportChampsMultiples(SEI_Modification, FVal, Message);
}

String TChampImportMulti::GetValeurSousChamp(Integer APosition) const {
  if (APosition < 0 || APosition >= static_cast<Integer>(FValeurs.size())) return {};
  return FValeurs[static_cast<size_t>(APosition)];
}

// ---- Family ----------------------------------------------------------------------------------

void TChampImportFamille::InitialiserImport(TCorrespondanceImport& ACorresp) {
  // The creation counters restart with each import.
  FNbCreationFamille = 0;
  FNbCreationSousFamille = 0;
  std::vector<String> Colonnes;
  // Columns are matched by the name of their associated field, and their names are copied out
  // first because the loop at the end changes those associations.
  for (Integer I = 0; I < ACorresp.NbChampsSources(); ++I) {
    const TChampImport* Champ = ACorresp.GetAssocie(I);
    if (Champ != nullptr && Champ->Nom() == FNom) Colonnes.push_back(ACorresp.GetChampSource(I));
  }
  DeleteTousLesSousChamps();
  // With a single column the field acts as a plain list and holds the values itself; sub-fields
  // are needed only from two columns up.
  if (Colonnes.size() <= 1) return;
  for (const String& Colonne : Colonnes) {
    // Each list bears its column's name, which CreerEtAssocierFamilles later passes on through
    // FNomSousChamp. Associating the column with the list sends its values there instead of to
    // this field.
    auto* Liste = new TChampImportListe(Colonne, false);
    AddSousChamp(Liste);
    ACorresp.Associer(Colonne, Liste);
  }
}

void TChampImportFamille::CreerEtAssocierFamilles(Cardinal ARessource) {
  // AssocierFamille receives only the value and the record, so FNomSousChamp tells it which column
  // the value came from. It must be set before each series of calls.
  FNomSousChamp = FNom;
  if (!EstComposite()) {
    for (Integer I = 0; I < NbValeurs(); ++I) AssocierFamille(GetValeur(I), ARessource);
    return;
  }
  for (TChampImportExport* S : FSousChamps) {
    auto* Liste = dynamic_cast<TChampImportListe*>(S);
    if (Liste == nullptr || Liste->NbValeurs() == 0) continue;
    FNomSousChamp = Liste->Nom();
    // GetValeur returns a temporary String, so the view given to AssocierFamille is valid only
    // during the call; an implementation that keeps the text must copy it. Blank values are passed
    // too when the list allows them.
    for (Integer I = 0; I < Liste->NbValeurs(); ++I) AssocierFamille(Liste->GetValeur(I), ARessource);
  }
}

void TChampImportFamille::DecomposerFamille(StringView AValeur, String& AFamille, String& ASousFamille) {
  // Both outputs are cleared before AValeur is read, so AValeur must not be a view of either of
  // them.
  AFamille.clear();
  ASousFamille.clear();
  if (AValeur.empty()) return;
  const StringView T = Trim(AValeur);
  const size_t Fin = T.find(u'>');
  // "<Roman> Policier" gives the family "Roman" and the sub-family "Policier"; "<Roman>" gives an
  // empty sub-family. Without a closing '>', the whole text, '<' included, becomes the sub-family.
  if (!T.empty() && T[0] == u'<' && Fin != StringView::npos) {
    // The first character is '<', so Fin is at least 1 and Fin - 1 cannot wrap around; "<>" simply
    // gives an empty family.
    AFamille = String(Trim(T.substr(1, Fin - 1)));
    ASousFamille = String(Trim(T.substr(Fin + 1)).substr(0, 255));
    return;
  }
  ASousFamille = String(T);
}

}  // namespace qv
