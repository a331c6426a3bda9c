#include "core/objets/Calendrier.h"

#include <cmath>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SDateIncorrecte, u"Date incorrecte")
QV_RESOURCESTRING(SEntierIncorrect, u"'%s' n'est pas une valeur entière correcte")

namespace {

// French locale names, 1-based through the index minus one.
constexpr const char16_t* GMoisLongs[12] = {u"janvier", u"février", u"mars",      u"avril",   u"mai",      u"juin",
                                            u"juillet", u"août",    u"septembre", u"octobre", u"novembre", u"décembre"};
constexpr const char16_t* GMoisCourts[12] = {u"janv.", u"févr.", u"mars",  u"avr.", u"mai",  u"juin",
                                             u"juil.", u"août",  u"sept.", u"oct.", u"nov.", u"déc."};
constexpr const char16_t* GJoursLongs[7] = {u"dimanche", u"lundi",    u"mardi", u"mercredi",
                                            u"jeudi",    u"vendredi", u"samedi"};
constexpr const char16_t* GJoursCourts[7] = {u"dim.", u"lun.", u"mar.", u"mer.", u"jeu.", u"ven.", u"sam."};

constexpr Integer CLundi = 2;

// --- Day numbers ----------------------------------------------------------------------------
// A day is the integer part of a TDateTime: days since 1899-12-30, years 1 to 9999; the
// calendar conversions are DateHeure's.

struct TDateCivile {
  Integer FAnnee, FMois, FJour;
};

// The day of a date-time; a value outside years 1..9999 (or NaN) is refused.
Int64 Jour(TDateTime ADate) {
  if (!(ADate > PremierJourDateTime - 1 && ADate < DernierJourDateTime + 1)) throw EConvertError(Texte(SDateIncorrecte));
  return static_cast<Int64>(std::trunc(ADate));
}

TDateCivile Decoder(Int64 AJour) {
  if (AJour < PremierJourDateTime || AJour > DernierJourDateTime) throw EConvertError(Texte(SDateIncorrecte));
  Word LAnnee, LMois, LJour;
  DecodeDate(static_cast<TDateTime>(AJour), LAnnee, LMois, LJour);
  return {LAnnee, LMois, LJour};
}

TDateCivile Decoder(TDateTime ADate) { return Decoder(Jour(ADate)); }

// The year and month of the month of rank ARang (1 for the first date's own month), counted on
// from the first date's month into the next year; the day stays the first date's.
TDateCivile MoisDeRang(TDateTime APremiereDate, Integer ARang) {
  TDateCivile D = Decoder(APremiereDate);
  D.FMois += ARang - 1;
  if (D.FMois > 12) {
    D.FMois -= 12;
    ++D.FAnnee;
  }
  return D;
}

bool EstBissextile(Integer AAnnee) { return AAnnee % 4 == 0 && (AAnnee % 100 != 0 || AAnnee % 400 == 0); }

Integer JoursDuMois(Integer AAnnee, Integer AMois) {
  static constexpr Integer LJours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (AMois < 1 || AMois > 12) LeverErreurEtendue();
  return (AMois == 2 && EstBissextile(AAnnee)) ? 29 : LJours[AMois - 1];
}

// The day of a valid civil date; EConvertError when it does not exist. The fields are checked
// before they narrow to the Word ones of EncodeDate.
Int64 Encoder(Integer AAnnee, Integer AMois, Integer AJour) {
  TDateTime LDate;
  if (AAnnee < 1 || AAnnee > 9999 || AMois < 1 || AMois > 12 || AJour < 1 || AJour > 31 ||
      !TryEncodeDate(static_cast<Word>(AAnnee), static_cast<Word>(AMois), static_cast<Word>(AJour), LDate))
    throw EConvertError(Texte(SDateIncorrecte));
  return static_cast<Int64>(LDate);
}

// 1 = Sunday .. 7 = Saturday; day 0 (1899-12-30) was a Saturday.
Integer JourDeLaSemaine(Int64 AJour) {
  Int64 R = (AJour + 6) % 7;
  if (R < 0) R += 7;
  return static_cast<Integer>(R) + 1;
}

// ISO 8601: weeks start on Monday and week 1 holds the year's first Thursday.
Integer SemaineIso(Int64 AJour) {
  const Integer LJourIso = (JourDeLaSemaine(AJour) + 5) % 7 + 1;  // Monday 1 .. Sunday 7
  const Int64 LJeudi = AJour - LJourIso + 4;
  const Int64 LJourAnnee = LJeudi - Encoder(Decoder(LJeudi).FAnnee, 1, 1);
  return static_cast<Integer>(LJourAnnee / 7 + 1);
}

String Deux(Integer AValeur) {
  String S;
  S += static_cast<char16_t>(u'0' + AValeur / 10);
  S += static_cast<char16_t>(u'0' + AValeur % 10);
  return S;
}

// The short date text of the default settings: dd/mm/yyyy.
String DateCourte(Int64 AJour) {
  const TDateCivile D = Decoder(AJour);
  const char16_t LSeparateur = FormatSettings().DateSeparator;
  return Deux(D.FJour) + LSeparateur + Deux(D.FMois) + LSeparateur + Format(u"%.4d", {D.FAnnee});
}

// A number of 1 to AMaxChiffres digits at APosition; false when there is none.
bool LireNombre(StringView S, size_t& APosition, size_t AMaxChiffres, Integer& ANombre) {
  const size_t LDebut = APosition;
  ANombre = 0;
  while (APosition < S.size() && S[APosition] >= u'0' && S[APosition] <= u'9' && APosition - LDebut < AMaxChiffres)
    ANombre = ANombre * 10 + (S[APosition++] - u'0');
  return APosition > LDebut;
}

// Reads day, month and year (written in full) between the date separator, with optional
// spaces around; false when the text is not such a date or the date does not exist.
bool LireDateCourte(StringView S, Int64& AJour) {
  const char16_t LSeparateur = FormatSettings().DateSeparator;
  size_t P = 0;
  while (P < S.size() && S[P] == u' ') ++P;
  Integer J, M, A;
  if (!LireNombre(S, P, 2, J) || P >= S.size() || S[P++] != LSeparateur) return false;
  if (!LireNombre(S, P, 2, M) || P >= S.size() || S[P++] != LSeparateur) return false;
  const size_t LDebutAnnee = P;
  if (!LireNombre(S, P, 4, A) || P - LDebutAnnee < 3) return false;
  while (P < S.size() && S[P] == u' ') ++P;
  if (P != S.size()) return false;
  try {
    AJour = Encoder(A, M, J);
  } catch (const EConvertError&) {
    return false;
  }
  return true;
}

// The integer in a text, as the run-time's conversion reads it: leading spaces, an optional
// sign, decimal digits.
Integer LireEntier(StringView S) {
  Int64 N = 0;
  if (!EssayerEntierDecimal(S, N, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()))
    throw EConvertError(Texte(SEntierIncorrect, {S}));
  return static_cast<Integer>(N);
}

String PremiereLettreMajuscule(String S) {
  if (!S.empty() && S[0] >= u'a' && S[0] <= u'z') S[0] = static_cast<char16_t>(S[0] - u'a' + u'A');
  return S;
}

// Whole days from the first date to the date.
Int64 JoursDepuis(TDateTime ADate, TDateTime APremiereDate) { return Jour(ADate) - Jour(APremiereDate); }

}  // namespace

