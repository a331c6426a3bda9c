// The course questions over the current base: the weeks a course takes place between two annual
// places (bounds on open places only), a pupil's courses through his class and his group, the
// places he spends in class less his exemptions, and where a course lands on a new grid.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

#include "tests/support/core/config/JournauxEssai.h"
#include "school/services/teaching/VltCours.h"
#include "school/services/timetable/ServiceRelationCoursEtiquette.h"
#include "school/services/teaching/ServiceCours.h"
#include "school/services/teaching/ServicesCoursVlt.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "school/services/people/ServicesSuiviProvisoires.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {
namespace {

// Checks the course helpers against a small school year in memory: one class, one Latin group and
// one pupil, joined to courses through link rows. The first fixture covers the read-only
// questions, with annual places computed at 140 a week and 20 a day. The second adds a real course
// service for changes and a recording course API for deletions, so a test compares the calls asked
// for, the journal entries written and the rows left in the tables. Since the recorder removes no
// row, a course asked for deletion is still there for the next call. The last test needs no base,
// as it converts places from plain numbers.
TypeDomaine Semaines(Integer A, Integer B) {
  TypeDomaine R;
  R.InclureIntervalle(A, B);
  return R;
}

// Holds the article numbers that the tests link together. Each test states its own courses, links
// and memberships, so the class and the group start with no course and the pupil belongs to
// neither.
class VltCours : public test::BaseCourante {
 protected:
  // The base class runs first because the calendar and the rows below are written through FBase.
  // CreerArticleSansControle returns the article number, and it is this number, not the Ident set
  // just before, that links must carry.
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerAnnee(*FBase);
    TypeClasse K{};
    K.Ident = 21;
    K.Nom = u"6A";
    F6A = FBase->Table<TXiClasse>()->CreerArticleSansControle(K);
    TypeGroupe G{};
    G.Ident = 31;
    G.NomKRT = G.NomVELTRAC = u"LATIN";
    FLatin = FBase->Table<TXiGroupe>()->CreerArticleSansControle(G);
    FEleve = Eleve(u"DURAND");
  }
  // Creates a course and returns its article number. APlace counts from the week's first place: 20
  // is Tuesday's first place, and a duration of 2 also takes 21. The weeks come from ADomaine, and
  // an empty one gives a course that takes place in no week.
  Cardinal Cours(Cardinal APlace, Cardinal ADuree, TypeDomaine ADomaine, Cardinal AMatiere = 0) {
    TypeCours C{};
    FBase->Table<TXiCours>()->InitialiserContenu(C);
    C.Ident = ++FIdent;
    C.Place = APlace;
    C.Duree = ADuree;
    C.DomaineCours = ADomaine;
    // With 0 the subject stays as InitialiserContenu left it.
    if (AMatiere) C.NumeroMatiere = AMatiere;
    return FBase->Table<TXiCours>()->CreerArticleSansControle(C);
  }
  // Links a course to a class, a group or a teacher. The method returns void because ASSERT_NE
  // needs it, and a failure there leaves this helper only, not the test that called it.
  void Relier(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource) {
    TypeRelationCoursRessource L{};
    FBase->Table<TXiRelationCoursRessource>()->InitialiserContenu(L);
    L.Ident = ++FIdent;
    L.NumeroCours = ACours;
    L.GenreRessource = AGenre;
    L.NumeroRessource = ARessource;
    // The link spans the whole year, so the course's own weeks are what limits the results.
    L.DomaineRelation = DomaineAnneeComplete;
    ASSERT_NE(FBase->Table<TXiRelationCoursRessource>()->CreerArticleSansControle(L), 0u);
  }
  // Puts FEleve in a class or a group for dates that cover the weeks the tests ask about; without
  // this row the pupil is not tied to the courses of that class or group.
  void Membre(TypeGenreRessource AGenre, Cardinal ARessource) {
    TypeRelationRessourceEleve L{};
    L.Ident = ++FIdent;
    L.GenreRessource = AGenre;
    L.NumeroRessource = ARessource;
    L.NumeroEleve = FEleve;
    L.DateDebut = EncodeDate(2026, 9, 1);
    L.DateFin = EncodeDate(2027, 6, 30);
    ASSERT_NE(FBase->Table<TXiRelationRessourceEleve>()->CreerArticleSansControle(L), 0u);
  }
  // The first three are article numbers set by SetUp. FIdent is raised before each use, so the
  // first row gets 1001, and courses, links and memberships share one sequence without a repeated
  // Ident.
  Cardinal F6A = 0, FLatin = 0, FEleve = 0, FIdent = 1000;
};

