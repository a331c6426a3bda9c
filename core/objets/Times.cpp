/*
 * Converts and formats times and durations held as minutes, hundredths of an hour, seconds or
 * date-times, and reads typed times back into numbers. Signed amounts are mostly handled as a
 * widened absolute value, with the sign put back at the end, so negative values round like
 * positive ones. Separators and unit letters come from one settings record shared by the whole
 * program, which both the writing and the reading functions consult at the time of the call.
 * Results that do not fit an Integer raise an error or, for differences of date-times, are
 * bounded.
 */
#include "core/objets/Times.h"

#include <cmath>
#include <limits>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SEntierInvalide, u"'%s' n'est pas une valeur entière valide")

namespace {

// Pads with one zero on the left. A value of three digits or more comes out whole, so callers
// reduce it below 100 first.
String DeuxChiffres(Int64 AValeur) {
  String R = IntToStr(AValeur);
  if (R.size() < 2) R.insert(R.begin(), u'0');
  return R;
}

// A decimal integer: optional blanks, an optional sign, digits; nothing else.
Integer EntierDuTexte(StringView ATexte) {
  Int64 V = 0;
  if (!EssayerEntierDecimal(ATexte, V, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()))
    throw EConvertError(Texte(SEntierInvalide, {ATexte}));
  return static_cast<Integer>(V);
}

Integer VersInteger(Int64 AValeur) {
  if (AValeur > std::numeric_limits<Integer>::max() || AValeur < std::numeric_limits<Integer>::min())
    LeverErreurEtendue();
  return static_cast<Integer>(AValeur);
}

// The common reading of StringToMinute and StringToCentihour: the sign, then a whole part and
// a fraction around the separator.
Integer LireAvecSeparateur(StringView AChaine, StringView ASeparateurs, Int64 AUnite) {
  // The sign is taken off first and applied to the total, so "-1h30" gives -(60 + 30) = -90 and
  // not -60 + 30. Anything before the minus is dropped with it.
  bool Negatif = false;
  if (const size_t Moins = AChaine.find(u'-'); Moins != StringView::npos) {
    Negatif = true;
    AChaine = AChaine.substr(Moins + 1);
  }
  // Separators are tried in the order given, not in the order they occur in the text: the first
  // one found anywhere decides the split.
  size_t Position = StringView::npos;
  for (WideChar S : ASeparateurs) {
    Position = AChaine.find(S);
    if (Position != StringView::npos) break;
  }
  Int64 R;
  // Without a separator, or with nothing before it, the number is already in the small unit: with
  // AUnite 60, "90" gives 90 and "h30" gives 30, while "1h30" gives 1 * 60 + 30 = 90. The product
  // is made in Int64 so that VersInteger can detect an overflow.
  if (Position == StringView::npos) R = EntierDuTexte(AChaine);
  else if (Position == 0) R = EntierDuTexte(AChaine.substr(1));
  else R = Int64(EntierDuTexte(AChaine.substr(0, Position))) * AUnite + EntierDuTexte(AChaine.substr(Position + 1));
  return VersInteger(Negatif ? -R : R);
}

bool Blanc(WideChar C) { return C == u' '; }
bool Chiffre(WideChar C) { return C >= u'0' && C <= u'9'; }

}  // namespace

TCustomTime::TReglages& TCustomTime::Reglages() {
  // Built on the first call, so the decimal separator is the one in force then; a later change of
  // FormatSettings is not followed. The reference is writable, and a change made through it
  // affects all later texts and readings.
  static TReglages L{u'h', FormatSettings().DecimalSeparator, u"mn", u"s"};
  return L;
}

WideChar TCustomTime::SeparateurHeureEtranger() { return Reglages().FLettreHeure == u'h' ? u'.' : u'h'; }

Integer TCustomTime::MinuteToCentihour(Integer AMinutes) {
  const Int64 A = std::llabs(AMinutes);
  // Adding half the divisor rounds to the nearest hundredth: 50 minutes give (5000 + 30) / 60 =
  // 83. The largest remainder, 59, gives 98, so there is no carry into the hours.
  const Int64 R = A / 60 * 100 + (A % 60 * 100 + 30) / 60;
  return VersInteger(AMinutes < 0 ? -R : R);
}

