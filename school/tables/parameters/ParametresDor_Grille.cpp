/*
 * Builds the school's week grid from a few base values, changes it through numbered commands and
 * answers calendar questions on it. The process-wide country selects the defaults, which
 * Initialiser stores before deriving the dimensions, the half-board and the free half-days, in
 * that order. Setters check their indexes first, then record one command, and only when a value
 * really changes. The calendar methods read the worked days, the first day of the week and the
 * derived dimensions, so whatever changes a base value must run CalculerDimensions again.
 */
#include "school/tables/parameters/ParametresDor_Grille.h"

#include <cmath>
#include <limits>

#include "school/tables/parameters/AideParametresVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresGrille, TParametresBase)

void CopierGrille(const TypeParametresGrille& AParametres, Integer AIndice, TypeServiceDemiPension& ADestination) {
  // Tested while still signed: cast to size_t first, -1 would become a huge index. With four
  // services, 0 to 3 pass and 4 raises.
  if (AIndice < 0 || AIndice >= static_cast<Integer>(AParametres.ServicesDemiPension.size())) LeverErreurEtendue();
  ADestination = AParametres.ServicesDemiPension[static_cast<size_t>(AIndice)];
}

namespace {
// Shared by the whole process and read when a grid is initialised; changing it later leaves
// existing grids with the defaults they were given.
Byte GPaysCourant = 0;
}  // namespace

Byte GetPaysCourant() noexcept { return GPaysCourant; }
void SetPaysCourantPourEssai(Byte APays) noexcept { GPaysCourant = APays; }

void CodePaysCourant(String& ACode) {
  // Position is the country number, so the order must follow that numbering; a number past 7 has
  // no entry and yields an empty code.
  static const char16_t* const Codes[] = {u"fr", u"it", u"be", u"ch", u"ne", u"al", u"an", u"ar"};
  const Byte Pays = GetPaysCourant();
  ACode = Pays < 8 ? String(Codes[Pays]) : String();
}

void ParametresSelonPays(TypeParametresSelonPays& AParametres) {
  // Clears whatever the caller's record held. The fields not assigned below, such as
  // RegrouperAutourDemiPensionDef, rely on this to be false. The assignments before the switch
  // then serve every country, and a case states only its differences.
  AParametres = TypeParametresSelonPays{};
  AParametres.PlacesParSequenceDef = 2;
  AParametres.SequencesParJourDef = 10;
  AParametres.CompterTrousAutourDPProfDef = true;
  AParametres.CompterTrousAutourDPClasseDef = true;
  AParametres.OptionsCalculDef = {10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30};
  AParametres.TailleNumeroNationalEleve = 13;
  AParametres.QuotiteProfesseurParDefautDef = 0.75;
  AParametres.NombreSemainesParDefaut = 36;
  // First index the half-day, second the day counted from 0: with a week starting on Monday, 2 is
  // Wednesday and 5 Saturday.
  AParametres.JoursLibresDef[ApresMidi][2] = true;
  AParametres.JoursLibresDef[ApresMidi][5] = true;
  AParametres.NbSemainesT1 = 12;
  AParametres.NbSemainesT2 = 12;
  AParametres.NbSemainesS1 = 18;
  AParametres.IndicatifTelephoniqueDef = u"+33";
  AParametres.OptionsSecondairesEtalementCours = {-10, -50, true};
  switch (GetPaysCourant()) {
    case 1:
      AParametres.PlacesParSequenceDef = 1;
      AParametres.CompterTrousAutourDPProfDef = false;
      AParametres.CompterTrousAutourDPClasseDef = false;
      AParametres.EtalerCoursSurSemaineDef = true;
      AParametres.OptionsCalculDef = {10, -10, -100, -100, -100, -50, 15, 30, -20, -70, -30};
      AParametres.TailleNumeroNationalEleve = 16;
      AParametres.QuotiteProfesseurParDefautDef = 0;
      AParametres.NombreSemainesParDefaut = 33;
      // Emptied first because the common defaults already freed the afternoon of day 2; without
      // this, that afternoon would stay free beside day 5.
      AParametres.JoursLibresDef = {};
      AParametres.JoursLibresDef[ApresMidi][5] = true;
      AParametres.VerrouillageActifDef = true;
      AParametres.NbSemainesT1 = 14;
      AParametres.NbSemainesT2 = 14;
      AParametres.NbSemainesS1 = 20;
      AParametres.IndicatifTelephoniqueDef = u"+39";
      AParametres.OptionsSecondairesEtalementCours = {30, 0, false};
      break;
    case 2: AParametres.IndicatifTelephoniqueDef = u"+32"; break;
    case 3: AParametres.IndicatifTelephoniqueDef = u"+41"; break;
    case 4: AParametres.IndicatifTelephoniqueDef = u"+31"; break;
    case 5:
      // Four places in each of 8 sequences make 32 places a day, against 2 x 10 = 20 by default.
      AParametres.PlacesParSequenceDef = 4;
      AParametres.SequencesParJourDef = 8;
      AParametres.IndicatifTelephoniqueDef = u"+49";
      break;
    case 6: AParametres.IndicatifTelephoniqueDef = u"+44"; break;
    case 7: AParametres.IndicatifTelephoniqueDef = u"+212"; break;
    // An unknown country number keeps the common values, exactly as country 0 does.
    default: break;
  }
}

