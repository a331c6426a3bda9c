/*
 * Reads the school year, timetable grid, hour labels, alternating weeks, holidays, calendars and
 * main establishment from dBASE files, one record per call; a return of 0 goes on to the next
 * record and 1 ends the file. The constants reader is the pivot: it writes the grid through the
 * services and, on an update, stores both week starts in EtatCalendrierKrT and derives the week
 * offset from them. The period reader applies that offset, and the hour-label reader relies on the
 * grid's places and a counter in the same state, so constants must come first. Holidays and
 * calendars go to the run's product tables.
 */
#include "imports/timetable/LecteursCalendrierKrT.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/base/Chaines.h"
#include "core/base/ResourceString.h"
#include "imports/timetable/AppelsServicesImportKRT.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/exchange/GestionVersionImportDonneesExternes.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/communication/ServiceParametresAnnee.interface.h"
#include "school/services/communication/ServiceParametresGrille.interface.h"
#include "school/services/communication/ServiceParametresLibelle.interface.h"
#include "imports/timetable/LecteursReferencesKrT.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/tables/core/DefautsEtablissementVlt.h"
#include "school/tables/people/Requetes_EtablissementBase.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {

QV_RESOURCESTRING(SLectureKrTPlacesParHeure, u"Le nombre de places par heure doit être positif.")
QV_RESOURCESTRING(SLectureKrTPlacesParJour, u"Le nombre de places par jour ne peut être négatif.")
QV_RESOURCESTRING(SLectureKrTDureeSequence, u"La durée d'une séquence doit être comprise entre 1 et 1440 minutes.")

TEtatCalendrierKrT EtatCalendrierKrT;

namespace {

constexpr Integer CNombreSemainesKrT = 52;
// The two first-week starts further apart than this: the periods are not read.
constexpr Double CEcartMaximalSemainesKrT = 360;

// These two genres take the Construction path of LireConstantesKrT, which writes the product's
// first weekday and year dates into the base. The other genres leave those of the base alone and
// keep the product's in EtatCalendrierKrT.
bool EstConstructionKrT(Byte AGenre) { return AGenre == cGenreImportConstructionKRT || AGenre == cGenreImportConstructionZQ; }

// Rounds down rather than toward zero, so a date before day 0 stays on its own day: -0.25 gives
// -1, where a plain cast would give 0.
Int64 JoursEntiersKrT(TDateTime ADate) { return static_cast<Int64>(std::floor(ADate)); }

// The weekday's field of the constants table, 1 = Sunday to 7 = Saturday.
const char16_t* const CChampsJours[7] = {u"DIMANCHE", u"LUNDI", u"MARDI", u"MERCREDI", u"JEUDI", u"VENDREDI", u"SAMEDI"};

// Adds the week to one set and takes it out of the other, so a week placed here is never both A
// and B. A week outside 1 to 52 is ignored without a sign to the caller.
void PlacerSemaineKrT(TypeDomaine& AQZ1, TypeDomaine& AQZ2, Integer ASemaine, bool AEstSemaineA) {
  if (ASemaine < 1 || ASemaine > CNombreSemainesKrT) return;
  (AEstSemaineA ? AQZ1 : AQZ2).Inclure(ASemaine);
  (AEstSemaineA ? AQZ2 : AQZ1).Exclure(ASemaine);
}

}  // namespace

Integer JourSemaineKrT(TDateTime ADate) {
  // Day 0 (30 December 1899) was a Saturday.
  const Int64 J = JoursEntiersKrT(ADate);
  // The remainder of a negative number is negative in C++, hence the + 7 and the second % 7. Day 0
  // gives (-1 + 7) % 7 + 1 = 7, Saturday; day -1 gives 6, Friday.
  return static_cast<Integer>(((J - 1) % 7 + 7) % 7) + 1;
}

TDateTime DebutSemaineKrTDe(TDateTime ADate, Integer APremierJour) {
  if (APremierJour < 1 || APremierJour > 7) return ADate;
  // The + 7 keeps the difference from going negative. With Monday (2) as first day, a Wednesday
  // (4) goes back 2 days and a Sunday (1) goes back (1 - 2 + 7) % 7 = 6.
  const Integer Ecart = (JourSemaineKrT(ADate) - APremierJour + 7) % 7;
  return ADate - Ecart;
}

