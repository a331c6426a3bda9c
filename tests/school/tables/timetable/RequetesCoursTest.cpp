// Course queries in a school base of 44 grid weeks: the number of weeks of a course, what keeps
// a course from co-teaching (one course per reason), a father's resources that no child takes,
// partial courses with and without rooms, a course beyond a week set, and the courses whose weeks
// fit a calendar of three terms.
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/Requetes_Cours.h"

#include "AideCalendrier.h"
#include "AideRelationsCours.h"

namespace qv {
namespace {

// Checks the course queries against rows that each test writes into a small school base. The
// fixture prepares the school year and three teachers, and its helpers create a course, adjust its
// record and link it to resources. A test then asks the query object about a course number, or
// about a record held in memory, and compares the answer. Rows, links and holidays must be in the
// base before the question that depends on them, and several tests change a row between two
// questions to show that the answer follows.
class RequetesCours : public TAideRelationsCours {
 protected:
  RequetesCours() {
    PreparerAnnee(*FBase);
    FT1 = UnProfesseur(1, u"UN");
    FT2 = UnProfesseur(2, u"DEUX");
    FT3 = UnProfesseur(3, u"TROIS");
  }
  // A course of two places at place 0, changed by AChanger.
  template <class TChanger>
  Cardinal CoursDe(TChanger&& AChanger) {
    const Cardinal R = Cours(0, 2);
    TypeCours L = FCours.Lire(R);
    // The full year is set before the callback runs, so a caller can narrow the weeks and its
    // value is the one kept.
    L.DomainePotentiel = DomaineAnneeComplete;
    AChanger(L);
    FCours.ModifierArticleSansControle(R, L);
    return R;
  }
  // A normal simple course of all weeks taught by T1 and T2 without precision.
  Cardinal CoursADeux() {
    const Cardinal R = CoursDe([](TypeCours&) {});
    Relier(R, Professeur, FT1);
    Relier(R, Professeur, FT2);
    return R;
  }