void TParametresGrille::InitialiserValeursPropres() { InitialiserParDefaut(); }

void TParametresGrille::InitialiserParDefaut() {
  TypeValeursGrille Valeurs;
  ValeursParDefautGrille(Valeurs);
  Initialiser(Valeurs);
}

// Only the places per sequence and the sequences per day depend on the country. The worked days
// are indexed from the first day of the week, here 2 (Monday), so the single false at index 6 is
// Sunday. Durations are fractions of a day: 1.0 / 24 is one hour.
void TParametresGrille::ValeursParDefautGrille(TypeValeursGrille& AValeurs) {
  TypeParametresSelonPays Pays;
  ParametresSelonPays(Pays);
  AValeurs.JoursOuvres = {true, true, true, true, true, true, false};
  AValeurs.PremierJourSemaine = 2;
  AValeurs.PlacesParSequence = Pays.PlacesParSequenceDef;
  AValeurs.SequencesParJour = Pays.SequencesParJourDef;
  AValeurs.DureeSequence = 1.0 / 24;
}

// The order matters: the dimensions need the five base values, the half-board needs the dimensions
// and FJourneeContinue, and the absence boundary needs the half-board's end.
void TParametresGrille::Initialiser(const TypeValeursGrille& AValeurs) {
  FSequencesParJour = AValeurs.SequencesParJour;
  FPlacesParSequence = AValeurs.PlacesParSequence;
  FDureeSequence = AValeurs.DureeSequence;
  FPremierJourSemaine = AValeurs.PremierJourSemaine;
  FJoursOuvres = AValeurs.JoursOuvres;
  CalculerDimensions();
  // Indexed by rank among the worked days, not by grid index: with 6 worked days, entries 0 to 5
  // are true and 6 is false.
  for (Integer K = 0; K < 7; ++K) FJoursConcernesDemiPension[static_cast<size_t>(K)] = FNombreJoursOuvres > K;
  FJourneeContinue = false;
  CalculerDemiPensionParDefaut();
  // The place from which EstDemiJourneeLibre counts a day as afternoon; 10 with the common
  // defaults.
  FPlaceDemiJourneeAbsence = FParametresGrille.DemiPensionFin;
  FInterClasses = TypeInterClasses{};
  TypeParametresSelonPays Pays;
  ParametresSelonPays(Pays);
  FJoursLibres = Pays.JoursLibresDef;
  FAvecHeuresPleinesApresMidi = false;
  FGrilleImposeeParKRT = false;
}