ShortInt DecalageSemainesDe(TDateTime ADebutKrT, TDateTime ADebutBase) {
  // A gap of less than a full week counts as 0 in both directions: 6 days give 0, 10 days give 1,
  // and -10 days give -1.
  const Int64 Semaines = (JoursEntiersKrT(ADebutKrT) - JoursEntiersKrT(ADebutBase)) / 7;
  // The bounds are tested before the narrowing cast, which would otherwise turn a large gap into
  // an unrelated offset, perhaps of the other sign.
  if (Semaines > std::numeric_limits<ShortInt>::max()) return std::numeric_limits<ShortInt>::max();
  if (Semaines < std::numeric_limits<ShortInt>::min()) return std::numeric_limits<ShortInt>::min();
  return static_cast<ShortInt>(Semaines);
}

void CalculerSemainesImportKrT(TEtatCalendrierKrT& AEtat) {
  AEtat.DecalageSemainesKrT = DecalageSemainesDe(AEtat.DebutSemaineKrT, AEtat.DebutSemaineBase);
  // The defaults are written again on each call, so the branches below need to set only the bound
  // that differs and a second call does not inherit the first one's result.
  AEtat.PremiereSemaineImportKrT = 1;
  AEtat.NombreSemainesImportKrT = CNombreSemainesKrT;
  // A build stops here: both week starts are still 0, so the offset is 0 and weeks 1 to 52 stand.
  if (AEtat.DebutSemaineBase == AEtat.DebutSemaineKrT) return;
  // Widened to Integer so that -D below is computed without overflow even for -128.
  const Integer D = AEtat.DecalageSemainesKrT;
  if (D >= CNombreSemainesKrT || -D >= CNombreSemainesKrT) {
    // No product week falls within the base's year.
    AEtat.PremiereSemaineImportKrT = 0;
    AEtat.NombreSemainesImportKrT = 0;
  } else if (AEtat.DebutSemaineBase < AEtat.DebutSemaineKrT) {
    // With the base starting 2 weeks earlier, D is 2: product week 1 falls on base week 3, and the
    // range is 3 to 52.
    AEtat.PremiereSemaineImportKrT = D + 1;
  } else {
    // D is negative here. With the base starting 2 weeks later, D is -2 and the range is 1 to 50,
    // since product week 52 falls on base week 50.
    AEtat.NombreSemainesImportKrT = CNombreSemainesKrT + D;
  }
}

bool SemainesTropEloigneesKrT(const TEtatCalendrierKrT& AEtat) {
  // Exactly 360 days still passes. That is an offset of 51 weeks, at which a single product week
  // still fits: week 1 on base week 52, or week 52 on base week 1.
  return std::fabs(AEtat.DebutSemaineBase - AEtat.DebutSemaineKrT) > CEcartMaximalSemainesKrT;
}

bool PlacerSemainePeriodeKrT(TypeDomaine& AQZ1, TypeDomaine& AQZ2, Integer AIdent, bool AEstSemaineA,
                             ShortInt ADecalage) {
  const Integer O = ADecalage;
  // Accepts the product week only if AIdent + O stays within 1 to 52. At O = 3, weeks 1 to 49 land
  // on 4 to 52; at O = -2, weeks 3 to 52 land on 1 to 50.
  const bool Prise = AIdent >= 1 && AIdent <= CNombreSemainesKrT &&
                     (O == 0 || (O > 0 && AIdent <= CNombreSemainesKrT - O) || (O < 0 && AIdent > -O));
  if (!Prise) return false;
  PlacerSemaineKrT(AQZ1, AQZ2, AIdent + O, AEstSemaineA);
  // Base weeks before the product's year have no record of their own, so the first product week
  // fills them. At O = 3 with week 1 in A, base week 4 is A, then 3 is B, 2 is A and 1 is B.
  if (O > 0 && AIdent == 1) {
    // Base weeks O down to 1, the one just before the product's first week of the other period.
    bool EstA = !AEstSemaineA;
    for (Integer S = O; S >= 1; --S, EstA = !EstA) PlacerSemaineKrT(AQZ1, AQZ2, S, EstA);
  } else if (O < 0 && AIdent == CNombreSemainesKrT) {
    // The weeks after the product's year do not alternate. At O = -2, product week 52 gives its
    // period to base weeks 50, 51 and 52.
    for (Integer S = CNombreSemainesKrT + O; S <= CNombreSemainesKrT; ++S) PlacerSemaineKrT(AQZ1, AQZ2, S, AEstSemaineA);
  }
  // True tells LirePeriodesKrT that the sets changed and must be written back.
  return true;
}

