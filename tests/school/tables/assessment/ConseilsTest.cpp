// Class councils and their sessions, summons, session hours, unavailabilities and hindering
// courses, the council queries, and the weeks the councils take from the timetable's lessons.
#include "../timetable/AideCalendrier.h"
#include "../timetable/AideRelationsCours.h"

#include <bit>
#include <numeric>

#include "core/base/DateHeure.h"
#include "school/tables/assessment/Requetes_Conseils.h"
#include "school/tables/assessment/Requetes_IndisponibiliteParticipantConseil.h"
#include "school/tables/assessment/Requetes_SessionsConseil.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.h"
#include "school/tables/assessment/TableDor_HoraireSession.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/timetable/RequetesVisu_EtiquetteCours.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "tables/XiCS.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

// Builds a small school year and the council records on top of it, then checks what the tables
// accept and what the queries derive from them. Sessions come first: a council needs a session's
// number, and summons, unavailabilities and hindering courses in turn refer to a council or a
// session. The tests write through the helpers below and read back through the tables' lookups or
// the request objects. Places are the common currency: they count from the session's first day, so
// a date becomes a day index times the places per day plus the place in that day.
class Conseils : public TAideRelationsCours {
 protected:
  Conseils() {
    // The year has to exist before the period is added. FPeriode is then the period that Session
    // gives to the sessions it creates.
    PreparerAnnee(*FBase);
    FPeriode = Article(FPeriodes, 1, [](TypePeriodeNotation& P) { P.Libelle = u"Année"; });
  }
  // The clock is set through a free function and outlives the fixture, so it is put back here;
  // otherwise a date fixed by one test would reach the next one.
  ~Conseils() override { DefinirHorloge(FAncienneHorloge); }

  void Horloge(TDateTime AMaintenant) {
    const THorloge A = DefinirHorloge([AMaintenant] { return AMaintenant; });
    // DefinirHorloge hands back the clock it replaces. Only the first one is kept: on a second
    // call, as in a loop over dates, the replaced clock is the test's own lambda, and restoring
    // that would leave the time frozen.
    if (!FHorlogeChangee) FAncienneHorloge = A;
    FHorlogeChangee = true;
  }
  // A session from ADebut to AFin whose day begins at the timetable's place 0, at the grid's
  // resolution (2 places a sequence), ten sequences long.
  Cardinal Session(const char16_t* ALibelle, TDateTime ADebut, TDateTime AFin, Cardinal ARelative = 0,
                   Cardinal APlacesParSequence = 2, Cardinal ADureeParJour = 20) {
    TypeSessionConseil S{};
    // Defaults go in first and the chosen fields over them; calling this later would overwrite the
    // arguments. Fields not set below keep their default values.
    FSessions.InitialiserContenu(S);
    S.Libelle = ALibelle;
    S.DateDebut = ADebut;
    S.DateFin = AFin;
    S.PlaceRelativeAKrT = ARelative;
    S.PlacesParSequence = APlacesParSequence;
    S.DureeParJour = ADureeParJour;
    S.NumeroPeriodeNotation = FPeriode;
    // Creation is refused with an exception when the label is already taken, so tests with several
    // sessions give each its own label.
    return FSessions.Creer(S);
  }
  // A council of the session carried by a new council course at that session place (placed
  // unless AEtat says otherwise), with those teachers taking part.
  Cardinal Conseil(Cardinal ASession, Cardinal APlace, Cardinal ADuree, std::initializer_list<Cardinal> AProfs = {},
                   TypeEtatCours AEtat = Pose, bool AExtrait = true) {
    // The council has no place of its own: place, duration and state all live on this course, and
    // the council only points to it.
    const Cardinal C = Cours(APlace, ADuree, DomaineAnneeComplete, ConseilDeClasse);
    TypeCours L = FCours.Lire(C);
    L.Etat = AEtat;
    // The state is changed by rewriting the whole record without checks, so that any state can be
    // set up directly, including an imposed or a not placed one.
    FCours.ModifierArticleSansControle(C, L);
    // Teachers are linked to the course, not to the council.
    for (const Cardinal P : AProfs) Relier(C, Professeur, P);
    TypeConseilDeClasse K{};
    FConseils.InitialiserContenu(K);
    K.NumeroSession = ASession;
    K.NumeroCours = C;
    K.EstExtrait = AExtrait;
    return FConseils.Creer(K);
  }
  // APresident only sets the person's flag for being able to preside; the summons is a separate
  // record, and both count in EstPresidentDuConseil.
  Cardinal Personnel(Cardinal AIdent, const char16_t* ANom, bool APresident = true) {
    return Article(FPersonnels, AIdent, [&](TypePersonnel& P) {
      P.Nom = ANom;
      P.PresidentConseil = APresident;
    });
  }
  // Throws when the council already has this person under the same kind, or already has a
  // president and AGenre asks for another.
  Cardinal Convocation(Cardinal AConseil, TypeGenreConvocationConseil AGenre, Cardinal AConvoque,
                       bool AObligatoire = true) {
    TypeConvocationConseil C{};
    C.NumeroConseil = AConseil;
    C.GenreConvoque = AGenre;
    C.NumeroConvoque = AConvoque;
    C.EstObligatoire = AObligatoire;
    return FConvocations.Creer(C);
  }
  // A session holds one record per course: a second one throws, even with a different priority.
  Cardinal Genant(Cardinal ASession, Cardinal ACours, TypePrioriteCoursGenant APriorite) {
    TypeCoursGenantSession G{};
    G.NumeroSession = ASession;
    G.NumeroCours = ACours;
    G.Priorite = APriorite;
    return FGenants.Creer(G);
  }