TEST_F(VltCours, SemainesDUnCoursEntreDeuxPlaces) {
  const Cardinal LMardi = Cours(20, 2, Semaines(1, 10));
  struct Cas {
    const char* Nom;
    Integer Debut, Fin;
    TypeDomaine Attendu;
  };
  // Bounds are annual places counted from 0: place p of week s is (s - 1) * 140 + p. The course
  // therefore sits at 160 and 161 in week 2. In the first case 40 is past its week 1 places (20
  // and 21) and 279 is the last place of week 2, which leaves week 2 alone. In the fourth case the
  // span starts at 581, the course's second place in week 5, and touching that one place is
  // enough.
  const Cas LCas[] = {
      {"from the Wednesday of week 1: Tuesday's course not in week 1", 40, 140 + 139, Semaines(2, 2)},
      {"from a Saturday to a Sunday: the nearest open places inside", 100, 140 * 2 + 120, Semaines(2, 3)},
      {"a Saturday to the Sunday after: no open place", 100, 139, {}},
      {"Tuesday's last places of week 5 only", 140 * 4 + 21, 140 * 4 + 25, Semaines(5, 5)},
      {"Tuesday's places after the course", 140 * 4 + 22, 140 * 4 + 25, {}},
  };
  for (const Cas& X : LCas) {
    TypeDomaine D;
    // The answer and the set of weeks must agree: true exactly when at least one week is found.
    EXPECT_EQ(TCours::LeCoursNumeroEstDansLaPeriode(LMardi, X.Debut, X.Fin, D, false), !X.Attendu.EstVide()) << X.Nom;
    EXPECT_EQ(D, X.Attendu) << X.Nom;
  }
  TypeDomaine D;
  // An unknown course answers false even over a span of ten weeks.
  EXPECT_FALSE(TCours::LeCoursNumeroEstDansLaPeriode(9999, 0, 140 * 10, D, true));
}

TEST_F(VltCours, CoursDUnEleveParSaClasseEtSonGroupe) {
  // Both run all year, at places 20 and 22, so they do not overlap. The first will be reached by
  // two routes, the class and the group, and the second by the class alone.
  const Cardinal LCommun = Cours(20, 2, Semaines(1, 52)), LClasse = Cours(22, 2, Semaines(1, 52));
  Relier(LCommun, TypeGenreRessource::Classe, F6A);
  Relier(LCommun, Groupe, FLatin);
  Relier(LClasse, TypeGenreRessource::Classe, F6A);
  Membre(TypeGenreRessource::Classe, F6A);
  Membre(Groupe, FLatin);
  // Places 140 to 279 are the whole of week 2. The class's courses come first, then the group's,
  // and a course reached by both routes is listed twice; a caller that counts or adds up from this
  // list has to allow for that.
  EXPECT_EQ(TCours::GetListeArticleDELeveSurLaPeriode(FEleve, 140, 279, false),
            (TCardinalDynArray{LCommun, LClasse, LCommun}));
  // Keyed by course, the same search gives two entries, and the weeks are cut down to the period:
  // 2 to 2 here, although the course runs from 1 to 52.
  const TypeDomainesParCours M = TCours::GetListeArticleDomaineDELeveSurLaPeriode(FEleve, 140, 279, false);
  EXPECT_EQ(M.size(), 2u);
  EXPECT_EQ(M.at(LCommun), Semaines(2, 2));
  // A course that also has a group link does not count as a class course; one linked to the class
  // only does.
  EXPECT_FALSE(TCours::EstEnClasse(LCommun));
  EXPECT_TRUE(TCours::EstEnClasse(LClasse));
  EXPECT_FALSE(TCours::EstIdentiqueALaSallePres(LCommun, LClasse));
}