bool CalendrierKrTRetenu(TypeGenreNotation AGenre, Integer ANombrePeriodes) {
  // Aucun matches neither test, so a calendar of unknown type is dropped whatever its number of
  // periods.
  return (AGenre == Trimestrielle && ANombrePeriodes < 4) || (AGenre == Semestrielle && ANombrePeriodes < 3);
}

TypeGenreNotation GenreCalendrierKrT(const String& ATexte) {
  // Surrounding spaces are removed, but case counts: a lower-case "t" gives Aucun.
  const String T(Trim(ATexte));
  if (T == u"T") return Trimestrielle;
  if (T == u"S") return Semestrielle;
  return Aucun;
}

TypeDomaine DomaineImportKrTDe(TDateTime ADebut, const TParametresAnnee& AAnnee) {
  const TDateTime PremiereSemaine = AAnnee.GetPremiereDateSemaine();
  // Day 364 after the first week's start already belongs to week 364 / 7 + 1 = 53, which is why
  // the week numbers are capped at 52 below.
  const TDateTime Fin = std::min(PremiereSemaine + 364, AAnnee.GetDerniereDate());
  TypeDomaine D = TMethodesDomaine::CreerDepuisDates(ADebut, Fin, PremiereSemaine);
  const Int64 SemaineDebut = (JoursEntiersKrT(ADebut) - JoursEntiersKrT(PremiereSemaine)) / 7 + 1;
  const Int64 SemaineFin = (JoursEntiersKrT(Fin) - JoursEntiersKrT(PremiereSemaine)) / 7 + 1;
  // Used only when the dates gave an empty set. A start before the first week is left out, because
  // division toward zero would count up to 6 days before it as week 1.
  if (D.EstVide() && JoursEntiersKrT(ADebut) >= JoursEntiersKrT(PremiereSemaine) && SemaineDebut >= 1)
    D.InclureIntervalle(static_cast<Integer>(std::min<Int64>(SemaineDebut, CNombreSemainesKrT)),
                        static_cast<Integer>(std::min<Int64>(SemaineFin, CNombreSemainesKrT)));
  return D;
}