  // These references are bound after the base class has been constructed, which is what makes
  // FBase usable here, and before the constructor body, which already writes to FPeriodes.
  TXiPeriodeNotation& FPeriodes = *FBase->Table<TXiPeriodeNotation>();
  TXiSessionConseil& FSessions = *FBase->Table<TXiSessionConseil>();
  TXiConseilDeClasse& FConseils = *FBase->Table<TXiConseilDeClasse>();
  TXiConvocationConseil& FConvocations = *FBase->Table<TXiConvocationConseil>();
  TXiCoursGenantSession& FGenants = *FBase->Table<TXiCoursGenantSession>();
  TXiIndisponibiliteParticipantConseil& FIndisponibilites = *FBase->Table<TXiIndisponibiliteParticipantConseil>();
  TXiPersonnel& FPersonnels = *FBase->Table<TXiPersonnel>();
  TRequetesSessionsConseil& FRequetesSessions = *FBase->Requetes<TRequetesSessionsConseil>();
  TRequetesConseils& FRequetes = *FBase->Requetes<TRequetesConseils>();
  Cardinal FPeriode = 0;
  // Holds the clock found by the first call to Horloge; it is meaningful only once FHorlogeChangee
  // is true.
  THorloge FAncienneHorloge;
  bool FHorlogeChangee = false;
};

// --- Sessions and councils

TEST_F(Conseils, UneNouvelleSessionCommenceAujourdhuiDansLAnneeSinonAuPremierJour) {
  // A day of 9 sequences of 2 places gives 18 places, numbered 0 to 17. The defaults expected
  // below depend on these figures.
  TypeValeursGrille V;
  V.JoursOuvres = {true, true, true, true, true, false, false};
  V.PremierJourSemaine = 2;
  V.PlacesParSequence = 2;
  V.SequencesParJour = 9;
  V.DureeSequence = 1.0 / 24;
  FBase->Parametres<TParametresGrille>()->Initialiser(V);
  // Makes FPeriode the predefined annual period, which a new session is expected to carry below.
  FPeriodes.SetNumeroPeriodePredefinie(FPeriode, pnAnnuelle);
  struct Cas {
    TDateTime Maintenant, Debut;
  } LCas[] = {{Date(2026, 10, 15) + 0.4, Date(2026, 10, 15)},  // inside the year: today, whole
              {Date(2026, 8, 1) + 0.4, Date(2026, 9, 1)},      // before it: the year's first date
              {Date(2027, 7, 14), Date(2026, 9, 1)}};          // after it
  for (const Cas& C : LCas) {
    Horloge(C.Maintenant);
    TypeSessionConseil S{};
    FSessions.InitialiserContenu(S);
    // The clock reads 0.4 of a day past midnight, about 9:36, in the first two cases; the start
    // must still be a whole date.
    EXPECT_EQ(S.DateDebut, C.Debut);
    EXPECT_EQ(S.DateFin, C.Debut + 7);
    // The default session day starts at 18, the first place after the grid's 0 to 17, and lasts 4
    // places, that is two sequences of 2.
    EXPECT_EQ((std::array{S.PlaceRelativeAKrT, S.PlacesParSequence, S.DureeParJour, S.PlacesDansSession,
                          S.DureeParDefaut}),
              (std::array<Cardinal, 5>{18, 2, 4, 4, 2}));
    EXPECT_EQ(S.NumeroPeriodeNotation, FPeriode);
    EXPECT_TRUE(S.ProfsObligatoiresSurAjoutConseil);
    EXPECT_EQ(S.JoursDansSession + S.NbMaxConseils, 0u);
  }
  TypeConseilDeClasse K{};
  FConseils.InitialiserContenu(K);
  EXPECT_TRUE(K.EstExtrait);
  EXPECT_EQ(K.CouleurConseil, 0xFF00000Fu);
  EXPECT_EQ(K.NumeroSession + K.NumeroCours, 0u);
}

