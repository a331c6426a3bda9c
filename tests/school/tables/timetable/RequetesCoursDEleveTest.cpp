// A student's courses through his classes and groups, the courses of a time window, the
// resource through which he attends a course, and the group queries over his memberships.
#include "AideCalendrier.h"
#include "AideRelationsCours.h"

#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/core/Requetes_GroupeVlt.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/Requetes_CoursDEleve.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"

namespace qv {
namespace {

// Week 1 starts on Monday 31 August 2026; 20 places a day (from 8:00, half an hour each), 100
// open places a week, 140 annual places a week.
class RequetesCoursDEleve : public TAideRelationsCours {
 protected:
  // The calendar and the place times are set before any test body runs, because Heure and the date
  // windows depend on them. The two classes and the group start without students; each test adds
  // its own memberships.
  RequetesCoursDEleve() {
    PreparerAnnee(*FBase);
    FBase->Parametres<TParametresLibelle>()->InitialiserValeurs();  // places from 8:00, half an hour each
    F6A = UneClasse(21, u"6A");
    F6B = UneClasse(22, u"6B");
    FAnglais = Article(FGroupes, 31, [](TypeGroupe& G) { G.NomVELTRAC = G.NomKRT = u"ANGLAIS"; });
  }
  // A placed course.
  Cardinal CoursPose(Cardinal APlace, Cardinal ADuree, TypeDomaine ADomaine = DomaineAnneeComplete) {
    // The course is created first and then rewritten as placed. The whole article is read back
    // before the change, so the fields Cours filled in are kept when it is written again.
    const Cardinal C = Cours(APlace, ADuree, ADomaine);
    TypeCours L = FCours.Lire(C);
    L.Etat = TypeEtatCours::Pose;
    FCours.ModifierArticleSansControle(C, L);
    return C;
  }
  // Adds a membership through the unchecked creation, with an identifier taken from a counter so
  // that two memberships never share one. ASSERT_NE needs a function returning void, and on
  // failure it leaves this helper alone: the calling test goes on.
  void Membre(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, TDateTime ADebut, TDateTime AFin) {
    TypeRelationRessourceEleve L{};
    L.Ident = ++FIdentRelation;
    L.GenreRessource = AGenre;
    L.NumeroRessource = ARessource;
    L.NumeroEleve = AEleve;
    L.DateDebut = ADebut;
    L.DateFin = AFin;
    ASSERT_NE(FMembres.CreerArticleSansControle(L), 0u);
  }
  // Annual places count from 0 over whole weeks of 7 x 20 = 140 places, closed days included.
  // Place 140 is thus Monday of week 2 at 8:00, and 150, ten half hours later, is 13:00.
  TDateTime Heure(Integer APlaceAnnuelle) const { return FPlaces.DateHeureDePlace(APlaceAnnuelle, false); }