TEST_F(VltCours, DureeDeLEleveMoinsSesDispenses) {
  // Two places on weeks 3 and 4; exempted from its subject in week 4.
  const Cardinal LMatiere = FBase->Table<TXiCours>()->Lire(Cours(0, 0, {})).NumeroMatiere;
  // The subject is borrowed from a course just created with no week and no link, which adds
  // nothing to the pupil's time. It gives the exemption below a subject to match.
  const Cardinal C = Cours(20, 2, Semaines(3, 4), LMatiere);
  Relier(C, TypeGenreRessource::Classe, F6A);
  Membre(TypeGenreRessource::Classe, F6A);
  // Two places in each of weeks 3 and 4 make 4.
  EXPECT_EQ(TCours::GetDureeDesCoursDeLElevePourLaPeriode(FEleve, 0, 140 * 6), 4);
  TypeDispense X{};
  X.Ident = 1;
  X.NumeroEleve = FEleve;
  X.NumeroMatiere = LMatiere;
  // Monday to Sunday of the year's fourth week. The exemption takes away that week's two places
  // and leaves the two of week 3.
  X.DateDebut = EncodeDate(2026, 9, 21);
  X.DateFin = EncodeDate(2026, 9, 27);
  FBase->Table<TXiDispense>()->CreerArticleSansControle(X);
  EXPECT_EQ(TCours::GetDureeDesCoursDeLElevePourLaPeriode(FEleve, 0, 140 * 6), 2);
}

// The course API recording its deletions (options as bits), deleting nothing and refusing none;
// a subclass refuses or raises.
class TAPICoursEnregistreur : public TAPICoursNormal {
 public:
  TAPICoursEnregistreur(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiDor* ABase)
      : TAPICoursNormal(AListe, ANetBase, ABase) {}
  using TAPICoursNormal::Supprimer;
  // Returns an empty refusal, which callers read as a deletion accepted, while the row stays in
  // the table. The overload without options is kept visible by the using line above, since an
  // override hides the base's other overloads of the same name.
  TypeRefus Supprimer(Cardinal ACours, TypeOptionsSuppressionCours AOptions) override {
    FAppels.push_back({u"Supprimer", {double(ACours), Bits(AOptions)}});
    return {};
  }
  // One call is recorded for the whole list, with the options after the last course: a list of two
  // courses gives three arguments.
  TypeRefusMultiple Supprimer(const TCardinalDynArray& AListe, TypeOptionsSuppressionCours AOptions) override {
    std::vector<double> A(AListe.begin(), AListe.end());
    A.push_back(Bits(AOptions));
    FAppels.push_back({u"SupprimerListe", std::move(A)});
    return {};
  }
  static double Bits(TypeOptionsSuppressionCours AOptions) {
    Integer B = 0;
    for (Integer I = cAutoriserSuppressionVerrouilles; I <= cRaiseSiErreur; ++I)
      if (AOptions.Contient(static_cast<TypeOptionSuppressionCours>(I))) B |= 1 << I;
    return B;
  }
  // Calls in the order received. The list belongs to this instance, so putting another service in
  // its place starts again from an empty one.
  std::vector<TAppelEnregistre> FAppels;
};

// The course API refusing one course, raising on another.
class TServiceCoursRefusant : public TAPICoursEnregistreur {
 public:
  // ARefuse and ALeve are course article numbers. Passing 0 for ALeve makes no created course
  // raise.
  TServiceCoursRefusant(TListeProxiesServicesInvocables* AListe, TBaseXiDor* ABase, Cardinal ARefuse, Cardinal ALeve)
      : TAPICoursEnregistreur(AListe, nullptr, ABase), FRefuse(ARefuse), FLeve(ALeve) {}
  using TAPICoursEnregistreur::Supprimer;
  TypeRefus Supprimer(Cardinal ACours, TypeOptionsSuppressionCours AOptions) override {
    // The raise comes before the recording, so a single deletion that raises leaves no trace in
    // FAppels, whereas a refused one does.
    if (ACours == FLeve) throw Exception(u"suppression impossible");
    TAPICoursEnregistreur::Supprimer(ACours, AOptions);
    return ACours == FRefuse ? TypeRefus{CODE_REFUS_COURS_VERROUILLE} : TypeRefus{};
  }
  TypeRefusMultiple Supprimer(const TCardinalDynArray& AListe, TypeOptionsSuppressionCours AOptions) override {
    // The qualified call records the list without coming back to this override. It precedes the
    // loop, so a list that raises is recorded all the same.
    TAPICoursEnregistreur::Supprimer(AListe, AOptions);
    TypeRefusMultiple R;
    for (Cardinal C : AListe) {
      if (C == FLeve) throw Exception(u"suppression impossible");
      // The refusal does not stop the loop: a later course in the list can still raise.
      if (C == FRefuse) AjouterCodeRefus(R, CODE_REFUS_COURS_VERROUILLE);
    }
    return R;
  }