TEST_F(Conseils, LibelleEtCoursUniquesConseilsExtraitsDAbord) {
  const Cardinal S = Session(u"T1", Date(2026, 12, 7), Date(2026, 12, 18));
  // The dates do not overlap those of the first session, so the label alone causes the refusal.
  EXPECT_THROW(Session(u"T1", Date(2027, 3, 1), Date(2027, 3, 5)), EExceptionCreationImpossible);
  const Cardinal A = Conseil(S, 0, 2, {}, Pose, false);
  const Cardinal B = Conseil(S, 4, 2, {}, Pose, true);
  const Cardinal C = Conseil(S, 8, 2, {}, Pose, false);
  const Cardinal D = Conseil(S, 12, 2, {}, Pose, true);
  // Extracted councils come first, then the others, each group in creation order: B and D, then A
  // and C.
  EXPECT_EQ(FConseils.GetListeConseilsDeSession(S), (TCardinalDynArray{B, D, A, C}));
  TypeConseilDeClasse K = FConseils.Lire(A);
  // The copy is presented as a new record, so what remains in conflict is the course it shares
  // with A.
  K.Ident = 0;
  EXPECT_THROW(FConseils.Creer(K), EExceptionCreationImpossible);  // a second council on A's course
  EXPECT_EQ(FConseils.GetNumeroConseilDeCours(K.NumeroCours), A);
  EXPECT_EQ(FConseils.GetNumeroSessionDeConseil(B), S);
  // Number 0 and, further down, a deleted council both give session 0 rather than an exception, so
  // callers can test the result.
  EXPECT_EQ(FConseils.GetNumeroSessionDeConseil(0), 0u);
  FConseils.Supprimer(B);
  EXPECT_EQ(FConseils.GetNumeroSessionDeConseil(B), 0u);
  EXPECT_EQ(FSessions.GetListeSessionsDePeriodeNotation(FPeriode), TCardinalDynArray{S});
}

// The councils of a class (its council courses over the year), the classes of a council and of
// its session, each once, ascending.
TEST_F(Conseils, ClassesEtConseils) {
  const Cardinal S = Session(u"T1", Date(2026, 12, 7), Date(2026, 12, 18));
  const Cardinal A = UneClasse(21, u"6A"), B = UneClasse(22, u"6B");
  const Cardinal K1 = Conseil(S, 0, 2), K2 = Conseil(S, 4, 2);
  // Linked in descending order, B before A, so that the ascending result below has to come from
  // sorting and not from the order of the links.
  Relier(FConseils.Lire(K1).NumeroCours, TypeGenreRessource::Classe, B);
  Relier(FConseils.Lire(K1).NumeroCours, TypeGenreRessource::Classe, A);
  Relier(FConseils.Lire(K2).NumeroCours, TypeGenreRessource::Classe, A);
  Relier(Cours(8, 2), TypeGenreRessource::Classe, A);  // a lesson: no council
  EXPECT_EQ(FRequetes.ListeConseilsDeClasse(A), (TCardinalDynArray{K1, K2}));
  EXPECT_EQ(FRequetes.ListeConseilsDeClasse(B), TCardinalDynArray{K1});
  EXPECT_EQ(FRequetes.ListeClassesDuConseil(K1), (TCardinalDynArray{A, B}));
  EXPECT_TRUE(FRequetes.ListeClassesDuConseil(0).empty());
  // A takes part in both councils, yet appears once.
  EXPECT_EQ(FRequetes.ListeClassesDeSession(S), (TCardinalDynArray{A, B}));
}

// --- Summons, hours, unavailabilities, hindering courses