// Derives every dimension from the base values. With 10 sequences of 2 places, one hour each, over
// 6 days: 20 places a day, 120 a week, 140 over seven days, 30 minutes a place.
void TParametresGrille::CalculerDimensions() {
  FNombreJoursOuvres = 0;
  for (Boolean B : FJoursOuvres) FNombreJoursOuvres += B ? 1 : 0;
  // Avoids a division by zero and last indexes of -1. The other dimensions then keep their
  // previous values, while FNombreJoursOuvres is already updated.
  if (FSequencesParJour == 0 || FPlacesParSequence == 0 || FNombreJoursOuvres == 0) return;
  FPlacesParJour = static_cast<Integer>(FSequencesParJour * FPlacesParSequence);
  FDernierePlaceJour = FPlacesParJour - 1;
  FDureePlace = FDureeSequence / FPlacesParSequence;
  FDernierJourOuvre = FNombreJoursOuvres - 1;
  FPlacesParSemaine = FNombreJoursOuvres * FPlacesParJour;
  FDernierePlaceSemaine = FPlacesParSemaine - 1;
  FMotsParSemaine = FPlacesParSemaine / 32;
  // One more than the whole groups of 32, to hold the remainder: 120 places give 3, then 4. An
  // exact multiple also gets the extra one: 192 gives 6, then 7.
  FNombreMotsSemaine = FMotsParSemaine + 1;
  // Rounded rather than truncated, since a fraction of a day times 1440 can fall just under the
  // whole minute.
  FMinutesParSequence = static_cast<Integer>(std::lround(FDureeSequence * 1440));
  FMinutesParPlace = static_cast<Integer>(std::lround(FDureePlace * 1440));
  FPlacesParSemaineComplete = FPlacesParJour * 7;
}

void TParametresGrille::CalculerDemiPensionParDefaut() {
  TypeParametresGrille& P = FParametresGrille;
  // A continuous day has no midday interval: start and end both sit one past the last place of the
  // day.
  if (FJourneeContinue) {
    P.DemiPensionDebut = P.DemiPensionFin = static_cast<Cardinal>(FPlacesParJour);
  } else {
    // Four hours (1/6 day) in places, rounded up; a tiny tolerance keeps 1/6 / (1/48) at 8.
    Integer Debut = FDureePlace > 0 ? static_cast<Integer>(std::ceil((1.0 / 6) / FDureePlace - 1e-9)) : 0;
    // When four hours exceed the day, the start falls back to just before its middle: 20 places of
    // 7.5 minutes give 32, hence 9, and an end of 11 with 2 places per sequence.
    if (Debut > FPlacesParJour) Debut = FPlacesParJour / 2 - 1;
    Integer Fin = Debut + static_cast<Integer>(FPlacesParSequence);
    if (Fin > FPlacesParJour) Fin = FPlacesParJour - 1;
    P.DemiPensionDebut = static_cast<Cardinal>(Debut);
    P.DemiPensionFin = static_cast<Cardinal>(Fin);
  }
  P.DemiPensionActivation = false;
  P.DemiPensionActivationRepartition = false;
  // Each service loses its filling, headcount and active flag and gets one place at the start of
  // the half-board: 8 to 9 with the common defaults.
  for (TypeServiceDemiPension& S : P.ServicesDemiPension) {
    S = TypeServiceDemiPension{};
    S.Debut = P.DemiPensionDebut;
    S.Fin = P.DemiPensionDebut + 1;
  }
}

// Must run before Service(), which indexes the four services without a check.
void TParametresGrille::ServiceVerifie(Cardinal AService) const { VerifierBorneParametre(AService, 0, 3); }