  // The base belongs to the parent fixture, so it already exists when this reference is bound.
  TRequetesCours& FRequetes = *FBase->Requetes<TRequetesCours>();
  Cardinal FT1 = 0, FT2 = 0, FT3 = 0;
};

TEST_F(RequetesCours, DureeEtNombreDeSemaines) {
  TypeCours L = FCours.Lire(Cours(0, 3));
  EXPECT_EQ(FRequetes.DureeCoursEnDuree(L), TypeDuree::Creer(3.0 / 48));
  // A number that names no course gives an empty duration instead of failing.
  EXPECT_EQ(FRequetes.DureeDeCours(99), TypeDuree{});

  L.DomainePotentiel = Semaines(1, 35);
  L.Periode = SemaineA;
  L.Etat = APoser;
  // Weeks alternate starting with A in week 1, so weeks 1 to 35 hold the A weeks 1, 3, ... 35,
  // which makes 18.
  EXPECT_EQ(FRequetes.NombreSemainesPotentielles(L, DomaineAnneeComplete), 18);
  L.Periode = SemaineAB;
  EXPECT_EQ(FRequetes.NombreSemainesPotentielles(L, DomaineAnneeComplete), 35);
  // The course is not placed yet, so its potential weeks are counted: 1 to 35 cut down to 1 to 10.
  EXPECT_EQ(FRequetes.NombreSemainesDeCours(L, Semaines(1, 10)), 10);
  // Placed, the real weeks count; the weeks of a holiday do not.
  L.Etat = Pose;
  // This set is deliberately shorter than the 35 potential weeks, so the two counts below cannot
  // be confused.
  L.DomaineCours = Semaines(1, 12);
  TypeJourFerie LFerie{};
  LFerie.DateDebut = Date(2026, 10, 17);
  LFerie.DateFin = Date(2026, 11, 1);
  FBase->Table<TXiJourFerie>()->Creer(LFerie);
  // The holiday runs from a Saturday to a Sunday and closes the whole weeks 8 and 9: 12 - 2 = 10
  // real weeks here, and 35 - 2 = 33 potential weeks on the next line.
  EXPECT_EQ(FRequetes.NombreSemainesDeCours(L, DomaineAnneeComplete), 10);
  EXPECT_EQ(FRequetes.NombreSemainesPotentielles(L, DomaineAnneeComplete), 33);
}

// The base's place queries see the holidays of its table, as the holidays' table changes.
TEST_F(RequetesCours, LesPlacesDeLaBaseVoientSesJoursFeries) {
  const TRequetesPlaces& LPlaces = *FBase->Requetes<TRequetesPlaces>();
  // Asking before the holiday exists gives any remembered answer the chance to go stale. The
  // assertion stops the test here because the refusals below mean nothing if this Tuesday was not
  // worked to begin with.
  ASSERT_TRUE(LPlaces.EstDateTravaillee(true, Date(2026, 10, 20)));
  TypeJourFerie LFerie{};
  LFerie.DateDebut = Date(2026, 10, 17);
  LFerie.DateFin = Date(2026, 11, 1);
  FBase->Table<TXiJourFerie>()->Creer(LFerie);
  EXPECT_FALSE(LPlaces.EstDateTravaillee(true, Date(2026, 10, 20)));
  EXPECT_FALSE(LPlaces.EstDateTravaillee(true, Date(2026, 10, 30)));
  // With false as first argument the holiday is ignored, and the same Tuesday counts as worked.
  EXPECT_TRUE(LPlaces.EstDateTravaillee(false, Date(2026, 10, 20)));
  EXPECT_TRUE(LPlaces.EstDateTravaillee(true, Date(2026, 11, 3)));
}

// Every case but the first departs from a two-teacher course in one respect, and the whole set of
// reasons is compared, so an extra reason fails the case as surely as a missing one.
TEST_F(RequetesCours, EmpechementsCoEnseignement) {
  const Cardinal LPere = CoursADeux();
  struct TCas {
    const char* FQuoi;
    Cardinal FCours;
    TypeEmpechementsCoEnseignement FAttendus;
  };
  // Returns the course number so that the change can be written inside the case table.
  const auto Changer = [&](Cardinal ACours, auto&& AChanger) {
    TypeCours L = FCours.Lire(ACours);
    AChanger(L);
    FCours.ModifierArticleSansControle(ACours, L);
    return ACours;
  };
  const Cardinal LSeul = CoursDe([](TypeCours&) {});
  Relier(LSeul, Professeur, FT1);
  const Cardinal LPrecision = CoursADeux();
  // The link is built by hand because its subject must be set before it is created. The two
  // teachers without precision stay on the course, so the third one's subject is the only reason
  // expected.
  TypeRelationCoursRessource LLien = Lien(LPrecision, Professeur, FT3);
  LLien.NumeroMatiere = FMaths;
  FLiens.Creer(LLien);
  // The entries of a braced list are evaluated in order, so LPere is already marked as a father
  // when the child's entry refers to it.
  const TCas cCas[] = {
      {"deux professeurs sans précision", CoursADeux(), {}},
      {"un seul professeur", LSeul, {ecMoinsDeDeuxProfesseurs}},
      {"cours père", Changer(LPere, [](TypeCours& C) { C.Parente = CoursPere; }), {ecCoursPere}},
      {"cours fils",
       Changer(CoursADeux(), [&](TypeCours& C) { C.Parente = CoursFils, C.NumeroCoursPere = LPere; }),
       {ecCoursFils}},
      {"mode de répartition",
       Changer(CoursADeux(), [](TypeCours& C) { C.ModeRepartition = TypeModeRepartition::Alterne; }),
       {ecModeRepartition}},
      {"partiel", Changer(CoursADeux(), [](TypeCours& C) { C.DomainePotentiel = Semaines(1, 20); }), {ecCoursPartiel}},
      {"professeur avec sa matière", LPrecision, {ecPrecisionProfesseur}},
      {"annulé", Changer(CoursADeux(), [](TypeCours& C) { C.StatutCours = EnseignementAnnule; }), {ecStatutCours}},
  };
  for (const TCas& C : cCas) {
    EXPECT_EQ(FRequetes.EmpechementsCoEnseignement(C.FCours, DomaineAnneeComplete), C.FAttendus) << C.FQuoi;
    // Co-teaching is possible exactly when the set of reasons is empty.
    EXPECT_EQ(FRequetes.EstCoEnseignementPossible(C.FCours, DomaineAnneeComplete), C.FAttendus.EstVide()) << C.FQuoi;
  }
}

TEST_F(RequetesCours, PereAvecRessourcesNonReparties) {
  const Cardinal LClasse = UneClasse(1, u"6A"), LGroupe = Article(FGroupes, 1), LSalle = Article(*FBase->Table<TXiSalle>(), 1);
  // The part belongs to the father's class, which lets a child that holds only the part account
  // for that class.
  const Cardinal LPartie = Article(*FBase->Table<TXiPartieDeClasse>(), 1, [&](TypePartieDeClasse& P) {
    P.Nom = u"6A1";
    P.NumeroClasse = LClasse;
  });
  const Cardinal LPere = CoursDe([](TypeCours& C) { C.Parente = CoursPere; });
  for (Cardinal T : {FT1, FT2}) Relier(LPere, Professeur, T);
  Relier(LPere, qv::Classe, LClasse);
  Relier(LPere, Groupe, LGroupe);
  Relier(LPere, qv::Salle, LSalle);
  const auto Fils = [&] { return CoursDe([&](TypeCours& C) { C.Parente = CoursFils, C.NumeroCoursPere = LPere; }); };
  const Cardinal LFils1 = Fils(), LFils2 = Fils();
  Relier(LFils1, Professeur, FT1);
  Relier(LFils1, PartieDivision, LPartie);  // takes the class
  Relier(LFils1, qv::Salle, LSalle);
  Relier(LFils2, Professeur, FT2);
  // The group no child takes does not count.
  EXPECT_FALSE(FRequetes.PereAvecRessourcesNonReparties(LPere));
  // The third teacher is on the father alone, which is enough to change the answer. The link is
  // removed afterwards so that the next change is judged by itself.
  const Cardinal LT3 = Relier(LPere, Professeur, FT3);
  EXPECT_TRUE(FRequetes.PereAvecRessourcesNonReparties(LPere));
  FLiens.Supprimer(LT3);
  // A child cancelled is no longer one of the children.
  TypeCours L = FCours.Lire(LFils2);
  L.StatutCours = EnseignementAnnule;
  FCours.ModifierArticleSansControle(LFils2, L);
  // Without the second child, nobody takes the father's second teacher any more.
  EXPECT_TRUE(FRequetes.PereAvecRessourcesNonReparties(LPere));
  // A child is not a father, and 99 names no course: both answer false.
  EXPECT_FALSE(FRequetes.PereAvecRessourcesNonReparties(LFils1));
  EXPECT_FALSE(FRequetes.PereAvecRessourcesNonReparties(99));
}

TEST_F(RequetesCours, PartielEtDepassement) {
  const Cardinal LCours = CoursADeux(), LSalle = Article(*FBase->Table<TXiSalle>(), 1);
  // The course and its teachers cover the full year; the room link alone is short.
  Relier(LCours, qv::Salle, LSalle, Semaines(1, 10));
  // The room covers only part of weeks 1 to 20.
  EXPECT_FALSE(FRequetes.EstCoursPartielSurDomaine(LCours, Semaines(1, 20), false));
  EXPECT_TRUE(FRequetes.EstCoursPartielSurDomaine(LCours, Semaines(1, 20), true));
  // Within weeks 1 to 10 the room is present throughout, and in the empty set on the next line
  // there is no week to miss.
  EXPECT_FALSE(FRequetes.EstCoursPartielSurDomaine(LCours, Semaines(1, 10), true));
  EXPECT_FALSE(FRequetes.EstCoursPartielSurDomaine(LCours, DomaineVide, true));

  // A child answers for its father's family: the child has only weeks 1 to 5.
  const Cardinal LPere = CoursDe([](TypeCours& C) { C.Parente = CoursPere; });
  const Cardinal LFils = CoursDe([&](TypeCours& C) {
    C.Parente = CoursFils, C.NumeroCoursPere = LPere, C.DomainePotentiel = Semaines(1, 5);
  });
  // Weeks 6 to 20 are missing from the child, so the answer is true even without looking at rooms.
  EXPECT_TRUE(FRequetes.EstCoursPartielSurDomaine(LFils, Semaines(1, 20), false));
  EXPECT_FALSE(FRequetes.EstCoursPartielSurDomaine(LFils, Semaines(1, 5), false));
  // Two children each other's father, read from a file: the walk up ends.
  const Cardinal LBoucle1 = CoursDe([](TypeCours& C) { C.Parente = CoursFils; });
  const Cardinal LBoucle2 = CoursDe([&](TypeCours& C) { C.Parente = CoursFils, C.NumeroCoursPere = LBoucle1; });
  // The first course can name the second as its father only once the second exists, so the loop is
  // closed by a later write.
  TypeCours L = FCours.Lire(LBoucle1);
  L.NumeroCoursPere = LBoucle2;
  FCours.ModifierArticleSansControle(LBoucle1, L);
  EXPECT_FALSE(FRequetes.EstCoursPartielSurDomaine(LBoucle1, Semaines(1, 20), true));
  EXPECT_FALSE(FRequetes.EstCoursCompatibleCalendrier(LBoucle2, 0));

  // Weeks 21 to 30 are neither in weeks 1 to 20 nor closed; weeks 45 to 52 are closed.
  TypeCours LDepasse = FCours.Lire(LCours);
  struct TCas {
    TypeDomaine FPotentiel;
    TypeStatutCours FStatut;
    bool FAttendu;
  };
  // Weeks 30 to 40 share nothing with weeks 1 to 20 and do not count as going beyond them: the
  // course needs a week inside as well as an open one outside. The cancelled case repeats the
  // weeks of the first one, so its status alone turns the answer to false.
  const TCas cCas[] = {{Semaines(1, 30), EnseignementNormal, true},
                       {Semaines(1, 20) + Semaines(45, 52), EnseignementNormal, false},
                       {Semaines(30, 40), EnseignementNormal, false},
                       {Semaines(1, 30), EnseignementAnnule, false}};
  for (size_t I = 0; I < std::size(cCas); ++I) {
    // The query receives the record itself, so nothing is written to the table. Both fields are
    // set on each pass and no case inherits from the one before.
    LDepasse.DomainePotentiel = cCas[I].FPotentiel;
    LDepasse.StatutCours = cCas[I].FStatut;
    EXPECT_EQ(FRequetes.DepasseDomaine(LDepasse, Semaines(1, 20)), cCas[I].FAttendu) << I;
  }
}

TEST_F(RequetesCours, CompatibiliteCalendrierEtClasses) {
  const Cardinal LAnnee = CreerPeriode(*FBase, u"Année", DomaineAnneeComplete);
  FBase->Table<TXiPeriodeCalendrier>()->SetNumeroPeriodeAnneeComplete(LAnnee);
  const Cardinal LTrimestres =
      CreerCalendrier(*FBase, u"Trimestres", FVide,
                      {CreerPeriode(*FBase, u"T1", Semaines(1, 14)), CreerPeriode(*FBase, u"T2", Semaines(15, 28)),
                       CreerPeriode(*FBase, u"T3", Semaines(29, 44))});
  // Creates a course of the first term whose teacher is present only in the weeks of ALien.
  const auto Trimestre1 = [&](TypeDomaine ALien) {
    const Cardinal R = CoursDe([](TypeCours& C) { C.DomainePotentiel = Semaines(1, 14); });
    Relier(R, Professeur, FT1, ALien);
    return R;
  };
  const Cardinal LEntier = Trimestre1(Semaines(1, 14)), LCoupe = Trimestre1(Semaines(1, 10));
  EXPECT_TRUE(FRequetes.EstCoursCompatibleCalendrier(LEntier, LTrimestres));
  // Calendar 0 accepts the full-year course below but not one limited to a term.
  EXPECT_FALSE(FRequetes.EstCoursCompatibleCalendrier(LEntier, 0));
  // The teacher is missing in weeks 11 to 14, so the course does not hold together over its whole
  // term.
  EXPECT_FALSE(FRequetes.EstCoursCompatibleCalendrier(LCoupe, LTrimestres));
  EXPECT_TRUE(FRequetes.EstCoursCompatibleCalendrier(CoursADeux(), 0));
  EXPECT_TRUE(FRequetes.EstCoursCompatibleCalendrier(CoursADeux(), LTrimestres));
  TypeCours L = FCours.Lire(LCoupe);
  L.StatutCours = EnseignementAnnule;
  FCours.ModifierArticleSansControle(LCoupe, L);
  // Once cancelled, the course passes although its teacher link is still cut short.
  EXPECT_TRUE(FRequetes.EstCoursCompatibleCalendrier(LCoupe, LTrimestres));

  // A father whose child fails the calendar fails it, and so does the child through its father.
  const Cardinal LPere = CoursDe([](TypeCours& C) { C.Parente = CoursPere, C.DomainePotentiel = Semaines(1, 14); });
  const Cardinal LFils = CoursDe([&](TypeCours& C) {
    C.Parente = CoursFils, C.NumeroCoursPere = LPere, C.DomainePotentiel = Semaines(1, 14);
  });
  // This first answer shows that the family fits before the link is added, so the refusals that
  // follow come from the child's teacher being absent in week 1.
  EXPECT_TRUE(FRequetes.EstCoursCompatibleCalendrier(LPere, LTrimestres));
  Relier(LFils, Professeur, FT2, Semaines(2, 14));
  EXPECT_FALSE(FRequetes.EstCoursCompatibleCalendrier(LPere, LTrimestres));
  EXPECT_FALSE(FRequetes.EstCoursCompatibleCalendrier(LFils, LTrimestres));

  // Classes 7 and 3 give class 3.
  const Cardinal LCours = Cours(0, 2);
  const char16_t* const cNoms[] = {u"", u"1A", u"2A", u"3A", u"4A", u"5A", u"6A", u"7A"};
  Cardinal LClasses[8] = {};
  // Starting at 1 keeps each subscript equal to its class number.
  for (Cardinal I = 1; I <= 7; ++I) LClasses[I] = UneClasse(I, cNoms[I]);
  // The higher class is linked first, so the answer for class 3 does not come from the order of
  // the links.
  Relier(LCours, qv::Classe, LClasses[7]);
  Relier(LCours, qv::Classe, LClasses[3]);
  EXPECT_TRUE(FRequetes.EstCoursDeClasseEtGroupe(LCours, LClasses[3], 0));
  EXPECT_FALSE(FRequetes.EstCoursDeClasseEtGroupe(LCours, LClasses[7], 0));
  EXPECT_TRUE(FRequetes.EstCoursDeMatiereClasseEtGroupe(LCours, LClasses[3], FFrancais, 0));
  // The right class is not enough; the subject must match too.
  EXPECT_FALSE(FRequetes.EstCoursDeMatiereClasseEtGroupe(LCours, LClasses[3], FMaths, 0));
}

}  // namespace
}  // namespace qv