TEST_F(Conseils, ConvocationsUnParGenreEtPersonneUnSeulPresident) {
  const Cardinal S = Session(u"T1", Date(2026, 12, 7), Date(2026, 12, 18));
  const Cardinal K = Conseil(S, 0, 2);
  const Cardinal Chef = Personnel(1, u"CHEF"), Adjoint = Personnel(2, u"ADJOINT");
  const Cardinal E1 = Article(*test::TableEleves(*FBase), 1, [](TypeEleve& E) { E.Nom = u"E1"; });
  const Cardinal E2 = Article(*test::TableEleves(*FBase), 2, [](TypeEleve& E) { E.Nom = u"E2"; });
  const Cardinal R1 = Article(*FBase->Table<TXiResponsable>(), 1, [](TypeResponsable& R) { R.Nom = u"R1"; R.IdPrv = 0xFFFFFFFF; });
  const Cardinal R2 = Article(*FBase->Table<TXiResponsable>(), 2, [](TypeResponsable& R) { R.Nom = u"R2"; R.IdPrv = 0xFFFFFFFF; });
  const Cardinal P = Convocation(K, GCC_President, Chef);
  struct Cas {
    TypeGenreConvocationConseil Genre;
    Cardinal Convoque;
    // The cases run in order on the same council and build on one another: the last one is refused
    // only because E1 was accepted earlier.
    bool Accepte;
  } LCas[] = {{GCC_President, Chef, false},        // the same summons twice
              {GCC_President, Adjoint, false},     // a second president, even another one
              {GCC_AutrePersonnel, Chef, true},    // the president also as other staff
              {GCC_AutrePersonnel, Adjoint, true}, {GCC_Eleve, E1, true}, {GCC_Eleve, E2, true},
              {GCC_Responsable, R1, true},         {GCC_Responsable, R2, true},
              {GCC_Eleve, E1, false}};
  for (const Cas& C : LCas) {
    if (C.Accepte)
      EXPECT_NE(Convocation(K, C.Genre, C.Convoque), 0u);
    else
      EXPECT_THROW(Convocation(K, C.Genre, C.Convoque), EExceptionCreationImpossible);
  }
  EXPECT_EQ(FConvocations.GetNumeroConvocation(GCC_President, Chef, K), P);
  // The president created before the loop plus the six accepted cases make 7; the refused ones
  // must leave nothing behind.
  EXPECT_EQ(FConvocations.GetListeConvocationsDeConseil(K).size(), 7u);
  EXPECT_EQ(FConvocations.GetListeConvocationsDeConseilEtGenre(K, GCC_Eleve).size(), 2u);
  EXPECT_EQ(FConvocations.GetListeConvocationsDansSession(S, Chef, GCC_President), TCardinalDynArray{P});
  // The summons exists, but in S; a lookup in another session number must not find it.
  EXPECT_TRUE(FConvocations.GetListeConvocationsDansSession(S + 1, Chef, GCC_President).empty());
  // Once per summons: the president also summoned as other staff; the students' left out.
  TypeListeCardinal L;
  FRequetes.ListeConseilsDeConvoqueDansSession(S, {GCC_President, GCC_AutrePersonnel}, Chef, true, L);
  // Chef holds two summons to K, one of each requested kind, hence K twice in the list.
  EXPECT_EQ(L.GetTableau(), (TCardinalDynArray{K, K}));
  EXPECT_TRUE(FRequetes.ListeConseilsDeConvoqueDansSession(S + 1, {GCC_President}, Chef, false).empty());

  TypeHoraireSession H{};
  FBase->Table<TXiHoraireSession>()->InitialiserContenu(H);
  // A new session hour is shown both on screen and in print by default.
  EXPECT_TRUE(H.AffichageHeure[Ecran] && H.AffichageHeure[Imprimante]);
}