void TParametresGrille::SetDureeSequence(Double AValeur) {
  // Equal within the platform's default tolerance for Doubles (1e-12 relative, as SameValue).
  const Double Tolerance = std::max(std::abs(AValeur), std::abs(FDureeSequence)) * 1e-12;
  // The comparison includes equality so that two zero durations, whose tolerance is 0, count as
  // unchanged.
  if (std::abs(AValeur - FDureeSequence) <= Tolerance) return;
  ModifierValeur(FDureeSequence, AValeur, 2, CreerParametreReal);
  // Place duration and minutes derive from the sequence duration, so they are recomputed once the
  // new value is stored.
  CalculerDimensions();
}
// Goes through the setter, so a replay recomputes the dimensions as well.
void TParametresGrille::RejouerDureeSequence(TParametresBase& A, const TDictionnaireParametres& P) {
  RejouerValeur<&TParametresGrille::SetDureeSequence, &TDictionnaireParametres::GetReal>(A, P);
}

void TParametresGrille::SetRemplissageServiceDemiPensionJour(Cardinal AService, Cardinal ASemaine, Cardinal AJour,
                                                             Cardinal AValeur) {
  ServiceVerifie(AService);
  VerifierBorneParametre(ASemaine, 1, 52);
  VerifierBorneParametre(AJour, 0, 6);
  // Taken only after the three checks, as a bad index would make the reference itself invalid.
  // ModifierChamps compares this cell with AValeur and records nothing when they are equal.
  Cardinal& Cellule =
      Service(AService).Remplissage[static_cast<TypeSemaineGrille>(ASemaine)][static_cast<TypeJourGrille>(AJour)];
  ModifierChamps<Cardinal>(9, {CreerParametreCardinal(AService, u"NS"), CreerParametreCardinal(ASemaine, u"SE"),
                               CreerParametreCardinal(AJour, u"JO"), CreerParametreCardinal(AValeur, u"VA")},
                           {Cellule, AValeur});
}

void TParametresGrille::SetRemplissageServiceDemiPension(Cardinal AService, const TypeRemplissage& AValeur) {
  ServiceVerifie(AService);
  TypeRemplissage& Remplissage = Service(AService).Remplissage;
  if (Remplissage == AValeur) return;
  // Out of service, the whole filling is replaced in one assignment, with AvantModification called
  // while the old one is still in place.
  if (ModificationHorsService()) {
    AvantModification();
    Remplissage = AValeur;
    return;
  }
  // In service, up to 364 calls are made, but only the cells that differ produce a command.
  for (Cardinal S = 1; S <= 52; ++S)
    for (Cardinal J = 0; J <= 6; ++J)
      SetRemplissageServiceDemiPensionJour(
          AService, S, J, AValeur[static_cast<TypeSemaineGrille>(S)][static_cast<TypeJourGrille>(J)]);
}

void TParametresGrille::SetServiceDemiPensionActif(Cardinal AService, Boolean AValeur) {
  ServiceVerifie(AService);
  ModifierChamps<Boolean>(10, {CreerParametreCardinal(AService, u"NS"), CreerParametreBooleen(AValeur, u"SA")},
                          {Service(AService).Actif, AValeur});
}

void TParametresGrille::DesactiverServicesDemiPensionDepuis(Cardinal AService) {
  ServiceVerifie(AService);
  bool UnActif = false;
  // Looks for an active service from AService up to 3, so that no command is recorded when there
  // is nothing to switch off. Otherwise a single command covers them all.
  for (Cardinal S = AService; S < 4; ++S) UnActif = UnActif || Service(S).Actif;
  if (!UnActif) return;
  TParametresModification L{CreerParametreCardinal(AService, u"NF")};
  ModifierGroupe(11, L, 1, 1, [&] {
    for (Cardinal S = AService; S < 4; ++S) Service(S).Actif = false;
  });
}

void TParametresGrille::SetEffectifServiceDemiPension(Cardinal AService, Cardinal AValeur) {
  ServiceVerifie(AService);
  ModifierChamps<Cardinal>(12, {CreerParametreCardinal(AService, u"NS"), CreerParametreCardinal(AValeur, u"EF")},
                           {Service(AService).Effectif, AValeur});
}