 private:
  Cardinal FRefuse, FLeve;
};

// The course service raising on every change after writing it.
class TServiceCoursVltLevant : public TServiceCoursVlt {
 public:
  TServiceCoursVltLevant(TListeProxiesServicesInvocables* AListe, TBaseXiDor* ABase)
      : TServiceCoursVlt(AListe, nullptr, ABase) {}
  // The base call really writes the new weeks before the exception leaves. A caller that only
  // caught the exception would keep them, so this shows whether the change is undone.
  void ModifierDomaine(Cardinal ACours, const TypeDomaine& ADomaine) override {
    TServiceCoursVlt::ModifierDomaine(ACours, ADomaine);
    throw Exception(u"refusé");
  }
};

// Adds the services that the helpers look up in the base's list. Changes to courses reach the
// tables through TServiceCoursVlt, while deletions stop at the recorder.
class VltCoursServices : public VltCours {
 protected:
  void SetUp() override {
    VltCours::SetUp();
    Creer<TServiceCoursVlt>(Liste(), nullptr, FBase);
    Creer<TAPICoursEnregistreur>(Liste(), nullptr, FBase);
  }
  // Reads the calls of the course API now in the list. The cast also holds for
  // TServiceCoursRefusant, which derives from the recorder; an API of another kind would throw
  // std::bad_cast.
  const std::vector<TAppelEnregistre>& AppelsCours() {
    return dynamic_cast<TAPICoursEnregistreur&>(*GetServiceCours(Liste())).FAppels;
  }
  // The idents the journal names as deleted, in order.
  static std::vector<String> Supprimes(const test::TJournauxEssaiPublies& AJournaux) {
    // Whole entries are kept, in journal order, so that a test can also check the reason written
    // after the ident.
    std::vector<String> R;
    for (const String& E : AJournaux->FEntrees)
      if (E.starts_with(u"Base|Information|Cours supprimé : ")) R.push_back(E);
    return R;
  }
  // Reads the row again at each call, so it shows what a service has just written.
  TypeCours Lu(Cardinal N) { return FBase->Table<TXiCours>()->Lire(N); }
};

TEST_F(VltCoursServices, LesAppelsDuServiceDesCoursRepondentVraiOuFaux) {
  const Cardinal C = Cours(3, 2, Semaines(1, 10));
  EXPECT_TRUE(ModifierDomaineCours(C, Semaines(4, 6)));
  EXPECT_EQ(Lu(C).DomaineCours, Semaines(4, 6));
  EXPECT_TRUE(ModifierPlaceEtDureeCours(C, 12, 3));
  EXPECT_EQ(Lu(C).Place, 12u);
  EXPECT_EQ(Lu(C).Duree, 3u);
  // The current course's call weeks: set with the teacher's entry, then taken off both.
  ASSERT_TRUE(FBase->Table<TXiCours>()->Courant().Acceder(C));
  // This form takes no course and acts on the current one, hence the move to C just before. The
  // form with a course number is used further down.
  EXPECT_TRUE(ModifierSemaineDansDomaineAppelCours(5, true));
  EXPECT_TRUE(Lu(C).DomaineAppel.Contient(5) && Lu(C).DomaineAppelSaisieProf.Contient(5));
  EXPECT_TRUE(ModifierSemaineDansDomaineAppelCours(5, false));
  EXPECT_FALSE(Lu(C).DomaineAppel.Contient(5) || Lu(C).DomaineAppelSaisieProf.Contient(5));
  // Week 53 is turned down, even to be taken off; so is a course number that does not exist.
  EXPECT_FALSE(ModifierSemaineDansDomaineAppelCours(C, 53, false));
  EXPECT_FALSE(ModifierDomaineCours(999, Semaines(1, 1)));
  // A service raising after its change: false, the change undone.
  Creer<TServiceCoursVltLevant>(Liste(), FBase);
  // Works on the current course, still C. The service has written weeks 8 to 9 before raising, so
  // finding 4 to 6 again proves that the change was undone.
  EXPECT_FALSE(ModifierDomaineCours(Semaines(8, 9)));
  EXPECT_EQ(Lu(C).DomaineCours, Semaines(4, 6));
  // No list: false.
  TSetupBaseXi::SetServices(FBase, nullptr);
  EXPECT_FALSE(ModifierPlaceEtDureeCours(C, 1, 1));
  EXPECT_FALSE(SupprimerCours(C));
  // Puts the list back so that the fixture ends with the services it started with.
  TSetupBaseXi::SetServices(FBase, Liste());
}