TEST_F(Conseils, PlacesIndisponiblesMarqueesSansRepliSur16Bits) {
  const Cardinal S = Session(u"T1", Date(2026, 12, 7), Date(2026, 12, 18));
  const Cardinal S2 = Session(u"T2", Date(2027, 3, 1), Date(2027, 3, 12));
  const Cardinal Prof = UnProfesseur(50, u"PROF");
  auto Indisponible = [&](Cardinal ASession, Cardinal ADebut, Cardinal AFin) {
    TypeIndisponibiliteParticipantConseil I{};
    I.NumeroSession = ASession;
    I.PlaceDebut = ADebut;
    I.PlaceFin = AFin;
    I.GenreParticipant = PC_Professeur;
    I.NumeroParticipant = Prof;
    return FIndisponibilites.Creer(I);
  };
  struct Cas {
    Cardinal Debut, Fin;
    // A place p is bit p % 32 of word p / 32. Places 30 to 33 therefore give bits 30 and 31 of
    // word 0, then bits 0 and 1 of word 1.
    std::vector<std::pair<Cardinal, Cardinal>> Mots;  // word, its bits
  } LCas[] = {{3, 3, {{0, 1u << 3}}},
              {30, 33, {{0, 3u << 30}, {1, 3u}}},
              {65534, 65540, {{2047, 3u << 30}}},  // nothing beyond 65535, nothing folded to 0..4
              {5, 2, {}},                          // an empty range
              {70000, 70010, {}}};
  const TRequetesIndisponibiliteParticipantConseil& Q = *FBase->Requetes<TRequetesIndisponibiliteParticipantConseil>();
  for (const Cas& C : LCas) {
    // Removes the range left by the previous case, whose bits would otherwise be added to this
    // one's.
    for (const Cardinal N : FIndisponibilites.GetListeIndisponibilitesDeSession(S)) FIndisponibilites.Supprimer(N);
    Indisponible(S, C.Debut, C.Fin);
    auto LBits = std::make_unique<TypeBitsPlacesSession>();
    LBits->fill(0);
    Q.MarquerPlacesIndisponibles(S, PC_Professeur, Prof, *LBits);
    TypeBitsPlacesSession LAttendu{};
    for (const auto& [Mot, Bits] : C.Mots) LAttendu[Mot] = Bits;
    // The whole array is compared, so a stray bit in any word fails the case, not just a missing
    // one.
    EXPECT_TRUE(*LBits == LAttendu) << C.Debut << ".." << C.Fin;
  }
  // A short array is bounds-checked too; a set bit stays set.
  std::array<Cardinal, 1> LCourt{1u << 31};
  Q.MarquerPlacesIndisponibles(S, PC_Professeur, Prof, LCourt);
  // The range still recorded is the loop's last, 70000 to 70010, far past this single word. The
  // bit set beforehand must survive, since marking adds bits and does not reset the array.
  EXPECT_EQ(LCourt[0], 1u << 31);

  const Cardinal A = Indisponible(S2, 1, 2);
  const TCardinalDynArray LTous = FIndisponibilites.GetListeIndisponibilitesDeParticipant(Prof, PC_Professeur);
  // One is the last range recorded in S by the loop, the other is A in S2.
  EXPECT_EQ(LTous.size(), 2u);
  // Session 0 means no filter on the session, hence the same list as the call without one.
  EXPECT_EQ(FIndisponibilites.GetListeIndisponibilitesDeParticipantDansSession(Prof, PC_Professeur, 0), LTous);
  EXPECT_EQ(FIndisponibilites.GetListeIndisponibilitesDeParticipantDansSession(Prof, PC_Professeur, S2),
            TCardinalDynArray{A});
}

TEST_F(Conseils, CoursGenantsPrioriteEtCoursPouvantGener) {
  const Cardinal S = Session(u"T1", Date(2026, 12, 7), Date(2026, 12, 18));
  const Cardinal Normal = Cours(0, 2), Annule = Cours(4, 2, DomaineAnneeComplete, EnseignementAnnule);
  const Cardinal Permanence = Cours(8, 2, DomaineAnneeComplete, EnseignementPermanence);
  const Cardinal Pere = Cours(12, 2, DomaineAnneeComplete, EnseignementNormal, CoursPere);
  const Cardinal Fils = Cours(0, 2, DomaineAnneeComplete, EnseignementNormal, CoursFils);
  const Cardinal LConseil = FConseils.Lire(Conseil(S, 0, 2)).NumeroCours;
  Genant(S, Normal, pcgNonObligatoire);
  EXPECT_THROW(Genant(S, Normal, pcgAnnule), EExceptionCreationImpossible);
  EXPECT_EQ(FGenants.GetPrioriteCoursGenant(Normal, S), pcgNonObligatoire);
  // A course without a record counts as cancelled by the session, so the absence of a record is
  // not neutral.
  EXPECT_EQ(FGenants.GetPrioriteCoursGenant(Annule, S), pcgAnnule);  // not recorded
  TypeListeCardinal L;
  // A leftover value that must be gone afterwards: the method replaces the list's content instead
  // of adding to it.
  L.Ajouter(999);
  FGenants.GetListeCoursPouvantGener(L);
  // Cancelled and supervised lessons can hinder, and so can a child course; the parent course and
  // the council's own course are left out.
  EXPECT_EQ(L.GetTableau(), (TCardinalDynArray{Normal, Annule, Permanence, Fils}));
  EXPECT_FALSE(L.Contient(Pere) || L.Contient(LConseil));
}

// --- Council queries