// Reads and checks the record without touching the base or the shared state. RefuserChampKrT
// throws, so a refused value leaves no partial result.
TypeConstantesGrilleKrT LireConstantesGrilleKrT(TFichierDBase& AFichier) {
  TypeConstantesGrilleKrT C;
  C.PremiereDate = AFichier.LireDate(u"PREMDATE");
  C.DerniereDate = AFichier.LireDate(u"DERDATE");
  // Without PREJOURSEM, the week is taken to begin on the weekday of the year's first date.
  C.PremierJourSemaine = AFichier.ChampExiste(u"PREJOURSEM") ? LireEntierKrT(AFichier, u"PREJOURSEM")
                                                             : JourSemaineKrT(C.PremiereDate);
  for (Integer J = 0; J < 7; ++J) C.JoursOuverts[J] = AFichier.LireNombre(CChampsJours[J]) != 0;
  C.PlacesParHeure = LireEntierKrT(AFichier, u"PLACEPARH");
  // Must come before the division below, which it protects from a zero divisor. LireEntierKrT also
  // gives 0 for a value beyond 32 bits, so such a value is refused here too.
  if (C.PlacesParHeure <= 0) RefuserChampKrT(AFichier, u"PLACEPARH", Texte(SLectureKrTPlacesParHeure));
  C.PlacesParJour = LireEntierKrT(AFichier, u"PLACEPARJ");
  if (C.PlacesParJour < 0) RefuserChampKrT(AFichier, u"PLACEPARJ", Texte(SLectureKrTPlacesParJour));
  // An incomplete last sequence is dropped: 21 places a day at 2 per hour give 10 sequences.
  C.SequencesParJour = C.PlacesParJour / C.PlacesParHeure;
  C.PlaceDemiPension = LireEntierKrT(AFichier, u"FINPENSION");
  // Places count from 0, so a value equal to the day's place count is brought back to the last
  // place: 20 of 20 becomes 19. With no places and a 0 in the field it becomes -1, which
  // LireConstantesKrT skips.
  if (C.PlaceDemiPension == C.PlacesParJour) C.PlaceDemiPension = C.PlacesParJour - 1;
  C.DureeSequence = 1.0 / 24;
  if (AFichier.ChampExiste(u"DUREESEQ")) {
    const Integer Minutes = LireEntierKrT(AFichier, u"DUREESEQ");
    if (Minutes < 1 || Minutes > 1440) RefuserChampKrT(AFichier, u"DUREESEQ", Texte(SLectureKrTDureeSequence));
    // Stored as a fraction of a day: 55 minutes give 55 / 1440, about 0.038.
    C.DureeSequence = Minutes / 1440.0;
  }
  return C;
}

// Splits at the first lower-case "h" and accepts nothing but digits on each side: "8h30" gives 510
// / 1440, while "8H30", "8 h 30" and "h30" give 0.
TDateTime HeureDeLibelleKrT(const String& ATexte) {
  const String T(Trim(ATexte));
  const size_t H = T.find(u'h');
  auto Nombre = [](StringView A, Integer& AValeur) {
    // Four digits at most, so the sum cannot overflow; the range check on hours and minutes comes
    // later.
    if (A.empty() || A.size() > 4) return false;
    AValeur = 0;
    for (char16_t C : A) {
      if (C < u'0' || C > u'9') return false;
      AValeur = AValeur * 10 + (C - u'0');
    }
    return true;
  };
  Integer Heures = 0, Minutes = 0;
  const StringView Vue(T);
  if (!Nombre(Vue.substr(0, H), Heures)) return 0;
  // Minutes are read only if something follows the "h"; "8h" would otherwise fail on an empty text
  // and lose its hour.
  if (H != String::npos && H + 1 < T.size() && !Nombre(Vue.substr(H + 1), Minutes)) return 0;
  if (Heures > 23 || Minutes > 59) return 0;
  return (Heures * 60 + Minutes) / 1440.0;
}