TEST_F(VltCoursServices, SuppressionsParLAPIDesCours) {
  const Cardinal A = Cours(0, 1, Semaines(1, 2)), B = Cours(1, 1, Semaines(1, 2)), L = Cours(2, 1, Semaines(1, 2));
  // An empty list calls nothing.
  EXPECT_TRUE(SupprimerListeCours({}));
  EXPECT_TRUE(AppelsCours().empty());
  // One course and a list, with the locked ones and those on closed weeks, no raise (bits 0, 1).
  EXPECT_TRUE(SupprimerCours(A));
  // A can be asked for twice because the recorder has left it in the table.
  EXPECT_TRUE(SupprimerListeCours({A, B}));
  ASSERT_EQ(AppelsCours().size(), 2u);
  EXPECT_EQ(AppelsCours()[0].Arguments, (std::vector<double>{double(A), 3}));
  EXPECT_EQ(AppelsCours()[1].Arguments, (std::vector<double>{double(A), double(B), 3}));
  // A refusal: the single form still answers true, the list false; a raise: false.
  Creer<TServiceCoursRefusant>(Liste(), FBase, B, L);
  // The two forms report differently: the single one answers false only when the service raises,
  // the list one also when any course in it is refused. A caller who must know about a refusal
  // cannot rely on the single form's answer.
  EXPECT_TRUE(SupprimerCours(B));
  EXPECT_FALSE(SupprimerListeCours({A, B}));
  EXPECT_FALSE(SupprimerCours(L));
  EXPECT_FALSE(SupprimerListeCours({L}));
}

TEST_F(VltCoursServices, NettoyageDesCoursSansSemaineJournalise) {
  test::TJournauxEssaiPublies Journaux;
  Cours(0, 1, Semaines(1, 52));
  const Cardinal Vide = Cours(1, 1, {});
  TGestionCours::NettoyerLesCoursSansDomaine();
  // The course with weeks is passed over. The ident can still be read from the row, since the
  // recorder did not remove it.
  EXPECT_EQ(Supprimes(Journaux), std::vector<String>{u"Base|Information|Cours supprimé : " +
                                                     IntToStr(static_cast<Integer>(Lu(Vide).Ident)) +
                                                     u"|cours sans semaine|1"});
  // A refused deletion is not journalled.
  Creer<TServiceCoursRefusant>(Liste(), FBase, Vide, 0);
  // Drops the first run's entry, so that the empty result below speaks for the refused run only.
  Journaux->FEntrees.clear();
  TGestionCours::NettoyerLesCoursSansDomaine();
  EXPECT_TRUE(Supprimes(Journaux).empty());
  // Every course with weeks: nothing asked of the service.
  FBase->Table<TXiCours>()->SupprimerEnMemoire(Vide);
  // With the empty course taken out of the table, the count of calls must stay where the refused
  // run left it.
  const size_t LAvant = AppelsCours().size();
  TGestionCours::NettoyerLesCoursSansDomaine();
  EXPECT_EQ(AppelsCours().size(), LAvant);
}