Integer TCustomTime::CentihourToMinute(Integer ACentihours) {
  const Int64 A = std::llabs(ACentihours);
  // Same rounding the other way: 83 hundredths give (4980 + 50) / 100 = 50 minutes, and 99 give
  // 59, so the minutes part stays below 60.
  const Int64 R = A / 100 * 60 + (A % 100 * 60 + 50) / 100;
  return VersInteger(ACentihours < 0 ? -R : R);
}

// Goes through hundredths, so the result is rounded to two decimals: 50 minutes give 0.83.
Double TCustomTime::MinuteToHour(Integer AMinutes) { return MinuteToCentihour(AMinutes) / 100.0; }

TDateTime TCustomTime::EncoderHeures(Word AHeures, Word AMinutes) {
  if (AHeures > 23) return 1.0;
  return EncodeTime(AHeures, AMinutes, 0, 0);
}

Integer TCustomTime::DateTimeEnMinutes(TDateTime ADateTime) {
  Word H, M, S, Ms;
  DecodeTime(ADateTime, H, M, S, Ms);
  return H * 60 + M;
}

TDateTime TCustomTime::MinutesEnDateTime(Integer AMinutes) {
  // 1440 minutes make hour 24, which EncoderHeures turns into 1.0, the end of the day.
  return EncoderHeures(static_cast<Word>(AMinutes / 60), static_cast<Word>(AMinutes % 60));
}

namespace {
// The whole days and the milliseconds of the time of day of |D1 - D2|; days beyond the
// largest useful count are clamped to it.
void Ecart(TDateTime D1, TDateTime D2, Int64& AJours, Int64& AMillisecondes) {
  const double E = std::fabs(D1 - D2);
  // NaN must stop here: it would pass the comparison with 1e9 below and reach integer conversions
  // that have no defined result for it.
  if (std::isnan(E)) LeverErreurEtendue();
  const double J = std::trunc(E);
  AJours = J > 1e9 ? Int64(1e9) : static_cast<Int64>(J);
  // An infinite difference is clamped as well; its fraction would be infinity minus infinity,
  // hence the fixed 0.
  AMillisecondes = J > 1e9 ? 0 : std::llround((E - J) * MSecsPerDay);
}
}  // namespace

Integer TCustomTime::DifferenceDateTime(TDateTime D1, TDateTime D2) {
  Int64 Jours, Ms;
  Ecart(D1, D2, Jours, Ms);
  // Days count modulo 65,536.
  return static_cast<Integer>(Jours % 65536 * MinsPerDay + Ms / 60000);
}

Integer TCustomTime::DifferenceDateTimeMS(TDateTime D1, TDateTime D2) {
  Int64 Jours, Ms;
  Ecart(D1, D2, Jours, Ms);
  // A day has 8,640,000 hundredths of a second, so the Integer limit is passed during the 249th
  // day. The clamp in Ecart keeps this product well inside Int64.
  const Int64 R = Jours * 8640000 + Ms / 10;
  return R > std::numeric_limits<Integer>::max() ? std::numeric_limits<Integer>::max() : static_cast<Integer>(R);
}

String TCustomTime::MinuteToString(Integer AMinutes) {
  const Int64 A = std::llabs(AMinutes);
  String R = AMinutes < 0 ? u"-" : u"";
  // The sign is written from the whole value, since the hours alone may be zero: -30 gives
  // "-0h30".
  return R + IntToStr(A / 60) + Reglages().FLettreHeure + DeuxChiffres(A % 60);
}

String TCustomTime::CentihourToString(Integer ACentihours, bool AMinimiser) {
  const Int64 A = std::llabs(ACentihours);
  String R = (ACentihours < 0 ? u"-" : u"") + IntToStr(A / 100);
  const Int64 Centiemes = A % 100;
  if (AMinimiser && Centiemes == 0) return R;
  String Partie = DeuxChiffres(Centiemes);
  // Only a final zero may go: with a comma as separator, 850 gives "8,5" but 805 stays "8,05". A
  // value of whole hours has already returned without separator.
  if (AMinimiser && Partie[1] == u'0') Partie.pop_back();
  return R + Reglages().FSeparateurCentiemes + Partie;
}