Integer LireConstantesKrT(TFichierDBase& AFichier) {
  if (!ContexteLectureKrT) return 0;
  const Byte Genre = ContexteLectureKrT->Genre;
  const bool Construction = EstConstructionKrT(Genre);
  // Read in full before any service call, so a refused field stops the record with the base's grid
  // still untouched.
  const TypeConstantesGrilleKrT C = LireConstantesGrilleKrT(AFichier);
  using TVersion = TGestionVersionImportDonneesExternes;
  TVersion::InitialiserVersionImport(false, Genre == cGenreImportConstructionKRT || Genre == cGenreImportRecuperationKRT ||
                                                Genre == cGenreImportMAJAutoCoursKRT);
  TVersion::LireVersionProduit(AFichier);
  TBaseXiDor* Base = BaseXiDorHelpers();
  const TParametresGrille* Grille = Base ? Base->Parametres<TParametresGrille>() : nullptr;
  const TParametresAnnee* Annee = Base ? Base->Parametres<TParametresAnnee>() : nullptr;

  using IGrille = IServiceParametresGrille;
  if (Construction) {
    AppelServiceVlt<IGrille>([&](IGrille& S) { S.ModifierPremierJourSemaine(C.PremierJourSemaine, true); });
    // No free half-day; the first refusal ends the step.
    for (Cardinal J = 0; J < 7; ++J)
      if (!AppelServiceVlt<IGrille>([&](IGrille& S) { S.ModifierJoursLibres(Matin, J, false); }) ||
          !AppelServiceVlt<IGrille>([&](IGrille& S) { S.ModifierJoursLibres(ApresMidi, J, false); }))
        break;
  } else {
    // An update only notes the product's first weekday; the base keeps its own.
    EtatCalendrierKrT.PremierJourSemaineKrT = static_cast<Word>(C.PremierJourSemaine);
  }
  // Monday to Saturday, then Sunday.
  for (Integer Jour : {2, 3, 4, 5, 6, 7, 1}) {
    const bool Ouvert = C.JoursOuverts[Jour - 1];
    if (!Grille) break;
    // The grid's index for a weekday need not equal its number, so it is looked up and checked
    // against 0 to 6 before it indexes the open days.
    const Integer Indice = Grille->IndiceGrilleDeJourSemaine(Jour);
    if (Indice < 0 || Indice > 6) continue;
    // An update calls the service only for days whose state differs; a build writes each day.
    if (Construction || Grille->GetJoursOuvres()[Indice] != Ouvert)
      AppelServiceVlt<IGrille>([&](IGrille& S) { S.ModifierJourOuvre(static_cast<Cardinal>(Indice), Ouvert); });
  }
  AppelServiceVlt<IGrille>([&](IGrille& S) { S.ModifierPlacesParSequence(static_cast<Cardinal>(C.PlacesParHeure)); });
  AppelServiceVlt<IGrille>([&](IGrille& S) { S.ModifierSequencesParJour(static_cast<Cardinal>(C.SequencesParJour)); });
  // A negative place means there is none to set, and the cast to Cardinal would turn it into a
  // huge number.
  if (C.PlaceDemiPension >= 0) {
    const Cardinal Place = static_cast<Cardinal>(C.PlaceDemiPension);
    AppelServiceVlt<IGrille>([&](IGrille& S) { S.ModifierDemiPensionDebutFin(Place, Place); });
    AppelServiceVlt<IGrille>([&](IGrille& S) { S.ModifierPlaceDemiJourneeAbsence(Place); });
  }
  AppelServiceVlt<IGrille>([&](IGrille& S) { S.ModifierDureeSequence(C.DureeSequence); });

  if (Construction) {
    AffecterPremiereDateKrT(GetNumeroBaseCourante(), C.PremiereDate, false, true, false);
    AffecterDerniereDateKrT(GetNumeroBaseCourante(), C.DerniereDate);
  } else {
    // Both week starts must be in place before CalculerSemainesImportKrT runs below. The product's
    // start uses the product's own first weekday.
    EtatCalendrierKrT.DebutSemaineBase = Annee ? Annee->GetPremiereDateSemaine() : 0;
    EtatCalendrierKrT.PremiereDateKrT = C.PremiereDate;
    EtatCalendrierKrT.DerniereDateKrT = C.DerniereDate;
    EtatCalendrierKrT.DebutSemaineKrT = DebutSemaineKrTDe(C.PremiereDate, C.PremierJourSemaine);
  }
  CalculerSemainesImportKrT(EtatCalendrierKrT);

  // The course import's start date and weeks, within the base's year.
  if (Construction || (!TVersion::NouvelleGestionKRTDImportDesCours() && !TVersion::NouvelleGestionZQDImportDesCours()))
    TVersion::SetDateDebutImport(Annee ? Annee->GetPremiereDate() : 0);
  // Validation may reset the start date, so the weeks of the import are computed after it, from
  // the date read back.
  TVersion::ValidationDeLaDateDebutImportDesCoursSinonEstReInitialisee();
  if (Annee) TVersion::SetDomaineImport(DomaineImportKrTDe(TVersion::DateDebutImportDesCours(), *Annee));
  return 0;
}

