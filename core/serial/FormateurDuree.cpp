/*
 * Converts durations to text and back as hours and minutes, with or without seconds, as decimal
 * hours and in a diagnostic form. The hour and minute formatters share one parser,
 * LireHeuresMinutes, and differ in the units and character masks they give it. Parsers return nil
 * on success; on failure they return an error object and leave the duration as NaN. ChaineEnDuree
 * calls Lever on that error, while ChaineEnDureeDef answers its default instead.
 */
#include "core/serial/FormateurDuree.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/Format.h"

namespace qv {

QV_RESOURCESTRING(SChaineEnDureeImpossible, u"Impossible de convertir en durée la chaîne \"%s\".")
QV_RESOURCESTRING(SDureeCaractereInattendu, u"Caractère inattendu \"%0:s\" après \"%1:s\".")
QV_RESOURCESTRING(SDureeMinutesIncorrectes, u"Nombre de minutes incorrect \"%d\".")
QV_RESOURCESTRING(SDureeSecondesIncorrectes, u"Nombre de secondes incorrect \"%d\".")
QV_RESOURCESTRING(SDureeUniteInconnue, u"Unité inconnue \"%0:s\", les unités connues sont \"%1:s\" et \"%2:s\".")
QV_RESOURCESTRING(SDureeUniteInconnueAvecSecondes,
                  u"Unité inconnue \"%0:s\", les unités connues sont \"%1:s\", \"%2:s\" et \"%3:s\".")
QV_RESOURCESTRING(SDureeSeparateurHoraireInconnu, u"Séparateur horaire inconnu \"%0:s\" au lieu de \"%1:s\".")
QV_RESOURCESTRING(SDureeNegative, u"- %s")
// The diagnostic form.
QV_RESOURCESTRING(SDureeIndefinie, u"NAN")
QV_RESOURCESTRING(SDureePlusInfini, u"+ infini")
QV_RESOURCESTRING(SDureeMoinsInfini, u"- infini")
QV_RESOURCESTRING(SDureeSoit, u" soit")
QV_RESOURCESTRING(SDureeJour, u"jour")
QV_RESOURCESTRING(SDureeJours, u"jours")
QV_RESOURCESTRING(SDureeHeure, u"heure")
QV_RESOURCESTRING(SDureeHeures, u"heures")
QV_RESOURCESTRING(SDureeMinute, u"minute")
QV_RESOURCESTRING(SDureeMinutes, u"minutes")
QV_RESOURCESTRING(SDureeSeconde, u"seconde")
QV_RESOURCESTRING(SDureeSecondes, u"secondes")
QV_RESOURCESTRING(SDureeMilliseconde, u"milli-seconde")
QV_RESOURCESTRING(SDureeMillisecondes, u"milli-secondes")

QV_DEFINIR_CLASSE(TErreurChaineEnDuree, TErreur)

namespace {

// The detail is optional: when empty, the general sentence stands alone without a trailing space.
String MessageErreur(const String& AChaine, const String& ADetail) {
  String Message = Texte(SChaineEnDureeImpossible, {AChaine});
  if (!ADetail.empty()) Message += u' ' + ADetail;
  return Message;
}

TRef<TErreurChaineEnDuree> Erreur(const String& AChaine, const String& ADetail = {}) {
  return Creer<TErreurChaineEnDuree>(true, AChaine, ADetail);
}

TRef<TErreurChaineEnDuree> Erreur(const String& AChaine, const TResourceString& AFormat,
                                  std::initializer_list<TVarRec> AArguments) {
  return Creer<TErreurChaineEnDuree>(true, AChaine, AFormat, AArguments);
}

// The decimal digits of AValeur, with ASeparateur between groups of three from the right.
String GrouperMilliers(Integer AValeur, const String& ASeparateur) {
  const String Chiffres = Format(u"%d", {AValeur});
  String Resultat;
  for (size_t I = 0; I < Chiffres.size(); ++I) {
    // A separator goes in wherever the digits left are a multiple of three: 1234567 gets one
    // before index 1 (6 left) and index 4 (3 left). Callers pass absolute values, as a minus sign
    // would be counted as a digit.
    if (I > 0 && (Chiffres.size() - I) % 3 == 0) Resultat += ASeparateur;
    Resultat += Chiffres[I];
  }
  return Resultat;
}

String DeuxChiffres(Integer AValeur) { return Format(u"%.2d", {AValeur}); }

// Callers format the magnitude and leave the sign to this function, which puts it before the whole
// text, as in "- 1h30".
String Negatif(TypeDuree ADuree, String ATexte) {
  return ADuree.ComparerReel(0.0) < 0 ? Texte(SDureeNegative, {ATexte}) : ATexte;
}

// The reading of hours, minutes and, when AUniteSecondes is given, seconds.
struct TUnitesDuree {
  const String& FHeures;
  const String& FMinutes;
  const String* FSecondes;  // nil: no seconds
  const String& FMasqueUnites;
  const String& FMasqueSeparateur;
};

bool Egales(const String& A, const String& B) { return TextesEgaux(A, B, STX_SansCasse); }

// Reads an optional sign, then number and unit pairs up to the end. With units "h" and "m", "1h30"
// gives 1 at rank 0, then 30 without a unit at rank 1: 90 units of 1440 a day.
TRef<TErreurChaineEnDuree> LireHeuresMinutes(const String& AChaine, const TUnitesDuree& AUnites, TypeDuree& ADuree) {
  // Set first so that each error return below leaves an undefined duration rather than a partial
  // one.
  ADuree = TypeDuree{std::numeric_limits<Double>::quiet_NaN()};
  const size_t N = AChaine.size();
  size_t I = 0;
  const auto Sauter = [&](auto ACondition) {
    while (I < N && ACondition(AChaine[I])) ++I;
  };
  // The lookup is case-sensitive, hence masks holding both cases. An empty mask matches nothing,
  // so an empty thousands separator simply disables grouping.
  const auto Dans = [](const String& AMasque, WideChar C) { return AMasque.find(C) != String::npos; };

  Sauter([](WideChar C) { return C == u' ' || C == u'('; });
  const size_t DebutSigne = I;
  Sauter([](WideChar C) { return C == u'+' || C == u'-'; });
  // Kept as text and applied only to the final total.
  const String Signe = AChaine.substr(DebutSigne, I - DebutSigne);
  Sauter([](WideChar C) { return C == u' ' || C == u'('; });

  const size_t NombreUnites = AUnites.FSecondes ? 3 : 2;
  Int64 Valeurs[3] = {0, 0, 0};
  bool Donnees[3] = {false, false, false};
  // A character in neither mask advances nothing, yet the loop ends: "x" is first taken as 0
  // without a unit, and the next pass finds that rank already filled and returns an error.
  while (I < N) {
    // The number: digits and thousands separators, which are dropped.
    Int64 Nombre = 0;
    bool Deborde = false;
    size_t Separateur = String::npos;
    for (; I < N && (EstChiffre(AChaine[I]) || Dans(AUnites.FMasqueSeparateur, AChaine[I])); ++I) {
      if (EstChiffre(AChaine[I])) {
        Nombre = Nombre * 10 + (AChaine[I] - u'0');
        // A number above the Integer maximum counts as 0. Deborde stays set so that later digits
        // cannot build a new small number, and clearing Nombre keeps it from growing with a long
        // run of digits.
        Deborde = Deborde || Nombre > std::numeric_limits<Integer>::max();
        if (Deborde) Nombre = 0;
      } else if (Separateur == String::npos) {
        // Only the first separator is remembered; the error below quotes it and the text before
        // it.
        Separateur = I;
      }
    }
    if (Deborde) Nombre = 0;
    Sauter([](WideChar C) { return C == u' '; });
    const size_t DebutUnite = I;
    // Takes the longest run of letters from all the units together, so "hm" is compared as one
    // unit and not split into two.
    Sauter([&](WideChar C) { return Dans(AUnites.FMasqueUnites, C); });
    const String Unite = AChaine.substr(DebutUnite, I - DebutUnite);
    size_t Parenthese = String::npos;
    for (; I < N && (AChaine[I] == u' ' || AChaine[I] == u')'); ++I)
      if (AChaine[I] == u')' && Parenthese == String::npos) Parenthese = I;

    // A closing parenthesis may be followed only by spaces or more of them: "(1h30)" passes,
    // "(1h30) 5" is refused.
    if (Parenthese != String::npos && I < N)
      return Erreur(AChaine, SDureeCaractereInattendu,
                                         {u")", AChaine.substr(0, Parenthese)});
    size_t Rang;
    // Rang is 0 for hours, 1 for minutes and 2 for seconds, and indexes both arrays. Hours are
    // tested first because only they may carry thousands separators. A missing unit means the
    // smallest one in use: "45" is 45 minutes, or 45 seconds when seconds are read.
    if (Egales(Unite, AUnites.FHeures)) {
      Rang = 0;
    } else if (Separateur != String::npos) {
      // With a comma as separator, "1,234h" is accepted but "1,234" without the hours unit stops
      // here.
      return Erreur(AChaine, SDureeCaractereInattendu,
                                         {String(1, AChaine[Separateur]), AChaine.substr(0, Separateur)});
    } else if (!AUnites.FSecondes && (Unite.empty() || Egales(Unite, AUnites.FMinutes))) {
      Rang = 1;
    } else if (AUnites.FSecondes && !Unite.empty() && Egales(Unite, AUnites.FMinutes)) {
      // An empty unit is kept for the seconds, even if the minutes unit is itself empty.
      Rang = 1;
    } else if (AUnites.FSecondes && (Unite.empty() || Egales(Unite, *AUnites.FSecondes))) {
      Rang = 2;
    } else if (AUnites.FSecondes) {
      return Erreur(AChaine, SDureeUniteInconnueAvecSecondes,
                                         {Unite, AUnites.FHeures, AUnites.FMinutes, *AUnites.FSecondes});
    } else if (!AUnites.FMinutes.empty()) {
      return Erreur(AChaine, SDureeUniteInconnue, {Unite, AUnites.FHeures, AUnites.FMinutes});
    } else {
      // With an empty minutes unit, as in "1:30", the hours unit acts as a separator, so the
      // message speaks of one.
      return Erreur(AChaine, SDureeSeparateurHoraireInconnu, {Unite, AUnites.FHeures});
    }
    // Each unit once, none after a later one.
    for (size_t R = Rang; R < NombreUnites; ++R)
      if (Donnees[R]) return Erreur(AChaine);
    // Applies even without hours: "59" passes and "60" is refused, while hours have no such limit.
    if (Rang == 1 && Nombre >= 60)
      return Erreur(AChaine, SDureeMinutesIncorrectes, {Nombre});
    if (Rang == 2 && Nombre >= 60)
      return Erreur(AChaine, SDureeSecondesIncorrectes, {Nombre});
    Donnees[Rang] = true;
    Valeurs[Rang] = Nombre;
  }
  // Reached with empty text, or with only spaces, opening parentheses and signs.
  if (!Donnees[0] && !Donnees[1] && !Donnees[2]) return Erreur(AChaine);

  // Int64 is needed because hours may reach the Integer maximum before being multiplied.
  Int64 Total;
  Integer UnitesParJour;
  if (AUnites.FSecondes) {
    Total = Valeurs[0] * 3600 + Valeurs[1] * 60 + Valeurs[2];
    UnitesParJour = 86400;
  } else {
    Total = Valeurs[0] * 60 + Valeurs[1];
    UnitesParJour = 1440;
  }
  // Negating the total applies the sign to every unit: "-1h30" gives -90 minutes, not -30.
  if (Signe == u"-") Total = -Total;
  ADuree = TypeDuree::CreerDepuisUnites(UnitesParJour, static_cast<Double>(Total));
  return {};
}

String Masque(const String& AUnite) { return MajusculesFr(AUnite) + MinusculesFr(AUnite); }

}  // namespace

// ---------------------------------------------------------------------------------------------

TErreurChaineEnDuree::TErreurChaineEnDuree(bool ALiberationAutomatique, const String& AChaine, const String& ADetail)
    : TErreur(ALiberationAutomatique, MessageErreur(AChaine, ADetail)) {}

TErreurChaineEnDuree::TErreurChaineEnDuree(bool ALiberationAutomatique, const String& AChaine,
                                           const TResourceString& AFormat, std::initializer_list<TVarRec> AArguments)
    : TErreurChaineEnDuree(ALiberationAutomatique, AChaine, Texte(AFormat, AArguments)) {}

// A non-nil result means failure, so the true branch is the one that answers ADefaut.
TypeDuree TCustomFormateurDuree::ChaineEnDureeDef(const String& AChaine, TypeDuree ADefaut) const {
  TypeDuree Duree;
  return TryChaineEnDuree(AChaine, Duree) ? ADefaut : Duree;
}

TypeDuree TCustomFormateurDuree::ChaineEnDuree(const String& AChaine) const {
  TypeDuree Duree;
  if (TRef<TErreurChaineEnDuree> Echec = TryChaineEnDuree(AChaine, Duree)) Echec->Lever();
  return Duree;
}

// ---------------------------------------------------------------------------------------------
// Hours and minutes

TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(const String& AUniteHeures,
                                                                   const String& AUniteMinutes,
                                                                   const String& ASeparateurMilliers)
    : FUniteHeures(AUniteHeures),
      FUniteMinutes(AUniteMinutes),
      FSeparateurMilliers(ASeparateurMilliers),
      FMasqueUnites(Masque(AUniteHeures) + Masque(AUniteMinutes)),
      FMasqueSeparateurMilliers(Masque(ASeparateurMilliers)) {}

String TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstIndefinie() || ADuree.EstInfinie()) return {};
  // The absolute value is taken before dividing, otherwise the remainder would be negative too: 90
  // gives 1 and 30, where -90 would give -1 and -30. LireHeuresMinutes skips the space after the
  // sign, so negative text can be read back.
  const Integer Minutes = std::abs(ADuree.EnNombreUnites(MinsPerDay));
  return Negatif(ADuree, GrouperMilliers(Minutes / 60, FSeparateurMilliers) + FUniteHeures +
                             DeuxChiffres(Minutes % 60) + FUniteMinutes);
}