TEST_F(VltCoursServices, DeDeuxJumeauxLePremierVisiteEstSupprime) {
  test::TJournauxEssaiPublies Journaux;
  // 1 and 2 twins; 3 on other weeks; 4 with another class; 5 on another place; 6 a third twin.
  const Cardinal C1 = Cours(4, 2, Semaines(1, 10)), C2 = Cours(4, 2, Semaines(1, 10)),
                 C3 = Cours(4, 2, Semaines(1, 11)), C4 = Cours(4, 2, Semaines(1, 10)),
                 C5 = Cours(5, 2, Semaines(1, 10));
  // The class link alone sets C4 apart: its place, duration and weeks are those of C1.
  Relier(C4, TypeGenreRessource::Classe, F6A);
  (void)C3;
  (void)C5;
  SupprimerCoursEnDouble();
  // C1 is still in the table when C2 is visited, yet C2 is not asked for. A course already asked
  // for deletion must therefore stop counting as a twin, or both would go and none would be left.
  ASSERT_EQ(AppelsCours().size(), 1u);
  EXPECT_EQ(AppelsCours()[0].Arguments[0], double(C1));
  ASSERT_EQ(Supprimes(Journaux).size(), 1u);
  EXPECT_TRUE(Supprimes(Journaux)[0].ends_with(u"|cours en double|1"));
  // Three alike: the first two go, each having a twin left when visited; the last stays.
  const Cardinal C6 = Cours(4, 2, Semaines(1, 10));
  SupprimerCoursEnDouble();
  // One call from the first run and two from this one. C1 is asked for again because its row was
  // never removed.
  ASSERT_EQ(AppelsCours().size(), 3u);
  EXPECT_EQ(AppelsCours()[1].Arguments[0], double(C1));
  EXPECT_EQ(AppelsCours()[2].Arguments[0], double(C2));
  (void)C6;
}

TEST_F(VltCoursServices, CoursSurLesPlacesDUneDemiJournee) {
  test::TJournauxEssaiPublies Journaux;
  TParametresGrille& G = *FBase->Parametres<TParametresGrille>();
  const Integer PJ = G.PlacesParJour();
  // Sets where the afternoon starts. With 20 places a day it is place 10, so day 1, counted from
  // 0, has its morning on 20 to 29 and its afternoon on 30 to 39. The courses below then take 28
  // to 29, 30 alone, and 29 to 30.
  G.SetPlaceDemiJourneeAbsence(static_cast<Cardinal>(PJ / 2));
  // Day 1: one course ending on the morning's last place, one starting the afternoon, one across.
  const Cardinal LMatin = Cours(PJ + PJ / 2 - 2, 2, Semaines(1, 2)), LApres = Cours(PJ + PJ / 2, 1, Semaines(1, 2)),
                 LACheval = Cours(PJ + PJ / 2 - 1, 2, Semaines(1, 2)), Autre = Cours(2 * PJ, 1, Semaines(1, 2));
  (void)Autre;
  EXPECT_TRUE(ExisteCoursSurPlacesJour(1, Matin));
  EXPECT_FALSE(ExisteCoursSurPlacesJour(3, ApresMidi));
  SupprimerCoursSurPlacesJour(1, ApresMidi);
  // Touching the half-day is enough: the course across noon goes with the afternoon although it
  // starts in the morning. The one ending at 29 stays.
  ASSERT_EQ(AppelsCours().size(), 2u);
  EXPECT_EQ(AppelsCours()[0].Arguments[0], double(LApres));
  EXPECT_EQ(AppelsCours()[1].Arguments[0], double(LACheval));
  EXPECT_EQ(Supprimes(Journaux).size(), 2u);
  SupprimerCoursSurPlacesJour(1, Matin);
  // Two more calls: the morning course and again the one across noon, whose row is still there.
  ASSERT_EQ(AppelsCours().size(), 4u);
  EXPECT_EQ(AppelsCours()[2].Arguments[0], double(LMatin));
}

TEST_F(VltCoursServices, ConversionDeTousLesCoursALaNouvelleGrille) {
  TParametresGrille& G = *FBase->Parametres<TParametresGrille>();
  const Integer PJ = G.PlacesParJour(), L = G.MinutesParPlace();
  ASSERT_GT(PJ, 4);
  // From a grid of PJ - 2 places of the same length: a course on the second day's second place
  // moves by two places; one of no duration stays.
  const Cardinal C = Cours(PJ - 2 + 1, 2, Semaines(1, 2)), Z = Cours(3, 0, Semaines(1, 2));
  ConvertirPlacesTousCours(PJ - 2, L);
  EXPECT_EQ(Lu(C).Place, static_cast<Cardinal>(PJ + 1));
  EXPECT_EQ(Lu(C).Duree, 2u);
  EXPECT_EQ(Lu(Z).Place, 3u);
}