  TXiRelationRessourceEleve& FMembres = *FBase->Table<TXiRelationRessourceEleve>();
  TRequetesCoursDEleve& FRequetes = *FBase->Requetes<TRequetesCoursDEleve>();
  TRequetesGroupeVlt& FGroupesEleves = *FBase->Requetes<TRequetesGroupeVlt>();
  TRequetesPlaces& FPlaces = *FBase->Requetes<TRequetesPlaces>();
  const TypeStatutsCours FNormaux{EnseignementNormal};
  // 1 September 2026 is the Tuesday of week 1, so a membership over these dates does not cover
  // that week's Monday. Tests on precise hours therefore work from week 2 on.
  const TDateTime FDebutAnnee = Date(2026, 9, 1), FFinAnnee = Date(2027, 6, 30);
  Cardinal F6A = 0, F6B = 0, FAnglais = 0, FIdentRelation = 0;
  static constexpr Cardinal cEleve = 7;
};

TEST_F(RequetesCoursDEleve, ChangementDeClasseEnCoursDAnnee) {
  // In 6A for weeks 1 to 10 (to Sunday 8 November), in 6B from week 11.
  Membre(cEleve, TypeGenreRessource::Classe, F6A, FDebutAnnee, Date(2026, 11, 8));
  Membre(cEleve, TypeGenreRessource::Classe, F6B, Date(2026, 11, 9), FFinAnnee);
  // C6A_Tard is a course of 6A held in weeks 20 to 30, when the student is already in 6B. It shows
  // whether the weeks of the course are compared with those of the membership.
  const Cardinal C6A = CoursPose(0, 2), C6A_Tard = CoursPose(2, 2, Semaines(20, 30)), C6B = CoursPose(4, 2);
  Relier(C6A, TypeGenreRessource::Classe, F6A);
  Relier(C6A_Tard, TypeGenreRessource::Classe, F6A, Semaines(20, 30));
  Relier(C6B, TypeGenreRessource::Classe, F6B);
  // C6A meets weeks 1 to 10 and C6B the weeks from 11 on. C6A_Tard meets no week of the 6A
  // membership and is dropped, although the period asked covers it.
  EXPECT_EQ(FRequetes.CoursDEleve(cEleve, FNormaux, {}, 0, FDebutAnnee, FFinAnnee), (TCardinalDynArray{C6A, C6B}));
  // The period stops in week 5, before the 6B membership begins in week 11, so C6B goes too.
  EXPECT_EQ(FRequetes.CoursDEleve(cEleve, FNormaux, {}, 0, FDebutAnnee, Date(2026, 10, 1)), TCardinalDynArray{C6A});
  // Through the group's students: a group whose students are in 6A and then 6B.
  Membre(cEleve, Groupe, FAnglais, FDebutAnnee, FFinAnnee);
  // No class is declared as a component of the group here: its classes are deduced from the
  // classes its student belongs to during the year.
  EXPECT_EQ(FGroupesEleves.ListeSurAnneeScolaire(FAnglais).GetTableau(), (TCardinalDynArray{F6A, F6B}));
  // From 1 December the student is in 6B alone, so 6A disappears from the group's classes.
  EXPECT_EQ(FGroupesEleves.ClassesDeGroupe(FAnglais, Date(2026, 12, 1), FFinAnnee).GetTableau(),
            TCardinalDynArray{F6B});
  // The same deduction the other way round: 6A leads to its student, and the student to the group.
  EXPECT_EQ(FGroupesEleves.GroupesDeClasseSurAnneeScolaire(F6A).GetTableau(), TCardinalDynArray{FAnglais});
  // A class part has no students here: its courses are nobody's.
  const Cardinal LPartie = Article(*FBase->Table<TXiPartieDeClasse>(), 41);
  const Cardinal CPartie = CoursPose(8, 2);
  Relier(CPartie, PartieDivision, LPartie);
  // Even with a membership naming the part itself, CPartie stays out of the student's courses, and
  // the list below is the same as before.
  Membre(cEleve, PartieDivision, LPartie, FDebutAnnee, FFinAnnee);
  EXPECT_EQ(FRequetes.CoursDEleve(cEleve, FNormaux, {}, 0, FDebutAnnee, FFinAnnee), (TCardinalDynArray{C6A, C6B}));
}

TEST_F(RequetesCoursDEleve, CoursDUneFenetreDeTemps) {
  Membre(cEleve, TypeGenreRessource::Classe, F6A, FDebutAnnee, FFinAnnee);
  // With 20 places a day, 0 is Monday 8:00, 12 Monday 14:00, 20 Tuesday 8:00 and 40 Wednesday
  // 8:00. LNonPose has the place of LMatin but is never set as placed, and it must appear in no
  // answer.
  const Cardinal LMatin = CoursPose(0, 2), LApresMidi = CoursPose(12, 2), LMardi = CoursPose(20, 2),
                 LSemaine3 = CoursPose(40, 2, Semaines(3, 3)), LNonPose = Cours(0, 2);
  for (const Cardinal C : {LMatin, LApresMidi, LMardi, LSemaine3, LNonPose}) Relier(C, TypeGenreRessource::Classe, F6A);
  const Integer LLundiS2 = 140;  // Monday of week 2, annual place 140 = 8:00
  // Debut and Fin are annual places. The date query receives them through Heure and the place
  // query as they are, so one table checks that both agree.
  struct Cas {
    const char* Nom;
    Integer Debut, Fin;
    TCardinalDynArray Attendus;
  };
  // The third window runs from Thursday of week 2 (140 + 60) to Monday 13:00 of week 4, with the
  // whole of week 3 inside. The fourth starts at 161, the second half of Tuesday's course (160 and
  // 161), so a partial overlap is enough. It ends at 285, past LMatin of week 3 (280) but before
  // LApresMidi (292).
  const Cas LCas[] = {
      {"Monday afternoon to evening leaves the morning out", LLundiS2 + 10, LLundiS2 + 19, {LApresMidi}},
      {"Monday morning only", LLundiS2, LLundiS2 + 3, {LMatin}},
      {"week 2 to week 4 keeps the middle week's course", LLundiS2 + 60, 140 * 3 + 10, {LMatin, LApresMidi, LMardi, LSemaine3}},
      {"from within Tuesday's course to Monday morning of the next week", LLundiS2 + 21, 140 * 2 + 5, {LMatin, LMardi}},
  };
  for (const Cas& X : LCas) {
    EXPECT_EQ(FRequetes.CoursDEleveEntreDates(cEleve, FNormaux, {}, 0, false, Heure(X.Debut), Heure(X.Fin)), X.Attendus)
        << X.Nom;
    // Asks the same window course by course: a course must take place in it exactly when the
    // student's list holds it.
    for (const Cardinal C : {LMatin, LApresMidi, LMardi, LSemaine3})
      EXPECT_EQ(FRequetes.CoursALieuEntrePlaces(C, X.Debut, X.Fin, false),
                std::find(X.Attendus.begin(), X.Attendus.end(), C) != X.Attendus.end())
          << X.Nom << " " << C;
  }
  EXPECT_EQ(FRequetes.CoursDEleveEntrePlaces(cEleve, LLundiS2, LLundiS2 + 3, FNormaux, {}, 0, false),
            TCardinalDynArray{LMatin});
  // A cancelled week is left out unless unavailable courses are kept.
  TypeAnnulationCours A{};
  A.NumeroCours = LMatin;
  A.GenreCauseAnnulation = cacManuelle;
  // Cancels week 2 alone. The windows below lie within Monday morning of week 2, so the one
  // session they could find is the cancelled one.
  A.DomaineAnnulation = Semaines(2, 2);
  FBase->Table<TXiAnnulationCours>()->Creer(A);
  EXPECT_TRUE(FRequetes.CoursEffectifsEntreDates({LMatin}, false, Heure(LLundiS2), Heure(LLundiS2 + 3)).empty());
  EXPECT_EQ(FRequetes.CoursEffectifsEntreDates({LMatin}, true, Heure(LLundiS2), Heure(LLundiS2 + 3)),
            TCardinalDynArray{LMatin});
  // The last argument plays the same part as the flag of CoursEffectifsEntreDates above: false
  // drops the cancelled session, true keeps it.
  EXPECT_FALSE(FRequetes.CoursALieuEntrePlaces(LMatin, LLundiS2, LLundiS2 + 3, false));
  EXPECT_TRUE(FRequetes.CoursALieuEntrePlaces(LMatin, LLundiS2, LLundiS2 + 3, true));
  // A window starting on Saturday opens on the next open place: Monday of the next week.
  EXPECT_TRUE(FRequetes.CoursALieuEntrePlaces(LMatin, 140 + 100, 140 * 2 + 5, true));
}

// A membership ending on a day holds the whole day: a window from that day's afternoon keeps the
// afternoon's course.
TEST_F(RequetesCoursDEleve, LeDernierJourDUneAppartenance) {
  const Integer LLundiS2 = 140;  // Monday 7 September 2026
  // The end date carries no time, which as a TDateTime means midnight at the start of 7 September.
  // Compared directly with a window opening at 13:00, it would end the membership too early.
  Membre(cEleve, TypeGenreRessource::Classe, F6A, FDebutAnnee, Date(2026, 9, 7));
  const Cardinal LApresMidi = CoursPose(12, 2);
  Relier(LApresMidi, TypeGenreRessource::Classe, F6A);
  EXPECT_EQ(FRequetes.CoursDEleveEntreDates(cEleve, FNormaux, {}, 0, false, Heure(LLundiS2 + 10), Heure(LLundiS2 + 19)),
            TCardinalDynArray{LApresMidi});
}

TEST_F(RequetesCoursDEleve, RessourcePrincipaleEtMatiere) {
  Membre(cEleve, TypeGenreRessource::Classe, F6A, FDebutAnnee, Date(2026, 11, 8));
  Membre(cEleve, Groupe, FAnglais, FDebutAnnee, FFinAnnee);
  const Cardinal C = CoursPose(0, 2);
  Relier(C, Groupe, FAnglais);
  TypeRelationCoursRessource L = Lien(C, TypeGenreRessource::Classe, F6A);
  // The course now has two links that both reach the student, one through the group and one
  // through the class.
  FLiens.Creer(L);
  TypeEnsemblesCardinalParGenre E;
  // Fills E with every resource through which the student attends, sorted by genre, without
  // choosing between them.
  ASSERT_TRUE(FRequetes.RessourcesDEleveDansCours(C, cEleve, 0, E, DomaineAnneeComplete));
  EXPECT_EQ(E[TypeGenreRessource::Classe].GetTableau(), TCardinalDynArray{F6A});
  EXPECT_EQ(E[Groupe].GetTableau(), TCardinalDynArray{FAnglais});
  // Through both his class and a group: reported through his class, in the weeks he is in it.
  TypeGenreRessource G = Professeur;
  Cardinal R = 0;
  TypeDomaine W;
  ASSERT_TRUE(FRequetes.RessourcePrincipaleDEleveDansCours(C, cEleve, true, 0, G, R, W, DomaineAnneeComplete));
  EXPECT_EQ(G, TypeGenreRessource::Classe);
  EXPECT_EQ(R, F6A);
  // The class link covers the year but the membership ends on Sunday 8 November, the last day of
  // week 10. The weeks returned are those common to both.
  EXPECT_EQ(W, Semaines(1, 10));
  EXPECT_EQ(FRequetes.MatiereDEleveDansCours(C, cEleve, 0, DomaineAnneeComplete), FFrancais);
  // After he leaves the class, only the group.
  ASSERT_TRUE(FRequetes.RessourcePrincipaleDEleveDansCours(C, cEleve, true, 0, G, R, W, Semaines(20, 30)));
  EXPECT_EQ(G, Groupe);
  EXPECT_EQ(W, Semaines(20, 30));
  // A student in nothing of the course.
  EXPECT_FALSE(FRequetes.RessourcePrincipaleDEleveDansCours(C, 99, false, 0, G, R, W, DomaineAnneeComplete));
  EXPECT_EQ(G, TypeGenreRessource::Classe);
  EXPECT_EQ(R, 0u);
  EXPECT_EQ(FRequetes.MatiereDEleveDansCours(C, 99, 0, DomaineAnneeComplete), 0u);
}

TEST_F(RequetesCoursDEleve, NiveauxEtGenresDeNotationDUnGroupe) {
  const auto Niveau = [&](Cardinal AIdent, const char16_t* ALibelle) {
    return Article(*FBase->Table<TXiNiveau>(), AIdent, [&](TypeNiveau& N) { N.Libelle = ALibelle; });
  };
  const auto UnGroupe = [&](Cardinal AIdent, const char16_t* ANom) {
    return Article(FGroupes, AIdent, [&](TypeGroupe& G) { G.NomVELTRAC = G.NomKRT = ANom; });
  };
  const Cardinal N1 = Niveau(51, u"6E"), N2 = Niveau(52, u"5E");
  // The name is built from the identifier (C61, C62, C63), which keeps the three classes apart.
  const auto Classe = [&](Cardinal AIdent, Cardinal ANiveau, TypeGenreNotation AGenre) {
    return Article(FClasses, AIdent, [&](TypeClasse& C) {
      C.Nom = String(u"C") + IntToStr(AIdent);
      C.NumeroNiveau = ANiveau;
      C.GenreNotation = AGenre;
    });
  };
  // T1 and T2 share a level and a marking genre; S differs in both. The groups can then be
  // uniform, mixed or empty.
  const Cardinal T1 = Classe(61, N1, TypeGenreNotation::Trimestrielle), T2 = Classe(62, N1, TypeGenreNotation::Trimestrielle),
                 S = Classe(63, N2, TypeGenreNotation::Semestrielle);
  const Cardinal GVide = UnGroupe(71, u"VIDE"), GTrim = UnGroupe(72, u"TRIM"), GMixte = UnGroupe(73, u"MIXTE");
  Cardinal LEleve = 100;
  // Each pair brings a new student, 101 to 104, who is in both the group and the class. Such
  // students are what ties a group to a class here, so GVide, which gets none, has no class at
  // all.
  for (const auto& [G, K] : {std::pair{GTrim, T1}, {GTrim, T2}, {GMixte, T1}, {GMixte, S}}) {
    ++LEleve;
    Membre(LEleve, Groupe, G, FDebutAnnee, FFinAnnee);
    Membre(LEleve, TypeGenreRessource::Classe, K, FDebutAnnee, FFinAnnee);
  }
  // Classes that agree give their common genre, classes that differ give Multiple, and a group
  // without classes gives Aucun.
  EXPECT_EQ(FGroupesEleves.GenreNotationDeGroupeSurAnneeScolaire(GTrim), TypeGenreNotation::Trimestrielle);
  EXPECT_EQ(FGroupesEleves.GenreNotationDeGroupeSurAnneeScolaire(GMixte), TypeGenreNotation::Multiple);
  EXPECT_EQ(FGroupesEleves.GenreNotationDeGroupeSurAnneeScolaire(GVide), TypeGenreNotation::Aucun);
  // A single level is returned only when the classes share it: T1 and T2 are both of N1.
  EXPECT_EQ(FGroupesEleves.NiveauDeGroupe(GTrim, FDebutAnnee, FFinAnnee), N1);
  // 0 means here that no single level fits, not that the group has none: its two levels are listed
  // just below.
  EXPECT_EQ(FGroupesEleves.NiveauDeGroupe(GMixte, FDebutAnnee, FFinAnnee), 0u);
  EXPECT_EQ(FGroupesEleves.NiveauxDeGroupeSurAnneeScolaire(GMixte).GetTableau(), (TCardinalDynArray{N1, N2}));
  // A staff member looking after one of the group's classes.
  TypeRelationPersonnelRessource P{};
  P.Ident = 1;
  P.NumeroPersonnel = 81;
  P.GenreRessource = TypeGenreRessource::Classe;
  P.NumeroRessource = S;
  FBase->Table<TXiRelationPersonnelRessource>()->CreerArticleSansControle(P);
  // The staff member is linked to class S alone. Student 104 ties S to GMixte, while GTrim reaches
  // T1 and T2 only.
  EXPECT_TRUE(FGroupesEleves.PersonnelLieAGroupe(81, GMixte));
  EXPECT_FALSE(FGroupesEleves.PersonnelLieAGroupe(81, GTrim));
}

}  // namespace
}  // namespace qv