TRef<TErreurChaineEnDuree> TFormateurDureeEnHeuresEtMinutes::TryChaineEnDuree(const String& AChaine,
                                                                             TypeDuree& ADuree) const {
  // The nil seconds make a bare number count as minutes.
  return LireHeuresMinutes(AChaine, {FUniteHeures, FUniteMinutes, nullptr, FMasqueUnites, FMasqueSeparateurMilliers},
                           ADuree);
}

TFormateurDureeEnHeuresEtMinutesEtSecondes::TFormateurDureeEnHeuresEtMinutesEtSecondes(
    const String& AUniteHeures, const String& AUniteMinutes, const String& AUniteSecondes,
    const String& ASeparateurMilliers)
    : TFormateurDureeEnHeuresEtMinutes(AUniteHeures, AUniteMinutes, ASeparateurMilliers),
      FUniteSecondes(AUniteSecondes) {
  // The base constructor built the mask from hours and minutes only; without this, a letter used
  // only by the seconds would not be recognised as part of a unit.
  FMasqueUnites += Masque(AUniteSecondes);
}

String TFormateurDureeEnHeuresEtMinutesEtSecondes::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstIndefinie() || ADuree.EstInfinie()) return {};
  // For example, 3909 seconds give 1 hour, 309 / 60 = 5 minutes and 9 seconds, the last two padded
  // to 05 and 09.
  const Integer Secondes = std::abs(ADuree.EnNombreUnites(SecsPerDay));
  return Negatif(ADuree, GrouperMilliers(Secondes / 3600, FSeparateurMilliers) + FUniteHeures + u' ' +
                             DeuxChiffres(Secondes % 3600 / 60) + FUniteMinutes + u' ' + DeuxChiffres(Secondes % 60) +
                             FUniteSecondes);
}