TypeNombreJours TMethodesCalendrier::NombreJours(Word AAnnee, Integer AMois) {
  return static_cast<TypeNombreJours>(JoursDuMois(AAnnee, AMois));
}

Integer TMethodesCalendrier::NumeroSemaine(TDateTime ADate, TDateTime APremiereDate, Boolean ACalendaire) {
  if (ACalendaire) return SemaineIso(Jour(ADate));
  const Int64 D = JoursDepuis(ADate, APremiereDate);
  return static_cast<Integer>(D % 7 >= 0 ? D / 7 + 1 : D / 7);
}

void TMethodesCalendrier::DateEnSemaineEtJour(TDateTime ADate, TDateTime APremiereDate, Integer& ASemaine,
                                              Integer& AJour) {
  const Int64 D = JoursDepuis(ADate, APremiereDate);
  if (D % 7 < 0) {
    ASemaine = static_cast<Integer>(D / 7);
    AJour = static_cast<Integer>(D % 7 + 7);
  } else {
    ASemaine = static_cast<Integer>(D / 7 + 1);
    AJour = static_cast<Integer>(D % 7);
  }
}

TDateTime TMethodesCalendrier::Date(Integer ANumeroSemaine, Integer AJourSemaine, TDateTime APremiereDate) {
  const Integer W = JourDeLaSemaine(Jour(APremiereDate));
  Int64 LDecalage = 7 * (static_cast<Int64>(ANumeroSemaine) - 1) + (AJourSemaine - W);
  if (AJourSemaine < W) LDecalage += 7;
  return APremiereDate + static_cast<double>(LDecalage);
}

TDateTime TMethodesCalendrier::ChaineEnDate(StringView AChaine) {
  Int64 LJour;
  return LireDateCourte(AChaine, LJour) ? static_cast<TDateTime>(LJour) : -1;
}