Integer LireLibellesHeureKrT(TFichierDBase& AFichier) {
  // The record carries no place number: its rank among the records read in this run is its place,
  // so the file must be read in order.
  const Integer P = EtatCalendrierKrT.RangPlaceLibelleKrT;
  EtatCalendrierKrT.AffichageSequencesKrT = LireEntierKrT(AFichier, u"AFFICHSEQ");
  if (EtatCalendrierKrT.AffichageSequencesKrT != 0)
    CreerSequenceGrilleCourant(AFichier.LireChaine(u"NOMSEQ"), AFichier.LireNombre(u"ECRANSEQ") != 0,
                               AFichier.LireNombre(u"IMPRSEQ") != 0);
  TBaseXiDor* Base = BaseXiDorHelpers();
  const TParametresGrille* Grille = Base ? Base->Parametres<TParametresGrille>() : nullptr;
  if (Grille && P <= Grille->PlacesParJour()) {
    using ILibelle = IServiceParametresLibelle;
    const Cardinal Place = static_cast<Cardinal>(P);
    struct {
      TypePositionPlage Position;
      const char16_t* Heure;
      const char16_t* Ecran;
      const char16_t* Impression;
    } const Bornes[2] = {{H_Debut, u"STRHEURDEB", u"ECRANDEB", u"IMPRDEB"}, {H_Fin, u"STRHEURFIN", u"ECRANFIN", u"IMPRFIN"}};
    for (const auto& B : Bornes) {
      const TDateTime Heure = HeureDeLibelleKrT(AFichier.LireChaine(B.Heure));
      const bool Ecran = AFichier.LireNombre(B.Ecran) != 0;
      const bool Impression = AFichier.LireNombre(B.Impression) != 0;
      AppelServiceVlt<ILibelle>([&](ILibelle& S) { S.ModifierHeureLibelleHoraire(B.Position, Place, Heure); });
      // The local Ecran is the flag just read and hides the enumerator, which is why the output
      // device is written qv::Ecran.
      AppelServiceVlt<ILibelle>([&](ILibelle& S) { S.ModifierAfficherHeureLibelleHoraire(B.Position, Place, qv::Ecran, Ecran); });
      AppelServiceVlt<ILibelle>(
          [&](ILibelle& S) { S.ModifierAfficherHeureLibelleHoraire(B.Position, Place, qv::Imprimante, Impression); });
    }
  }
  // Advanced even when the label was not written, so later records keep their places.
  ++EtatCalendrierKrT.RangPlaceLibelleKrT;
  return 0;
}

Integer LirePeriodesKrT(TFichierDBase& AFichier) {
  if (SemainesTropEloigneesKrT(EtatCalendrierKrT)) return 0;
  const Integer Semaine = LireEntierKrT(AFichier, u"IDENT");
  // Any text other than "A" counts as period B.
  const bool EstA = LireTexteKrT(AFichier, u"PERIODE") == u"A";
  TBaseXiDor* Base = BaseXiDorHelpers();
  const TParametresAnnee* Annee = Base ? Base->Parametres<TParametresAnnee>() : nullptr;
  if (!Annee) return 0;
  // The qualified name is required: inside its own initializer, the plain QZ1 would already mean
  // the local set.
  TypeDomaine QZ1 = Annee->GetDomaineFrequence(qv::QZ1);
  TypeDomaine QZ2 = Annee->GetDomaineFrequence(qv::QZ2);
  if (!PlacerSemainePeriodeKrT(QZ1, QZ2, Semaine, EstA, EtatCalendrierKrT.DecalageSemainesKrT)) return 0;
  using IAnnee = IServiceParametresAnnee;
  // Both sets are written, since placing a week in one takes it out of the other.
  AppelServiceVlt<IAnnee>([&](IAnnee& S) { S.ModifierDomainesFrequences(qv::QZ1, QZ1, false); });
  AppelServiceVlt<IAnnee>([&](IAnnee& S) { S.ModifierDomainesFrequences(qv::QZ2, QZ2, false); });
  return 0;
}

Integer LireJoursFeriesKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiJourFerieKrT) return 0;
  TypeJourFerieKrT J{};
  J.DateDebut = AFichier.LireDate(u"DEBUT");
  J.DateFin = AFichier.LireDate(u"FIN");
  T->XiJourFerieKrT->Creer(J);
  return 0;
}