String TCustomTime::HeureEnChaine(Integer AHeureCentieme, bool AEnCentiemes, bool AFormat, StringView ACarSepar) {
  // Stays empty when AFormat is false, so the digits are joined: 850 gives "850" in hundredths and
  // "830" in minutes. ACarSepar has no effect on the hundredths form.
  String Separateur;
  if (AFormat) {
    if (AEnCentiemes) Separateur = Reglages().FSeparateurCentiemes;
    else if (!ACarSepar.empty()) Separateur = ACarSepar;
    else Separateur = Reglages().FLettreHeure;
  }
  const Int64 A = std::llabs(AHeureCentieme);
  const Int64 Centiemes = A % 100;
  String R = (AHeureCentieme < 0 ? u"-" : u"") + IntToStr(A / 100) + Separateur;
  return R + DeuxChiffres(AEnCentiemes ? Centiemes : (Centiemes * 60 + 50) / 100);
}

String TCustomTime::DureeEnChaineSelonFormat(Integer ADuree, bool ADureeEnCentieme, bool AFormatCentieme) {
  // Minutes pass through hundredths even when minutes are wanted back; both roundings are to the
  // nearest, so the original minute is found again (50, 83, 50).
  return HeureEnChaine(ADureeEnCentieme ? ADuree : MinuteToCentihour(ADuree), AFormatCentieme, true);
}

void TCustomTime::TempsEnChaine(Int64 ASecondes, StringView ARemplissage, bool AEnCentiemes, bool AAvecMn,
                                String& AChaine, StringView ACaracHeure, bool AAvecSepMilliers) {
  const String CaracHeure = ACaracHeure.empty() ? String(1, Reglages().FLettreHeure) : String(ACaracHeure);
  // Negated as unsigned because the smallest Int64 has no positive counterpart.
  const uint64_t A = ASecondes < 0 ? 0 - static_cast<uint64_t>(ASecondes) : static_cast<uint64_t>(ASecondes);
  // Rounded to the minute before the hours are split off, so that 3599 seconds become 60 minutes
  // and then 1 hour 00. Exactly 30 seconds round down.
  const uint64_t Minutes = A / 60 + (A % 60 > 30 ? 1 : 0);
  // The hundredths are truncated here: 40 minutes give 400 / 6 = 66.
  const String Partie = DeuxChiffres(static_cast<Int64>(AEnCentiemes ? Minutes % 60 * 10 / 6 : Minutes % 60));
  const uint64_t Heures = Minutes / 60;

  String TexteHeures;
  uint64_t Tete = Heures;  // the leading group when grouped
  if (AAvecSepMilliers) {
    uint64_t V = Heures;
    while (V >= 1000) {
      const String Groupe = IntToStr(static_cast<Int64>(V % 1000));
      // Groups are taken from the right and padded to three digits: 1005 hours give " 005", then
      // "1 005".
      TexteHeures = u' ' + String(3 - Groupe.size(), u'0') + Groupe + TexteHeures;
      V /= 1000;
    }
    Tete = V;
    TexteHeures = IntToStr(static_cast<Int64>(V)) + TexteHeures;
  } else {
    TexteHeures = IntToStr(static_cast<Int64>(Heures));
  }

  String R;
  if (AEnCentiemes) R = TexteHeures + Reglages().FSeparateurCentiemes + Partie;
  else if (AAvecMn) R = TexteHeures + CaracHeure + Partie + Reglages().FAbreviationMinute + u"00" + Reglages().FLettreSeconde;
  else R = TexteHeures + CaracHeure + Partie;
  // The filling goes in before the sign, so -30600 seconds with "0" give "-08h30". With grouping,
  // the leading group alone decides: 1 005 hours are filled too.
  if (Tete < 10) R.insert(0, ARemplissage);
  if (ASecondes < 0) R.insert(R.begin(), u'-');
  AChaine = std::move(R);
}