TDateTime TMethodesCalendrier::LundiLePlusProche(TDateTime ADate) {
  return PremierJourSemaineLePlusProche(CLundi, ADate);
}

TDateTime TMethodesCalendrier::PremierJourSemaineLePlusProche(Integer APremierJourSemaine, TDateTime ADate) {
  const Int64 J = Jour(ADate);
  return static_cast<TDateTime>(J + (APremierJourSemaine + 10 - JourDeLaSemaine(J)) % 7 - 3);
}

TDateTime TMethodesCalendrier::DernierJourSemaineLePlusProche(Integer APremierJourSemaine, TDateTime ADate) {
  const Int64 J = Jour(ADate);
  return static_cast<TDateTime>(J + (APremierJourSemaine + 9 - JourDeLaSemaine(J)) % 7 - 3);
}

TDateTime TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(TDateTime ADate) {
  const TDateCivile D = Decoder(ADate);
  Int64 LJour = Encoder(D.FMois >= 8 ? D.FAnnee : D.FAnnee - 1, 9, 1);
  Integer LPas = 0;
  while (JourDeLaSemaine(LJour) != CLundi) {
    --LJour;
    ++LPas;
  }
  // 1 September fell on a Thursday to a Sunday: the year starts the Monday after it.
  if (LPas >= 3) LJour += 7;
  return static_cast<TDateTime>(LJour);
}

String TMethodesCalendrier::StrAnneeScolaire(TDateTime ADate) {
  const Integer LAnnee = Decoder(ADate).FAnnee;
  return Format(u"%d-%d", {LAnnee, LAnnee + 1});
}

String TMethodesCalendrier::NumeroSemaineEnChaine(Integer ANumeroSemaine, TDateTime APremiereDate,
                                                  Boolean ACalendaire) {
  if (ACalendaire)
    return Format(u"%d", {SemaineIso(Jour(APremiereDate) + 7 * (static_cast<Int64>(ANumeroSemaine) - 1))});
  return Format(u"%d", {ANumeroSemaine});
}

TypeNombreMois TMethodesCalendrier::NumeroDuMoisDeRang(TDateTime APremiereDate, Integer ARangMois) {
  return static_cast<TypeNombreMois>(MoisDeRang(APremiereDate, ARangMois).FMois);
}

TDateTime TMethodesCalendrier::PremierJourDuMois(TDateTime APremiereDate, Integer ARangMois, Boolean AChercherLundi) {
  const TDateCivile M = MoisDeRang(APremiereDate, ARangMois);
  Int64 LJour = Encoder(M.FAnnee, M.FMois, 1);
  if (AChercherLundi)
    while (JourDeLaSemaine(LJour) != CLundi) --LJour;
  return static_cast<TDateTime>(LJour);
}

String TMethodesCalendrier::PlusXSemainesEnChaine(TDateTime ADate, Integer ANombreSemaines) {
  return DateCourte(Jour(ADate) + 7 * static_cast<Int64>(ANombreSemaines));
}

void TMethodesCalendrier::ConvertirLeMoisEnFrancais(String& AChaineDate, Boolean AvecMoisLong,
                                                    Boolean APremiereLettreMajuscule) {
  // Without a space, the month is read from the start of the text.
  const size_t LEspace = AChaineDate.find(u' ');
  const size_t LPosition = LEspace == String::npos ? 0 : LEspace + 1;
  const StringView LNumero = StringView(AChaineDate).substr(std::min(LPosition, AChaineDate.size()), 2);
  const String LNom = StrNumeroMoisEnFrancais(LireEntier(LNumero), AvecMoisLong, APremiereLettreMajuscule);
  AChaineDate.replace(LPosition, LNumero.size(), LNom);
}

String TMethodesCalendrier::StrNumeroMoisEnFrancais(Integer ANumeroDuMois, Boolean AvecMoisLong,
                                                    Boolean APremiereLettreMajuscule) {
  if (ANumeroDuMois < 1 || ANumeroDuMois > 12) LeverErreurEtendue();
  String LNom = AvecMoisLong ? GMoisLongs[ANumeroDuMois - 1] : GMoisCourts[ANumeroDuMois - 1];
  return APremiereLettreMajuscule ? PremiereLettreMajuscule(std::move(LNom)) : LNom;
}