TRef<TErreurChaineEnDuree> TFormateurDureeEnHeuresEtMinutesEtSecondes::TryChaineEnDuree(const String& AChaine,
                                                                                       TypeDuree& ADuree) const {
  return LireHeuresMinutes(AChaine,
                           {FUniteHeures, FUniteMinutes, &FUniteSecondes, FMasqueUnites, FMasqueSeparateurMilliers},
                           ADuree);
}

// ---------------------------------------------------------------------------------------------
// Decimal hours

String TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstIndefinie() || ADuree.EstInfinie()) return {};
  return FormaterFlottantFixe(ADuree.EnUnites(HoursPerDay), 2);
}

TRef<TErreurChaineEnDuree> TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(const String& AChaine,
                                                                                  TypeDuree& ADuree) const {
  Double Heures;
  if (!EssayerReelDecimal(AChaine, FormatSettings().DecimalSeparator, Heures)) {
    ADuree = TypeDuree{std::numeric_limits<Double>::quiet_NaN()};
    return Erreur(AChaine);
  }
  // The value is held in days, so "1.5" hours become 1.5 / 24 = 0.0625.
  ADuree = TypeDuree{Heures / HoursPerDay};
  return {};
}

String TFormateurDureeEnHeuresEtCentiemes::DureeEnChaine(TypeDuree ADuree) const {
  return TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(EnCentiemesDHeure(ADuree));
}