String TCustomTime::DureePlaceEnChaine(bool AEnHeure, Integer APlacesHeure, Integer ANbPlaces) {
  // The value divides below, so zero has to be refused before either branch.
  if (APlacesHeure <= 0) LeverErreurEtendue();
  if (AEnHeure) {
    const Int64 ParPlace = 36 / APlacesHeure;
    const Int64 Produit = Int64(ANbPlaces) * ParPlace;
    const Int64 Secondes = std::llabs(Produit) > std::numeric_limits<Integer>::max() ? (ANbPlaces / 10) * ParPlace
                                                                                     : Produit / 10;
    String R;
    TempsEnChaine(Secondes, u"0", false, false, R);
    return R;
  }
  const Int64 A = std::llabs(ANbPlaces);
  // ANbPlaces counts thousandths of a place: with 4 places an hour, 6000 is 1 hour (4000) and a
  // remainder of 2000, and 2000 / 40 = 50 hundredths.
  const Int64 ParHeure = Int64(APlacesHeure) * 1000;
  const Int64 Diviseur = Int64(APlacesHeure) * 10;
  Int64 Heures = A / ParHeure;
  const Int64 Reste = A % ParHeure;
  Int64 Centiemes = Reste / Diviseur;
  if (Reste % Diviseur * 2 > Diviseur) ++Centiemes;
  // Rounding up can complete the hour: a remainder of 3990 out of 4000 gives 99, then 100, which
  // must become one more hour and 00.
  if (Centiemes >= 100) {
    ++Heures;
    Centiemes -= 100;
  }
  return (ANbPlaces < 0 ? u"-" : u"") + IntToStr(Heures) + Reglages().FSeparateurCentiemes + DeuxChiffres(Centiemes);
}

String TCustomTime::FormaterNombreSelonMasque(StringView AMasque, uint64_t AValeur) {
  String R;
  const long PremiereEtoile = static_cast<long>(AMasque.find(u'*'));  // -1 when none
  long I = static_cast<long>(AMasque.size()) - 1;
  auto Chiffre = [&] {
    R.insert(R.begin(), static_cast<char16_t>(u'0' + AValeur % 10));
    AValeur /= 10;
  };
  // The loop outlasts the mask while digits remain, acting as if a "*" stood before it, so no
  // digit is lost: 123 with mask "00" gives "123".
  while (I >= 0 || AValeur != 0) {
    const WideChar C = I >= 0 ? AMasque[static_cast<size_t>(I)] : u'*';
    switch (C) {
      case u'0':
        Chiffre();
        --I;
        break;
      case u'#':
        if (AValeur == 0) R.insert(R.begin(), u' ');
        else Chiffre();
        --I;
        break;
      case u'*':
        if (AValeur != 0) Chiffre();
        // While digits remain the index stays on the star, one digit a pass. Once they run out it
        // jumps to the left of the first star, skipping any other star and the text between.
        if (AValeur == 0) I = PremiereEtoile - 1 < I ? PremiereEtoile - 1 : I - 1;
        break;
      case u']':
        // Read from the right, "]" is where a section begins. With mask "[0:]00", 123 enters it
        // and gives "1:23", while 5 is used up by then and gives "05".
        if (AValeur != 0) {
          --I;
        } else {
          // Skip the whole section, up to its matching "[" (sections nest).
          int Profondeur = 0;
          for (; I >= 0; --I) {
            if (AMasque[static_cast<size_t>(I)] == u']') ++Profondeur;
            else if (AMasque[static_cast<size_t>(I)] == u'[' && --Profondeur == 0) break;
          }
          --I;
        }
        break;
      case u'[':
        --I;
        break;
      default:
        R.insert(R.begin(), C);
        --I;
        break;
    }
  }
  return R;
}