void TMethodesCalendrier::CalculerSemainesDuMoisNumero(Integer AMois, TDateTime APremiereDate, Integer& ADebut,
                                                       Integer& AFin, Boolean ACorrigerHorsAnnee) {
  const TDateCivile M = MoisDeRang(APremiereDate, AMois);
  const Int64 LPremier = Jour(APremiereDate);
  const Int64 LDebutMois = Encoder(M.FAnnee, M.FMois, 1);
  const Int64 LFinMois = LDebutMois + JoursDuMois(M.FAnnee, M.FMois) - 1;
  ADebut = static_cast<Integer>((LDebutMois - LPremier) / 7 + 1);
  if (ADebut < 1) ADebut = 1;
  AFin = static_cast<Integer>((LFinMois - LPremier) / 7 + 1);
  if (ACorrigerHorsAnnee && AFin > 52) AFin = 52;
}

void TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(Integer ANumeroSemaine, TDateTime APremiereDate,
                                                                    Integer& ADebut, Integer& AFin,
                                                                    TypeNombreMois& AMois, Integer& ANumeroMois) {
  const Int64 LDebutSemaine = Jour(APremiereDate) + 7 * (static_cast<Int64>(ANumeroSemaine) - 1);
  const TDateCivile LPremiere = Decoder(APremiereDate);
  const TDateCivile LDebut = Decoder(LDebutSemaine);
  const TDateCivile LFin = Decoder(LDebutSemaine + 6);

  // The week belongs to the month holding at least four of its days.
  const bool LMoisDuDebut = LDebut.FMois == LFin.FMois || LFin.FJour < 4;
  const Integer M = LMoisDuDebut ? LDebut.FMois : LFin.FMois;
  const Integer Y = LMoisDuDebut ? LDebut.FAnnee : LFin.FAnnee;

  // A month starting on a Friday to a Sunday leaves its first days to the week before.
  const Integer LJourPremier = JourDeLaSemaine(Encoder(Y, M, 1));
  const Integer F = (LJourPremier == 6 || LJourPremier == 7 || LJourPremier == 1) ? 1 : 0;

  // Months of the year after the first date's are counted on from 13.
  const Integer LMoisSuite = ((ANumeroSemaine == 52 && M == LPremiere.FMois) || Y != LPremiere.FAnnee) ? M + 12 : M;

  // A month ending on a Monday to a Wednesday leaves its last days to the week after.
  const Integer LJourDernier = JourDeLaSemaine(Encoder(Y, M, JoursDuMois(Y, M)));
  const Integer L = (LJourDernier >= 2 && LJourDernier <= 4) ? 1 : 0;

  const Integer R = LMoisSuite + 1 - LPremiere.FMois;
  CalculerSemainesDuMoisNumero(R, APremiereDate, ADebut, AFin, false);
  if (R > 1) ADebut += F;
  if (R <= 12) AFin -= L;
  if (AFin > 52) AFin = 52;

  Integer LMois = LMoisSuite;
  while (LMois > 12) LMois -= 12;
  AMois = static_cast<TypeNombreMois>(LMois);
  ANumeroMois = R;
}

void TMethodesCalendrier::AnalyserMois(Integer AMoisRelatif, TDateTime APremiereDate, Word& AAnnee,
                                       TypeNombreMois& AMois, Integer& APremierJour, Integer& ADernierJour) {
  const TDateCivile M = MoisDeRang(APremiereDate, AMoisRelatif);
  ADernierJour = AMoisRelatif == 13 ? M.FJour - 1 : JoursDuMois(M.FAnnee, M.FMois);
  APremierJour = AMoisRelatif == 1 ? M.FJour : 1;
  AAnnee = static_cast<Word>(M.FAnnee);
  AMois = static_cast<TypeNombreMois>(M.FMois);
}

void TMethodesCalendrier::AnalyserMois(Integer AMoisRelatif, TDateTime APremiereDate, Word& AAnnee,
                                       TypeNombreMois& AMois) {
  Integer LPremierJour, LDernierJour;
  AnalyserMois(AMoisRelatif, APremiereDate, AAnnee, AMois, LPremierJour, LDernierJour);
}

TypeNombreMois TMethodesCalendrier::GetNumeroMoisAbsolu(Integer AMoisRelatif, TDateTime APremiereDate) {
  Word LAnnee;
  TypeNombreMois LMois;
  AnalyserMois(AMoisRelatif, APremiereDate, LAnnee, LMois);
  return LMois;
}

String TMethodesCalendrier::JourSemaineToStr(Integer AJourSemaine, Boolean NomLong) {
  if (AJourSemaine < 1 || AJourSemaine > 7) LeverErreurEtendue();
  return NomLong ? GJoursLongs[AJourSemaine - 1] : GJoursCourts[AJourSemaine - 1];
}

}  // namespace qv