TEST_F(VltCoursServices, ProfesseursDuCoursCourantRemplaces) {
  const Cardinal C = Cours(0, 1, Semaines(1, 2));
  Relier(C, Professeur, 7);
  Relier(C, Professeur, 3);
  Relier(C, TypeGenreRessource::Classe, F6A);
  Relier(C, Professeur, 7);
  ASSERT_TRUE(FBase->Table<TXiCours>()->Courant().Acceder(C));
  // Each teacher once, in ascending order, though 7 is linked twice and before 3; the class link
  // is left out.
  EXPECT_EQ(ProfesseursDuCoursCourant(), (TCardinalDynArray{3, 7}));
  const auto& Relations = dynamic_cast<TServiceEnregistreur&>(*GetServiceRelationCoursRessource(Liste()));
  // The second argument is a teacher to keep: 7 is neither deleted nor created again. Only 3 is
  // taken off and 9 added, with the deletion asked for before the creation.
  EXPECT_TRUE(RemplacerProfesseursDuCoursCourant({9}, 7));
  const TXiRelationCoursRessource& T = *FBase->Table<TXiRelationCoursRessource>();
  ASSERT_EQ(Relations.Appels().size(), 2u);
  EXPECT_EQ(Relations.Appels()[0].Operation, u"SupprimerTableau");
  EXPECT_EQ(Relations.Appels()[0].Arguments,
            (std::vector<double>{double(T.GetNumeroRelation(C, Professeur, 3)), double(OOT_ContinuerSiErreur)}));
  EXPECT_EQ(Relations.Appels()[1].Operation, u"CreerDepuisTableauRessources");
  EXPECT_EQ(Relations.Appels()[1].Arguments,
            (std::vector<double>{double(C), double(Professeur), 9, double(OOT_ContinuerSiErreur)}));
  // Nothing to delete, nothing to add: no call.
  EXPECT_TRUE(SupprimerTableauRelationsCoursRessource({}));
  EXPECT_EQ(Relations.Appels().size(), 2u);
}

TEST_F(VltCoursServices, CoupeDeLEmploiDuTempsRetireLesSemainesAuxCoursEtAuxEtiquettes) {
  // 140 annual places a week; the cut on the Wednesday of week 20: the Monday course keeps its
  // week 20 (it ends before the cut), the Friday course loses it.
  Creer<TServiceRelationCoursEtiquette>(Liste(), FBase);
  const Cardinal Lundi = Cours(0, 1, Semaines(1, 52)), Vendredi = Cours(80, 2, Semaines(1, 52)),
                 Avant = Cours(80, 2, Semaines(1, 10));
  TypeEtiquetteCours E{};
  E.Raison = u"Sortie";
  const Cardinal Etiquette = FBase->Table<TXiEtiquetteCours>()->Creer(E);
  auto& Relations = *FBase->Table<TXiRelationCoursEtiquette>();
  // Ties the label to one week of a course, so that the cut can be checked week by week.
  const auto Relation = [&](Cardinal ACours, Cardinal ASemaine) {
    TypeRelationCoursEtiquette R{};
    Relations.InitialiserContenu(R);
    R.Ident = ++FIdent;
    R.NumeroCours = ACours;
    R.NumeroEtiquetteCours = Etiquette;
    R.Semaine = ASemaine;
    return Relations.CreerArticleSansControle(R);
  };
  const Cardinal R20 = Relation(Lundi, 20), R25 = Relation(Lundi, 25), R5 = Relation(Avant, 5);
  // Annual place 19 * 140 + 40 = 2700, the first place of the Wednesday of week 20. That week's
  // Monday course is at 2660, before the cut, and its Friday course at 2740, after it.
  const TDateTime Coupure = FBase->Requetes<TRequetesPlaces>()->DateHeureDePlace(19 * 140 + 40, false);
  AppliquerNouvelleGrilleAuxCours(FBase->Parametres<TParametresGrille>()->PlacesParJour(),
                                  FBase->Parametres<TParametresGrille>()->MinutesParPlace(), Semaines(20, 52), Coupure);
  EXPECT_EQ(Lu(Lundi).DomaineCours, Semaines(1, 20));
  EXPECT_EQ(Lu(Vendredi).DomaineCours, Semaines(1, 19));
  EXPECT_EQ(Lu(Avant).DomaineCours, Semaines(1, 10));
  // The label links follow their course's remaining weeks: week 20 stays with the Monday course,
  // week 25 goes, and week 5 of a course that ended earlier is untouched.
  EXPECT_TRUE(Relations.ArticleExiste(R20));
  EXPECT_FALSE(Relations.ArticleExiste(R25));
  EXPECT_TRUE(Relations.ArticleExiste(R5));
  EXPECT_EQ(Lu(Vendredi).Place, 80u);  // same grid: no place moved
}