TEST_F(Conseils, ConversionDesPlacesDeLaGrilleEnPlacesDeSession) {
  const Cardinal Fine = Session(u"FINE", Date(2026, 12, 7), Date(2026, 12, 18), 18, 2, 4);
  const Cardinal Grossiere = Session(u"GROSSIERE", Date(2027, 3, 1), Date(2027, 3, 12), 18, 1, 4);
  struct Cas {
    Cardinal Session, p, d;
    bool Resultat;
    Cardinal pSession, dSession;
  } LCas[] = {{Fine, 20, 2, true, 2, 2},   {Fine, 16, 4, true, 0, 2},  {Fine, 16, 2, false, 16, 0},
              {Fine, 22, 2, false, 4, 0},  {Fine, 21, 2, true, 3, 1},  {Grossiere, 21, 3, true, 1, 2}};
  for (const Cas& C : LCas) {
    Cardinal p = C.p, d = C.d;
    EXPECT_EQ(FRequetesSessions.ConvertirEnPlacesDeSession(C.Session, p, d), C.Resultat) << C.p << "," << C.d;
    EXPECT_EQ(d, C.dSession) << C.p << "," << C.d;
    // On failure only the duration, brought down to 0, is checked; the place is not part of the
    // result.
    if (C.Resultat) {
      EXPECT_EQ(p, C.pSession) << C.p << "," << C.d;
    }
  }
  Cardinal p = 20, d = 2;
  EXPECT_FALSE(FRequetesSessions.ConvertirEnPlacesDeSession(0, p, d));
  EXPECT_EQ(p + d, 22u);  // unchanged
  EXPECT_EQ(FRequetesSessions.PlaceSessionDePlaceGrille(18, 4, 0), 36u);
  EXPECT_EQ(FRequetesSessions.PlaceSessionDePlaceGrille(19, 3, 1), 24u);
}

TEST_F(Conseils, PlacementsDUnCoursDuMercrediDansUneSession) {
  // Session days begin at the timetable's place 0 (20 places a day); the course is on
  // Wednesday, the grid's third day, at place 4 of the day.
  const TypePlaceEtDuree T{2 * 20 + 4, 2, SemaineAB, DomaineAnneeComplete};
  const Cardinal Semaine = Session(u"SEMAINE", Date(2026, 9, 7), Date(2026, 9, 14));  // Monday to Monday
  const TypeDomaine Semaine2 = Semaines(2, 2);
  // Only Wednesday 9 September lies between the two Mondays. It is the session's day 2, so the
  // place stays 44 and the weeks shrink to week 2.
  EXPECT_EQ(FRequetesSessions.PlacementsDansSession(Semaine, T),
            (TPlaceEtDureeDynArray{{2 * 20 + 4, 2, SemaineAB, Semaine2}}));
  TypePlaceEtDuree Ailleurs = T;
  // Without week 2 the course never takes place during that session, although its weekday does.
  Ailleurs.Domaine = Semaines(3, 52);
  EXPECT_TRUE(FRequetesSessions.PlacementsDansSession(Semaine, Ailleurs).empty());
  const Cardinal Quinze = Session(u"QUINZE", Date(2026, 9, 9), Date(2026, 9, 23));  // Wednesday, 15 days
  // Session days count working days only. From Wednesday 9, the next Wednesdays are days 5 and 10,
  // not 7 and 14, giving places 4, 104 and 204, with one entry per week because the place differs
  // each time.
  EXPECT_EQ(FRequetesSessions.PlacementsDansSession(Quinze, T),
            (TPlaceEtDureeDynArray{{4, 2, SemaineAB, Semaines(2, 2)},
                                   {5 * 20 + 4, 2, SemaineAB, Semaines(3, 3)},
                                   {10 * 20 + 4, 2, SemaineAB, Semaines(4, 4)}}));
  EXPECT_EQ(FRequetesSessions.DomaineDeSession(Quinze), Semaines(2, 4));
  EXPECT_THROW(FRequetesSessions.DomaineDeSession(0), EExceptionArticleInexistant);
}