Integer LireCalendriersKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiCalendrierKrT) return 0;
  TypeCalendrierKrT C{};
  C.NumCalendrier = LireIdentKrT(AFichier, u"NCAL");
  // Files without a TYPE field carry the "T" or "S" code in NOM.
  C.TypeCalendrier = GenreCalendrierKrT(AFichier.LireChaine(AFichier.ChampExiste(u"TYPE") ? u"TYPE" : u"NOM"));
  if (AFichier.ChampExiste(u"LIBELLE")) C.Nom = LireTexteKrT(AFichier, u"LIBELLE");
  if (CalendrierKrTRetenu(C.TypeCalendrier, LireEntierKrT(AFichier, u"NP"))) T->XiCalendrierKrT->Creer(C);
  return 0;
}

Integer LireEtablissementKrT(TFichierDBase& AFichier) {
  const TRequetesEtablissementBase* Requetes = RequetesCourantes<TRequetesEtablissementBase>();
  const Cardinal NumeroBase = NumeroEtablissementPrincipal(TableCourante<TXiEtablissementBase>());
  Cardinal Numero = 0;
  TypeEtablissement E;
  // Fills Numero and E with the base's own record. Fields the file does not have, such as ADR2,
  // ACA or SCO, therefore keep the base's values when the whole record is written back.
  if (!Requetes || !Requetes->ChercherEtablissementDeBase(NumeroBase, Numero, E)) return 1;
  TypeCoordonneesEtablissement C = Requetes->GetCoordonneesEtablissementDeBase(NumeroBase);
  E.Nom = AFichier.LireChaine(u"NOM");
  C.Adresse1 = AFichier.LireChaine(u"ADR");
  if (AFichier.ChampExiste(u"ADR2")) C.Adresse2 = AFichier.LireChaine(u"ADR2");
  E.NumeroRNE = AFichier.LireChaine(u"NUM");
  C.CodePostal = AFichier.LireChaine(u"CP");
  const String Ville = LireTexteKrT(AFichier, u"VILLE");
  if (AFichier.ChampExiste(u"ACA")) E.Academie = AFichier.LireChaine(u"ACA");
  const String Departement = AFichier.ChampExiste(u"DEP") ? LireTexteKrT(AFichier, u"DEP") : String();
  C.TelSecretariat = AFichier.LireChaine(u"SEC");
  if (AFichier.ChampExiste(u"SCO")) C.TelScolarite = AFichier.LireChaine(u"SCO");
  C.Fax = AFichier.LireChaine(u"FAX");
  C.NumeroDepartement = NumeroDepartementKrT(Departement, Departement);
  // The town is looked up within the department, so the department's number must be found first.
  C.NumeroVille = NumeroVilleKrT(Ville, C.NumeroDepartement);
  using IEtab = IServiceEtablissement;
  AppelServiceVlt<IEtab>([&](IEtab& S) { S.ModifierSurModele(Numero, E); });
  AppelServiceVlt<IEtab>([&](IEtab& S) { S.ModifierCoordonnees(Numero, C); });
  // The first record only.
  return 1;
}

// ActionDeFichierKrT finds a reader here by file name, ignoring case. The size is repeated in the
// header's declaration, so a new entry changes both.
const TypeLecteurDeFichierKrT LecteursCalendrierKrT[6] = {
    {u"KRT_ETAB.DBF", &ActionLecteurKrT<&LireEtablissementKrT>},
    {u"KRT_CONSTANTE.DBF", &ActionLecteurKrT<&LireConstantesKrT>},
    {u"KRT_LIBELLEHEURE.DBF", &ActionLecteurKrT<&LireLibellesHeureKrT>},
    {u"KRT_PERIODE.DBF", &ActionLecteurKrT<&LirePeriodesKrT>},
    {u"KRT_JOURFERIE.DBF", &ActionLecteurKrT<&LireJoursFeriesKrT>},
    {u"KRT_CALENDRIER.DBF", &ActionLecteurKrT<&LireCalendriersKrT>},
};

}  // namespace qv