TEST_F(VltCoursServices, CahiersDeTexteHorsDesSemainesDeLeurCours) {
  TXiCahierDeTexte& Cahiers = *FBase->Table<TXiCahierDeTexte>();
  const auto Cahier = [&](Cardinal ACours, TypeDomaine ADomaine) {
    TypeCahierDeTexte E{};
    Cahiers.InitialiserContenu(E);
    E.Ident = ++FIdent;
    E.NumeroCours = ACours;
    E.Domaine = ADomaine;
    return Cahiers.CreerArticleSansControle(E);
  };
  const Cardinal Vide = Cours(0, 1, {}), Plein = Cours(1, 1, Semaines(3, 6));
  const Cardinal E1 = Cahier(Vide, Semaines(3, 3)), E2 = Cahier(Plein, Semaines(4, 5)),
                 E3 = Cahier(Plein, Semaines(6, 7));
  (void)E2;
  TCardinalDynArray R;
  TGestionCours::RechercheCahiersDeTextesAssociesADesCoursSansDomaine(R);
  // More than the courses without weeks is found: E3 covers 6 to 7 while its course stops at 6,
  // and one week outside is enough. E2, on 4 to 5, lies within 3 to 6 and is left out.
  EXPECT_EQ(R, (TCardinalDynArray{E1, E3}));
}

TEST(PlaceCoursNouvelleGrille, DeHuitADixPlacesParJour) {
  struct Cas {
    Cardinal Place, Duree;
    bool Change;
    Cardinal NouvellePlace, NouvelleDuree;
  };
  // Eight places a day become ten, all of 30 minutes. Place 17 is 2 * 8 + 1, which gives 2 * 10 +
  // 1 = 21, and 9 gives 11. The course at 7 lasting 4 would need ranks 7 to 10, while a day's last
  // rank is 9.
  const Cas LCas[] = {
      {17, 2, true, 21, 2},   // the third day's second place
      {17, 0, false, 0, 0},   // no duration: left alone
      {7, 4, false, 0, 0},    // would end past the tenth place of its day
      {9, 1, true, 11, 1},
  };
  for (const Cas& X : LCas) {
    TypeCours C{};
    C.Place = X.Place;
    C.Duree = X.Duree;
    Cardinal P = 0, D = 0;
    EXPECT_EQ(PlaceCoursNouvelleGrille(C, 8, 30, 10, 30, P, D), X.Change) << X.Place;
    // The new place and duration are checked only when a change is announced; the zeros in the
    // other rows are fillers.
    if (X.Change) {
      EXPECT_EQ(P, X.NouvellePlace);
      EXPECT_EQ(D, X.NouvelleDuree);
    }
  }
  // An old grid of no place, or a new one of places of no length, changes nothing.
  TypeCours C{};
  C.Place = 3;
  C.Duree = 1;
  Cardinal P = 0, D = 0;
  // With no places in the old day, a place cannot be split into a day and a rank; with places of
  // no length, a duration cannot be counted in them. Both answer false instead of dividing by
  // zero.
  EXPECT_FALSE(PlaceCoursNouvelleGrille(C, 0, 30, 10, 30, P, D));
  EXPECT_FALSE(PlaceCoursNouvelleGrille(C, 8, 30, 10, 0, P, D));
}

}  // namespace
}  // namespace qv