// New dates from Tuesday 8 to Friday 11 December for a session from Monday 7 (20 places a day):
// the councils of Monday 7 and Wednesday 16 fall outside, an imposed one apart unless all are
// asked; a council not placed never does.
TEST_F(Conseils, ConseilsHorsDesNouvellesDates) {
  const Cardinal S = Session(u"T1", Date(2026, 12, 7), Date(2026, 12, 18));
  const Cardinal Lundi = Conseil(S, 0, 2, {}, Impose), Jeudi = Conseil(S, 3 * 20, 2);
  // Day 7 of the session is Wednesday 16, as the weekend is not counted: Monday 14 is day 5.
  const Cardinal Mercredi16 = Conseil(S, 7 * 20 + 4, 2);
  // At place 0 it would fall on Monday 7, outside the new dates, but a council that is not placed
  // has no date to lose.
  Conseil(S, 0, 2, {}, APoser);
  (void)Jeudi;
  // Filled beforehand to show that both lists are replaced, not extended.
  TCardinalDynArray Hors{99}, Imposes{99};
  FRequetesSessions.ListeConseilsHorsDates(S, Date(2026, 12, 8), Date(2026, 12, 11), Hors, Imposes, false);
  EXPECT_EQ(Hors, TCardinalDynArray{Mercredi16});
  EXPECT_EQ(Imposes, TCardinalDynArray{Lundi});
  // Imposes still holds Lundi from the first call; asking for all councils moves it to Hors and
  // must empty Imposes.
  FRequetesSessions.ListeConseilsHorsDates(S, Date(2026, 12, 8), Date(2026, 12, 11), Hors, Imposes, true);
  EXPECT_EQ(Hors, (TCardinalDynArray{Lundi, Mercredi16}));
  EXPECT_TRUE(Imposes.empty());
}

TEST_F(Conseils, ChevauchementDUnConseilPlace) {
  const Cardinal S = Session(u"T1", Date(2026, 12, 7), Date(2026, 12, 18));
  const Cardinal Place = Conseil(S, 2, 2), APlacer = Conseil(S, 2, 2, {}, APoser);
  struct Cas {
    Cardinal p, d;
    // The placed council occupies places 2 and 3. From 1 for 2 meets it at place 2; from 0 for 2
    // stops at place 1 and from 4 starts just after, so neighbours do not overlap.
    bool Chevauche;
  } LCas[] = {{1, 2, true}, {3, 5, true}, {0, 2, false}, {4, 1, false}};
  for (const Cas& C : LCas) {
    EXPECT_EQ(FRequetes.ConseilChevauchePlacement(C.p, C.d, Place), C.Chevauche) << C.p << "," << C.d;
    EXPECT_FALSE(FRequetes.ConseilChevauchePlacement(C.p, C.d, APlacer));
  }
  // No council, no overlap: 0 is accepted and answers false.
  EXPECT_FALSE(FRequetes.ConseilChevauchePlacement(2, 2, 0));
}