void TParametresGrille::SetServiceDemiPensionDebutFin(Cardinal AService, Cardinal ADebut, Cardinal AFin) {
  ServiceVerifie(AService);
  TypeServiceDemiPension& S = Service(AService);
  ModifierChamps<Cardinal, Cardinal>(13,
                           {CreerParametreCardinal(AService, u"NS"), CreerParametreCardinal(ADebut, u"DE"),
                            CreerParametreCardinal(AFin, u"FI")},
                           {S.Debut, ADebut}, {S.Fin, AFin});
}

// Both bounds travel in one command. The services' own bounds and FPlaceDemiJourneeAbsence are not
// moved with them.
void TParametresGrille::SetDemiPensionDebutFin(Cardinal ADebut, Cardinal AFin) {
  TypeParametresGrille& P = FParametresGrille;
  ModifierChamps<Cardinal, Cardinal>(14, {CreerParametreCardinal(ADebut, u"DB"), CreerParametreCardinal(AFin, u"FN")},
                           {P.DemiPensionDebut, ADebut}, {P.DemiPensionFin, AFin});
}

void TParametresGrille::SetDemiPensionActivations(Boolean AActivation, Boolean ARepartition) {
  TypeParametresGrille& P = FParametresGrille;
  ModifierChamps<Boolean, Boolean>(15, {CreerParametreBooleen(AActivation, u"AC"), CreerParametreBooleen(ARepartition, u"AR")},
                          {P.DemiPensionActivation, AActivation},
                          {P.DemiPensionActivationRepartition, ARepartition});
}

void TParametresGrille::SetJourneeContinue(Boolean AValeur) {
  if (FJourneeContinue == AValeur) return;
  TParametresModification L{CreerParametreBooleen(AValeur, String())};
  ModifierGroupe(16, L, 1, 1, [&] {
    // Stored first because CalculerDemiPensionParDefaut reads it. Switching on thus also resets
    // the activations and the four services, within the same command; switching off leaves the
    // half-board as it stands.
    FJourneeContinue = AValeur;
    if (AValeur) CalculerDemiPensionParDefaut();
  });
}
void TParametresGrille::RejouerJourneeContinue(TParametresBase& A, const TDictionnaireParametres& P) {
  RejouerValeur<&TParametresGrille::SetJourneeContinue, &TDictionnaireParametres::GetBoolean>(A, P);
}

void TParametresGrille::SetJourConcerneDemiPension(Cardinal AJour, Boolean AValeur) {
  VerifierBorneParametre(AJour, 0, 6);
  ModifierChamps<Boolean>(17, {CreerParametreCardinal(AJour, u"JO"), CreerParametreBooleen(AValeur, u"VA")},
                          {FJoursConcernesDemiPension[AJour], AValeur});
}

void TParametresGrille::SetInterClasseActive(Cardinal AInterClasse, Boolean AValeur) {
  VerifierBorneParametre(AInterClasse, 1, 2);
  ModifierChamps<Boolean>(18, {CreerParametreCardinal(AInterClasse, u"IN"), CreerParametreBooleen(AValeur, u"AC")},
                          {FInterClasses.Actif[AInterClasse - 1], AValeur});
}

void TParametresGrille::SetPlaceInterClasse(Cardinal AInterClasse, Integer APlace) {
  VerifierBorneParametre(AInterClasse, 1, 2);
  // Breaks are numbered 1 and 2 but stored at 0 and 1. The command carries the Integer, the field
  // a Byte: -1 is stored as 255, which means no place.
  ModifierChamps<Byte>(19, {CreerParametreCardinal(AInterClasse, u"IN"), CreerParametreInteger(APlace, u"PL")},
                       {FInterClasses.Place[AInterClasse - 1], static_cast<Byte>(APlace)});
}