TRef<TErreurChaineEnDuree> TFormateurDureeEnHeuresEtCentiemes::TryChaineEnDuree(const String& AChaine,
                                                                               TypeDuree& ADuree) const {
  TRef<TErreurChaineEnDuree> Echec = TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(AChaine, ADuree);
  // Undoes the conversion made before writing; skipped on failure, when ADuree is NaN.
  if (!Echec) ADuree = DepuisCentiemesDHeure(ADuree);
  return Echec;
}

// ---------------------------------------------------------------------------------------------
// Diagnostic form

String TFormateurDureePourDebogage::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstIndefinie()) return Texte(SDureeIndefinie);
  if (ADuree.EstInfinie()) return Texte(ADuree.FValeur > 0 ? SDureePlusInfini : SDureeMoinsInfini);
  // Answered early because no unit would follow the word added below.
  if (ADuree.ComparerReel(0.0) == 0) return u"0";
  String Resultat = FormaterFlottantGeneral(ADuree.FValeur, 15);
  // TryChaineEnDuree expects a point whatever the regional settings.
  for (WideChar& C : Resultat)
    if (C == FormatSettings().DecimalSeparator) C = u'.';
  Resultat += Texte(SDureeSoit);
  Double Reste = ADuree.FValeur;
  // The sign is written once and the breakdown works on the magnitude.
  if (Reste < 0) {
    Resultat += u"- ";
    Reste = -Reste;
  }
  struct TUnite {
    Integer FFacteur;
    const TResourceString& FSingulier;
    const TResourceString& FPluriel;
  };
  // The order matters: each factor turns what the previous row left over into the next smaller
  // unit.
  static const TUnite Unites[] = {{1, SDureeJour, SDureeJours},
                                  {24, SDureeHeure, SDureeHeures},
                                  {60, SDureeMinute, SDureeMinutes},
                                  {60, SDureeSeconde, SDureeSecondes},
                                  {1000, SDureeMilliseconde, SDureeMillisecondes}};
  // For 1.5 days, the first row takes 1 and leaves 0.5, then 0.5 * 24 gives 12 hours and leaves
  // nothing. Zero units are left out, and any fraction of a millisecond still left is dropped.
  for (const TUnite& U : Unites) {
    const Double X = Reste * U.FFacteur;
    const Double Entier = std::trunc(X);
    Reste = X - Entier;
    if (Entier == 1)
      Resultat += u" 1 " + Texte(U.FSingulier);
    else if (Entier != 0)
      Resultat += u' ' + FormaterFlottantFixe(Entier, 0) + u' ' + Texte(U.FPluriel);
  }
  return Resultat;
}

TRef<TErreurChaineEnDuree> TFormateurDureePourDebogage::TryChaineEnDuree(const String& AChaine,
                                                                        TypeDuree& ADuree) const {
  if (AChaine == Texte(SDureeIndefinie)) {
    ADuree = TypeDuree{std::numeric_limits<Double>::quiet_NaN()};
    return {};
  }
  // Must come before the numeric reading, which would cut "+ infini" at its space and see only
  // "+".
  if (AChaine == Texte(SDureePlusInfini) || AChaine == Texte(SDureeMoinsInfini)) {
    ADuree = TypeDuree{AChaine == Texte(SDureePlusInfini) ? std::numeric_limits<Double>::infinity()
                                                          : -std::numeric_limits<Double>::infinity()};
    return {};
  }
  Double Jours;
  // Only the days before the first space are read; the breakdown after them is ignored. Without a
  // space, as in "0", the whole text is taken.
  if (!EssayerReelDecimal(StringView(AChaine).substr(0, AChaine.find(u' ')), u'.', Jours)) {
    ADuree = TypeDuree{std::numeric_limits<Double>::quiet_NaN()};
    return Erreur(AChaine);
  }
  ADuree = TypeDuree{Jours};
  return {};
}

}  // namespace qv