String TCustomTime::FormaterHeure(Int64 ASecondes, TypeFormatHeure AFormat, StringView ASeparateur,
                                  StringView AStrFormatH, StringView AStrFormatM, StringView AStrFormatS) {
  const uint64_t A = ASecondes < 0 ? 0 - static_cast<uint64_t>(ASecondes) : static_cast<uint64_t>(ASecondes);
  const StringView MasqueH = AStrFormatH.empty() ? u"0" : AStrFormatH;
  const StringView MasqueM = AStrFormatM.empty() ? u"00" : AStrFormatM;
  const StringView MasqueS = AStrFormatS.empty() ? u"00" : AStrFormatS;
  const uint64_t Heures = A / 3600, Minutes = A % 3600 / 60, Secondes = A % 60;
  String R = ASecondes < 0 ? u"-" : u"";
  R += FormaterNombreSelonMasque(MasqueH, Heures);
  switch (AFormat) {
    case FH_HeuresMinutesSecondes:
      R += String(ASeparateur) + FormaterNombreSelonMasque(MasqueM, Minutes) + String(ASeparateur) +
           FormaterNombreSelonMasque(MasqueS, Secondes);
      break;
    case FH_HeuresMinutes:
      R += String(ASeparateur) + FormaterNombreSelonMasque(MasqueM, Minutes);
      break;
    case FH_CentiemesHeures:
      R += (ASeparateur.empty() ? String(u",") : String(ASeparateur)) +
           FormaterNombreSelonMasque(MasqueM, (Minutes * 60 + Secondes) * 100 / 3600);
      break;
  }
  return R;
}

Integer TCustomTime::StringToMinute(StringView AChaine) {
  const WideChar Separateurs[] = {Reglages().FLettreHeure, SeparateurHeureEtranger()};
  return LireAvecSeparateur(AChaine, StringView(Separateurs, 2), 60);
}

Integer TCustomTime::StringToCentihour(StringView AChaine) {
  return LireAvecSeparateur(AChaine, StringView(&Reglages().FSeparateurCentiemes, 1), 100);
}

bool TCustomTime::ValideTime(String& AChaine, WideChar AAbreviationHeure) {
  if (AChaine.size() != 5) return false;
  String& S = AChaine;  // places 1 to 5 are S[0] to S[4]
  // The letter is compared without regard to case, and the one typed is left in the field.
  if (MajusculesFr(StringView(&S[2], 1)) != MajusculesFr(StringView(&AAbreviationHeure, 1))) return false;
  if (Blanc(S[0]) && Blanc(S[1]) && Blanc(S[3]) && Blanc(S[4])) return false;
  // A lone hour digit typed on the left moves to the units place: "8 h3 " becomes " 8h3 ", then "
  // 8h30" once the last blank is filled. The field is edited as the checks go, so it may be
  // changed even when the answer is false.
  if (Chiffre(S[0]) && Blanc(S[1])) {
    S[1] = S[0];
    S[0] = u' ';
  } else if (!(S[0] == u'0' || S[0] == u'1' || S[0] == u'2' || Blanc(S[0])) && S[1] != u'0') {
    return false;
  }
  // Must follow the shift above, otherwise "8 h30" would be completed to 80 hours instead of 8.
  if (Blanc(S[1])) S[1] = u'0';
  else if (!Chiffre(S[1]) || (S[0] == u'2' && S[1] > u'3')) return false;
  if (Blanc(S[3])) S[3] = u'0';
  else if (S[3] < u'0' || S[3] > u'5') return false;
  if (Blanc(S[4])) {
    S[4] = u'0';
    return true;
  }
  return Chiffre(S[4]);
}

bool TCustomTime::ValideTime(String& AChaine) { return ValideTime(AChaine, Reglages().FLettreHeure); }

bool TCustomTime::EmptyTime(String& AChaine) {
  // Characters past the end of a shorter field count as blanks.
  auto Place = [&](size_t I) { return I < AChaine.size() ? AChaine[I] : u' '; };
  // The third character is not looked at, so a field holding just the hour letter counts as empty.
  if (!(Blanc(Place(0)) && Blanc(Place(1)) && Blanc(Place(3)) && Blanc(Place(4)))) return false;
  AChaine.clear();
  return true;
}

TDateTime TUtilitaireDate::DateTimeExecution(TDateTime AHeure) { return std::isinf(AHeure) ? Now() : AHeure; }

}  // namespace qv