void TParametresGrille::SetJourLibre(Cardinal ADemiJournee, Cardinal AJour, Boolean AValeur) {
  VerifierBorneParametre(ADemiJournee, 0, 1);
  VerifierBorneParametre(AJour, 0, 6);
  ModifierChamps<Boolean>(20,
                          {CreerParametreCardinal(ADemiJournee, u"ND"), CreerParametreCardinal(AJour, u"NJ"),
                           CreerParametreBooleen(AValeur, u"VA")},
                          {FJoursLibres[ADemiJournee][AJour], AValeur});
}

Integer TParametresGrille::JourDeSemaine(TDateTime ADate) {
  // Day 0 (30 December 1899) was a Saturday.
  const Int64 Jours = static_cast<Int64>(std::floor(static_cast<Double>(ADate)));
  // The second modulo keeps dates before day 0 in range: day 0 gives 7 (Saturday), day 1 gives 1
  // (Sunday), day -1 gives 6 (Friday). The floor drops the time of day, also for negative dates.
  return static_cast<Integer>(((Jours + 6) % 7 + 7) % 7) + 1;
}

Integer TParametresGrille::IndiceGrilleDeJourSemaine(Integer AJour) const {
  const Integer Premier = static_cast<Integer>(FPremierJourSemaine);
  // With a week starting on 2 (Monday), Monday gives 0 and Sunday 1 - 2 + 7 = 6;
  // JourSemaineDeIndiceGrille goes back, 6 + 2 = 8 becoming 1.
  return AJour - Premier + (AJour < Premier ? 7 : 0);
}
Integer TParametresGrille::JourSemaineDeIndiceGrille(Integer AIndice) const {
  const Integer Jour = AIndice + static_cast<Integer>(FPremierJourSemaine);
  return Jour > 7 ? Jour - 7 : Jour;
}
Integer TParametresGrille::IndiceGrilleDeDate(TDateTime ADate) const {
  return IndiceGrilleDeJourSemaine(JourDeSemaine(ADate));
}
Integer TParametresGrille::IndiceGrilleDeJourDepuisLundi(Integer AJour) const {
  // Here AJour is 0 for Monday. The 9 is Monday's number, 2, plus 7 to avoid a negative operand:
  // Monday gives 0 in a week starting on Monday, 1 in one starting on Sunday.
  return (AJour + 9 - static_cast<Integer>(FPremierJourSemaine)) % 7;
}
bool TParametresGrille::EstJourOuvre(TDateTime ADate) const {
  const Integer I = IndiceGrilleDeDate(ADate);
  // The bounds matter if the first day is not 1 to 7: with 0, a Saturday would give index 7, past
  // the array.
  return I >= 0 && I < 7 && FJoursOuvres[static_cast<size_t>(I)];
}
Integer TParametresGrille::NombreJoursOuvresAvant(Integer AIndice) const {
  Integer N = 0;
  for (Integer I = 0; I < AIndice && I < 7; ++I) N += FJoursOuvres[static_cast<size_t>(I)] ? 1 : 0;
  return N;
}
Integer TParametresGrille::IndiceJourOuvreDeDate(TDateTime ADate) const {
  // For a day not worked, this is the rank of the next worked day in the week, or the number of
  // worked days when none follows: Sunday gives 6 by default.
  return NombreJoursOuvresAvant(IndiceGrilleDeDate(ADate));
}
// Turns a rank among worked days into a grid index: if index 2 is not worked, rank 2 gives 3. A
// rank with no matching day is returned unchanged.
Integer TParametresGrille::IndiceGrilleDeJourOuvre(Integer ARang) const {
  Integer K = 0;
  for (Integer I = 0; I < 7; ++I)
    if (FJoursOuvres[static_cast<size_t>(I)]) {
      if (K == ARang) return I;
      ++K;
    }
  return ARang;
}
TDateTime TParametresGrille::AjouterJoursOuvres(TDateTime ADate, Integer ANombre) const {
  // Without this exit the inner loop would never end.
  if (FNombreJoursOuvres == 0) return ADate;  // no worked day to reach
  TDateTime D = ADate;
  for (Integer I = 0; I < ANombre; ++I) {
    // Steps at least one day before testing, so the starting day never counts: one worked day
    // after a Saturday is Monday by default. A zero or negative ANombre returns ADate as is.
    D = D + 1;
    while (!EstJourOuvre(D)) D = D + 1;
  }
  return D;
}
TDateTime TParametresGrille::DebutSemaine(TDateTime ADate) const {
  TDateTime D = ADate;
  // Steps back at most 7 days, so the loop ends even if the first day is not 1 to 7. The time of
  // day is kept.
  for (Integer I = 0; I < 7 && JourDeSemaine(D) != static_cast<Integer>(FPremierJourSemaine); ++I) D = D - 1;
  return D;
}
TDateTime TParametresGrille::FinSemaine(TDateTime ADate) const {
  // The last day precedes the first, wrapping from 1 (Sunday) to 7 (Saturday).
  const Integer Dernier = FPremierJourSemaine < 2 ? 7 : static_cast<Integer>(FPremierJourSemaine) - 1;
  TDateTime D = ADate;
  for (Integer I = 0; I < 7 && JourDeSemaine(D) != Dernier; ++I) D = D + 1;
  return D;
}
Integer TParametresGrille::NombreJoursOuvresEntre(TDateTime ADebut, TDateTime AFin) const {
  if (ADebut > AFin) return 0;
  const Int64 Debut = static_cast<Int64>(std::floor(static_cast<Double>(ADebut)));
  const Int64 Fin = static_cast<Int64>(std::floor(static_cast<Double>(AFin)));
  const Int64 Semaines = (Fin - Debut) / 7;
  // Seven consecutive days hold each weekday once, so a full week adds FNombreJoursOuvres wherever
  // it starts. The loop then tests the remaining 1 to 7 days, both ends included: Monday to the
  // next Monday gives 6 + 1 = 7 by default.
  Integer N = static_cast<Integer>(Semaines) * FNombreJoursOuvres;
  for (Int64 J = Debut + 7 * Semaines; J <= Fin; ++J) N += EstJourOuvre(TDateTime(static_cast<Double>(J))) ? 1 : 0;
  return N;
}
bool TParametresGrille::EstDemiJourneeLibre(Integer APlace) const {
  if (FPlacesParJour <= 0 || APlace < 0) return false;
  // With 20 places a day and the boundary at 10, place 50 is day 2, place 10 in the day, hence
  // afternoon, free by default; place 49 is still morning.
  const Integer Jour = APlace / FPlacesParJour;
  if (Jour >= 7) return false;
  const TypeDemiJournee H =
      (APlace % FPlacesParJour) >= static_cast<Integer>(FPlaceDemiJourneeAbsence) ? ApresMidi : Matin;
  return FJoursLibres[H][static_cast<size_t>(Jour)];
}
Integer TParametresGrille::NombrePlacesDansDuree(Double ADuree) const {
  // With no place duration set, any number of places fits. Otherwise a part of a place is dropped:
  // 105 minutes in 30-minute places give 3.
  if (FDureePlace == 0) return std::numeric_limits<Integer>::max();
  return static_cast<Integer>(std::trunc(ADuree / FDureePlace));
}
Cardinal TParametresGrille::JoursConcernesDemiPensionEnEnsemble() const {
  Cardinal R = 0;
  // Bit K stands for the worked day of rank K; flags beyond the number of worked days are ignored.
  // Six days, all concerned, give 63.
  for (Integer K = 0; K < FNombreJoursOuvres && K < 7; ++K)
    if (FJoursConcernesDemiPension[static_cast<size_t>(K)]) R |= 1u << K;
  return R;
}

}  // namespace qv