TEST_F(Conseils, ConvocationsAVenirEtPresident) {
  // A quarter of a day past midnight, that is 6:00 on 20 January.
  Horloge(Date(2027, 1, 20) + 0.25);
  const Cardinal Hier = Session(u"HIER", Date(2027, 1, 11), Date(2027, 1, 19));
  const Cardinal Aujourdhui = Session(u"AUJOURDHUI", Date(2027, 1, 12), Date(2027, 1, 20));
  const Cardinal Demain = Session(u"DEMAIN", Date(2027, 1, 13), Date(2027, 1, 21));
  const Cardinal E = Article(*test::TableEleves(*FBase), 1, [](TypeEleve& L) { L.Nom = u"E"; });
  Convocation(Conseil(Hier, 0, 2), GCC_Eleve, E);
  Convocation(Conseil(Aujourdhui, 0, 2), GCC_Eleve, E);
  const Cardinal AVenir = Convocation(Conseil(Demain, 0, 2), GCC_Eleve, E);
  // The three sessions have already begun, so the end date decides. The one ending on the current
  // day is no longer to come; the one ending the next day is, even though its council stands on
  // the session's first day.
  EXPECT_EQ(FRequetes.ListeConvocationsAVenir(GCC_Eleve, E), TCardinalDynArray{AVenir});

  struct Cas {
    // Presiding takes both the person's flag and a mandatory summons; each of the last two cases
    // lacks one of them.
    bool Drapeau, Obligatoire, President;
  } LCas[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  Cardinal Ident = 10;
  for (const Cas& C : LCas) {
    // A new council for each case, because a council accepts a single president summons.
    const Cardinal K = Conseil(Demain, 4, 2);
    ++Ident;
    const Cardinal P = Personnel(Ident, (u"P" + IntToStr(Ident)).c_str(), C.Drapeau);
    const Cardinal LConvocation = Convocation(K, GCC_President, P, C.Obligatoire);
    Cardinal Trouvee = 99;
    EXPECT_EQ(FRequetes.EstPresidentDuConseil(P, K, Trouvee), C.President);
    // The summons is reported even when the answer is false, so a number other than 0 does not
    // prove that the person presides.
    EXPECT_EQ(Trouvee, LConvocation);
    EXPECT_EQ(FRequetes.GetPresidentDuConseil(K, Trouvee), C.President ? P : 0);
    // Here, by contrast, the summons found is reset to 0 when the council has no valid president.
    EXPECT_EQ(Trouvee, C.President ? LConvocation : 0);
    EXPECT_EQ(FRequetes.EstPersonnelConvoque(P, K), C.President);
  }
}

// --- The weeks councils take from a lesson

class ConseilsEtCours : public Conseils {
 protected:
  ConseilsEtCours() {
    FProf = UnProfesseur(50, u"PROF");
    // Place 44 is also where the test puts its council: in a session starting on a Monday with 20
    // places a day, session places and the week's grid places coincide.
    FLecon = Cours(2 * 20 + 4, 2);  // Wednesday, place 4
    Relier(FLecon, Professeur, FProf);
    FSession = Session(u"SEMAINE", Date(2026, 9, 7), Date(2026, 9, 14));  // week 2
  }
  // Weeks of the year the lesson loses for the given causes; an empty domain means that it loses
  // none.
  TypeDomaine Perdues(CausesIndisponibilite ACauses) const {
    return FBase->Requetes<TRequetesSubstituts>()->DomaineIndisponibiliteCours(FLecon, DomaineAnneeComplete, ACauses);
  }
  // Asks for the same lesson over the whole year, so that the label can be compared with the lost
  // weeks.
  TypeOrigineCreationEtiquetteCours Etiquette() const {
    bool Plusieurs = false;
    return FBase->Requetes<TRequetesVisuEtiquetteCours>()->OrigineEtiquetteDeCours(FLecon, DomaineAnneeComplete,
                                                                                   Plusieurs, false);
  }
  Cardinal FProf = 0, FLecon = 0, FSession = 0;
};

TEST_F(ConseilsEtCours, UneLeconAnnuleeParUneSessionPerdSaSemaine) {
  struct Cas {
    TypePrioriteCoursGenant Priorite;
    TypeEtatCours EtatConseil;
    // The two causes are kept apart: the first gives the weeks lost to the session's record for
    // the course, the second those lost because a placed council occupies the lesson's teacher.
    TypeDomaine Cause32, Cause64;
    TypeOrigineCreationEtiquetteCours Etiquette;
  } LCas[] = {{pcgAnnule, APoser, Semaines(2, 2), {}, OCEC_Pre_AnnuleParConseil},
              {pcgNonObligatoire, APoser, {}, {}, OCEC_Utilisateur},
              {pcgObligatoire, APoser, {}, {}, OCEC_Utilisateur},
              // the council placed on the lesson's time: its teacher sits in it, whatever the record
              {pcgNonObligatoire, Pose, {}, Semaines(2, 2), OCEC_Pre_AnnuleParConseil}};
  for (const Cas& C : LCas) {
    for (const Cardinal N : FConseils.GetListeConseilsDeSession(FSession)) {
      // The course number is read before the council is deleted, since the links and the course
      // are found through it. The links go before the course they refer to.
      const Cardinal LCours = FConseils.Lire(N).NumeroCours;
      FConseils.Supprimer(N);
      for (const Cardinal L : FLiens.NumerosRelationsDeCours(LCours)) FLiens.Supprimer(L);
      FCours.Supprimer(LCours);
    }
    // The lesson and the session stay the same from case to case, and a second record for the pair
    // would be refused.
    for (const Cardinal N : FGenants.GetListeCoursGenantsDeCours(FLecon)) FGenants.Supprimer(N);
    // The council shares the lesson's teacher and place, so its state alone decides whether the
    // two conflict: not placed, it takes no week.
    const Cardinal K = Conseil(FSession, 2 * 20 + 4, 2, {FProf}, C.EtatConseil);
    Genant(FSession, FLecon, C.Priorite);
    EXPECT_EQ(Perdues(CauseSessionsConseil), C.Cause32) << C.Priorite;
    EXPECT_EQ(Perdues(CauseConseilsDeClasse), C.Cause64) << C.Priorite;
    EXPECT_EQ(Etiquette(), C.Etiquette) << C.Priorite;
    TypeDomainesParConseil M;
    FRequetes.DomaineConflitsCoursConseils(FLecon, DomaineAnneeComplete, M);
    // The conflicts by council must agree with the second cause: there is an entry exactly when
    // that cause takes weeks.
    EXPECT_EQ(M.empty(), C.Cause64.EstVide());
    if (!M.empty()) {
      // The entry is keyed by the council, not by its course.
      EXPECT_EQ(M[K], C.Cause64);
    }
  }
}

}  // namespace
}  // namespace qv
