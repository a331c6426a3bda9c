// The display texts of classes, groups, services, tests, past-year students, teachers' lists,
// competences and courses, over a small school base.
#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "school/tables/assessment/RequetesVisu_Competence.h"
#include "school/tables/assessment/RequetesVisu_Devoir.h"
#include "school/tables/assessment/RequetesVisu_EleveHistorique.h"
#include "school/tables/teaching/RequetesVisu_Service.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/parameters/Type_TableauFixeDeDomaineJour.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/RequetesVisu_Classe.h"
#include "school/tables/people/RequetesVisu_Professeur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/RequetesVisu_Cours.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {
namespace {

// Two classes, a group, a subject with a sub-subject, a discipline and two teachers.
class TextesAffichage : public testing::Test {
 protected:
  // Rows are made in the order of their references: the subject before its sub-subject, the
  // discipline before the teacher who names it. Blanc gets neither first name nor discipline, so
  // the lists below also meet the empty forms of both.
  TextesAffichage() {
    F3A = Classe(u"3A");
    F3B = Classe(u"3B");
    TypeGroupe G{};
    G.Ident = ++FIdent;
    G.NomVELTRAC = u"Latin";
    FGroupe = FBase->Table<TXiGroupe>()->CreerArticleSansControle(G);
    TypeMatiere M{};
    M.Ident = ++FIdent;
    M.Libelle = u"Français";
    FMatiere = FBase->Table<TXiMatiere>()->CreerArticleSansControle(M);
    TypeSousMatiere S{};
    S.Ident = ++FIdent;
    S.NumeroMatiereMere = FMatiere;
    S.Libelle = u"Oral";
    FSousMatiere = FBase->Table<TXiSousMatiere>()->CreerArticleSansControle(S);
    TypeDiscipline D{};
    D.Ident = ++FIdent;
    // Code and label both show in a discipline's text, three blanks apart: "L0202   Lettres".
    D.Nom = u"L0202";
    D.Libelle = u"Lettres";
    const Cardinal Discipline = FBase->Table<TXiDiscipline>()->CreerArticleSansControle(D);
    FMorel = Professeur(u"Morel", u"Anne", Discipline);
    FBlanc = Professeur(u"Blanc", u"", 0);
  }
  // Inside the tests this method hides the resource kind of the same name, which is why the course
  // test has to write qv::Classe.
  Cardinal Classe(const char16_t* ANom) {
    TypeClasse C{};
    C.Ident = ++FIdent;
    C.Nom = ANom;
    return FBase->Table<TXiClasse>()->CreerArticleSansControle(C);
  }
  // A discipline of 0 stands for none; a list that shows disciplines then prints empty parentheses
  // after the name.
  Cardinal Professeur(const char16_t* ANom, const char16_t* APrenom, Cardinal ADiscipline) {
    TypeProfesseur P{};
    P.Ident = ++FIdent;
    P.Nom = ANom;
    P.Prenom = APrenom;
    P.NumeroDiscipline = ADiscipline;
    return FBase->Table<TXiProfesseur>()->CreerArticleSansControle(P);
  }
  // AGenre decides what AMatiere numbers: a subject for GS_Matiere, a sub-subject for
  // GS_SousMatiere. A class or group of 0 drops out of the text together with its " > ". The
  // teacher is Morel for each service and appears in none of the expected texts.
  Cardinal Service(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe) {
    TypeService S{};
    S.Ident = ++FIdent;
    S.GenreService = AGenre;
    S.NumeroMatiere = AMatiere;
    S.NumeroClasse = AClasse;
    S.NumeroGroupe = AGroupe;
    S.NumeroProfesseur = FMorel;
    return FBase->Table<TXiService>()->CreerArticleSansControle(S);
  }

  // GoogleTest builds a new fixture for each test, so each one has its own base and rows added in
  // one are not seen by another.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  // One counter numbers the rows of every table, starting at 101. A number therefore belongs to a
  // single table, and a lookup in the wrong one finds nothing instead of another row by chance.
  Cardinal FIdent = 100, F3A = 0, F3B = 0, FGroupe = 0, FMatiere = 0, FSousMatiere = 0, FMorel = 0, FBlanc = 0;
};

TEST_F(TextesAffichage, NomsDeClasses) {
  const TRequetesVisuClasse& V = *FBase->Requetes<TRequetesVisuClasse>();
  // F3B is the last class created, so a number above it names no class.
  const Cardinal Absente = F3B + 10;
  struct TCas {
    TCardinalDynArray Liste;
    const char16_t* Texte;
  };
  const TCas Cas[] = {
      {{}, u""},
      {{F3A}, u"3A"},
      {{F3A, F3B}, u"3A, 3B"},
      {{Absente, F3A}, u"3A"},           // nothing before the first name
      {{F3A, Absente, F3B}, u"3A, , 3B"},  // the separator alone after it
  };
  // The separator depends on the text gathered so far, not on the position in the list. With the
  // unknown class first the text is still empty when 3A arrives, hence "3A"; after 3A the unknown
  // one adds ", " and an empty name, then 3B adds ", 3B", hence "3A, , 3B".
  for (const TCas& C : Cas) EXPECT_EQ(V.GetNomsClasses(C.Liste, u", "), C.Texte);
  EXPECT_EQ(V.GetNomClasse(0), u"");
  EXPECT_EQ(V.GetNomClasse(Absente), u"");
}

TEST_F(TextesAffichage, ServicesEtDevoirs) {
  const TRequetesVisuService& V = *FBase->Requetes<TRequetesVisuService>();
  const Cardinal DeClasse = Service(GS_Matiere, FMatiere, F3A, 0);
  // The number passed is the sub-subject's own, in step with the genre.
  const Cardinal DePartie = Service(GS_SousMatiere, FSousMatiere, F3A, FGroupe);
  const Cardinal DeGroupe = Service(GS_Matiere, FMatiere, 0, FGroupe);
  EXPECT_EQ(V.StrServiceNumero(DeClasse), u"Français (Matière) > 3A");
  EXPECT_EQ(V.StrServiceNumero(DePartie), u"Oral (Sous-Matière) > 3A > Latin");
  EXPECT_EQ(V.StrServiceNumero(DeGroupe), u"Français (Matière) > Latin");
  EXPECT_EQ(V.StrServiceNumero(DeGroupe + 1), u"");
  // The sub-subject's own label is expected, not "Français", the label of its parent subject.
  EXPECT_EQ(V.GetLibelleMatiereDeService(DePartie), u"Oral");
  EXPECT_EQ(V.GetLibelleMatiereDeService(DeClasse), u"Français");
  EXPECT_EQ(V.GetLibelleMatiereDeService(DeGroupe + 1), u"");

  TypeDevoir D{};
  // A fixed number, below those of the counter, lets the expected text spell out "Ident = 77".
  D.Ident = 77;
  D.NumeroService = DePartie;
  // The 30 seconds are there to be dropped: the text stops at the minute, "09/03/26 à 08:05".
  D.DateCreation = EncodeDateTime(2026, 3, 9, 8, 5, 30, 0);
  const Cardinal Devoir = FBase->Table<TXiDevoir>()->CreerArticleSansControle(D);
  const TRequetesVisuDevoir& Devoirs = *FBase->Requetes<TRequetesVisuDevoir>();
  EXPECT_EQ(Devoirs.StrDevoir(Devoir), u"Ident = 77 > Service = Oral (Sous-Matière) > 3A > Latin > Créé le = 09/03/26 à 08:05");
  // Unlike the other lookups here, an unknown test yields a sentence with its number instead of an
  // empty text.
  EXPECT_EQ(Devoirs.StrDevoir(Devoir + 4), Format(u"Le devoir numéro %d n'existe plus", {Devoir + 4}));
  // Dates without a text: zero, a time of day with no day (0.75 is 18:00 on day zero), a negative
  // date, and one far beyond any calendar.
  for (TDateTime Date : {0.0, 0.75, -3.0, 1e300}) {
    D.DateCreation = Date;
    EXPECT_EQ(TRequetesVisuDevoir::StrDateCreationDevoir(D), u"") << Date;
  }
}

TEST_F(TextesAffichage, EleveHistoriqueDansChaqueFormat) {
  TypeEleveHistorique E{};
  E.Nom = u"Roux";
  // The outer blanks and the small letters are deliberate: they show which formats trim, which cut
  // at a blank and which copy the text as it is.
  E.Prenom = u" jean paul ";
  TypeEleveHistorique SansPrenom{};
  SansPrenom.Nom = u"Roux";
  struct TCas {
    TypeModeNomEtPrenom Format;
    const char16_t* Texte;
    const char16_t* SansPrenom;
  };
  const TCas Cas[] = {
      {MNP_Nom, u"Roux", u"Roux"},
      {MNP_Civ_Nom, u"", u""},
      {MNP_Prenoms, u" jean paul ", u""},
      {MNP_Nom_Prenom, u"Roux  jean paul ", u"Roux"},  // untrimmed
      {MNP_Nom_IPrenom, u"Roux  .", u"Roux"},          // the initial of a blank is a blank
      {MNP_INom_IPrenom, u"R ", u"R."},
      {MNP_IPrenom_Nom, u" . Roux", u"Roux"},
      {MNP_Prenom_Nom, u" jean paul  Roux", u"Roux"},
      {MNP_1er_Prenom, u"jean", u""},
      {MNP_1er_PrenomFormatte, u"jean", u""},
      {MNP_2eme_Prenom, u"", u""},
      {MNP_Civ_Prenom_Nom, u"", u""},
      {static_cast<TypeModeNomEtPrenom>(21), u"", u""},
  };
  // Each format runs on both records. For MNP_INom_IPrenom the blank counts as an initial, giving
  // "R ", whereas a missing first name gives "R.". Only the two first-name formats skip the
  // leading blank and stop at the next one, giving "jean".
  for (const TCas& C : Cas) {
    EXPECT_EQ(TRequetesVisuEleveHistorique::StrEleveHistorique(E, C.Format), C.Texte) << static_cast<int>(C.Format);
    EXPECT_EQ(TRequetesVisuEleveHistorique::StrEleveHistorique(SansPrenom, C.Format), C.SansPrenom)
        << static_cast<int>(C.Format);
  }
  // Without the leading blank the initial is a real letter, and it is raised: "jean paul" gives
  // "J.".
  E.Prenom = u"jean paul";
  EXPECT_EQ(TRequetesVisuEleveHistorique::StrEleveHistorique(E, MNP_IPrenom_Nom), u"J. Roux");
  EXPECT_EQ(FBase->Requetes<TRequetesVisuEleveHistorique>()->StrEleveHistoriqueNumero(1, MNP_Nom), u"");
}

TEST_F(TextesAffichage, ListesDeProfesseurs) {
  const TRequetesVisuProfesseur& V = *FBase->Requetes<TRequetesVisuProfesseur>();
  const Cardinal Absent = FBlanc + 10;
  struct TCas {
    TCardinalDynArray Liste;
    bool Trier, AvecDiscipline;
    const char16_t* Texte;
  };
  // Unsorted, the unknown teacher behaves like the unknown class above. Sorted, no stray separator
  // is left, as an empty name comes before the others, where nothing has been gathered yet.
  const TCas Cas[] = {
      {{Absent, FMorel, FBlanc}, false, false, u"Morel A. / Blanc"},
      {{FMorel, Absent, FBlanc}, false, false, u"Morel A. /  / Blanc"},
      {{FMorel, Absent, FBlanc}, true, false, u"Blanc / Morel A."},
      {{FMorel, FBlanc}, false, true, u"Morel A. (L0202   Lettres) / Blanc ()"},
      {{}, true, true, u""},
  };
  for (const TCas& C : Cas)
    EXPECT_EQ(V.StrListeProfesseurs(C.Liste, MNP_Nom_IPrenom, u" / ", C.Trier, C.AvecDiscipline), C.Texte);
  // The number expected here is the teacher's, not the discipline's.
  EXPECT_EQ(V.StrDisciplineNumero(FMorel), u"L0202   Lettres");
  EXPECT_EQ(V.StrDisciplineNumero(Absent), u"");
  // A teacher's first first name is his whole first name.
  TypeProfesseur P{};
  P.Nom = u"Roux";
  P.Prenom = u"Jean Paul";
  // A past-year student differs: for him the same format stops at the blank.
  EXPECT_EQ(V.StrProfesseur(P, MNP_1er_Prenom), u"Jean Paul");
}

TEST_F(TextesAffichage, ObservationSurUnPilier) {
  TypeRelationElevePilierDeCompetence R{};
  R.Ident = ++FIdent;
  // Three kinds of line end in one text: the pair, a lone carriage return and a lone line feed.
  R.Observation = u"Bien\r\nmais\rlent\n.";
  const Cardinal N = FBase->Table<TXiRelationElevePilierDeCompetence>()->CreerArticleSansControle(R);
  const TRequetesVisuCompetence& V = *FBase->Requetes<TRequetesVisuCompetence>();
  // With true, only the pair becomes a blank, one for both characters; the lone ones stay. With
  // false the stored text comes back unchanged.
  EXPECT_EQ(V.GetObservationElevePilier(N, true), u"Bien mais\rlent\n.");
  EXPECT_EQ(V.GetObservationElevePilier(N, false), R.Observation);
  EXPECT_EQ(V.GetObservationElevePilier(0, false), u"");
  EXPECT_EQ(V.GetLibellePilier(0), u"");
  EXPECT_EQ(V.GetLibelleCompetence(1), u"");
}

TEST_F(TextesAffichage, ClasseOuGroupeDUnCours) {
  TypeCours C{};
  C.Ident = ++FIdent;
  C.NumeroMatiere = FMatiere;
  const Cardinal AvecClasse = FBase->Table<TXiCours>()->CreerArticleSansControle(C);
  C.Ident = ++FIdent;
  // C is reused for the second course, so its subject has to be cleared or it would keep
  // "Français".
  C.NumeroMatiere = 0;
  const Cardinal DeGroupe = FBase->Table<TXiCours>()->CreerArticleSansControle(C);
  const auto Lier = [&](Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource) {
    TypeRelationCoursRessource R{};
    R.Ident = ++FIdent;
    R.NumeroCours = ACours;
    R.GenreRessource = AGenre;
    R.NumeroRessource = ARessource;
    FBase->Table<TXiRelationCoursRessource>()->CreerArticleSansControle(R);
  };
  Lier(AvecClasse, qv::Classe, F3B);
  // 3A is linked after 3B and yet is the class expected below, so the order of linking does not
  // decide.
  Lier(AvecClasse, qv::Classe, F3A);
  Lier(AvecClasse, qv::Groupe, FGroupe);
  Lier(DeGroupe, qv::Groupe, FGroupe);
  const TRequetesVisuCours& V = *FBase->Requetes<TRequetesVisuCours>();
  EXPECT_EQ(V.GetLibelleMatiereCours(AvecClasse), u"Français");
  EXPECT_EQ(V.GetLibelleMatiereCours(DeGroupe), u"");
  EXPECT_EQ(V.GetNomClasseCours(AvecClasse), u"3A");
  // The course has a group as well, but a class takes precedence; the group's name shows only for
  // a course without class.
  EXPECT_EQ(V.GetClasseOuGroupeCours(AvecClasse), u"3A");
  EXPECT_EQ(V.GetNomClasseCours(DeGroupe), u"");
  EXPECT_EQ(V.GetClasseOuGroupeCours(DeGroupe), u"Latin");
  EXPECT_EQ(V.GetClasseOuGroupeCours(DeGroupe + 1), u"");
}

// A web user's days of connection: months 1 to 12 and days 0 to 31 are marked, anything beyond
// is ignored.
TEST(DomaineJour, JoursDeConnexion) {
  TypeTableauFixeDeDomaineJour T;
  // A month is a mask of 32 bits, one per day from 0 to 31: day 0 sets bit 0, value 1, and day 31
  // sets bit 31, value 0x80000000.
  T.AjouterJour(1, 0);
  T.AjouterJour(12, 31);
  T.AjouterJour(12, 32);
  T.AjouterJour(0, 3);
  T.AjouterJour(13, 3);
  EXPECT_TRUE(T.EstJourPresent(1, 0));
  EXPECT_TRUE(T.EstJourPresent(12, 31));
  EXPECT_FALSE(T.EstJourPresent(12, 32));
  // Months count from 1 when a day is marked or asked for, but from 0 when the mask is read or
  // set: month 12 is index 11, and index 12 reads as 0.
  EXPECT_EQ(T.GetDomaineDuMois(0), 1u);
  EXPECT_EQ(T.GetDomaineDuMois(11), 0x80000000u);
  EXPECT_EQ(T.GetDomaineDuMois(12), 0u);
  // Index 1 is month 2, filled with all 32 days; the index -1 that follows is ignored.
  T.SetDomaineDuMois(1, 0xFFFFFFFFu);
  T.SetDomaineDuMois(-1, 5);
  EXPECT_FALSE(T.EstJourPresent(2, 32));  // whatever the month holds
  EXPECT_TRUE(T.EstJourPresent(2, 17));
  TypeTableauFixeDeDomaineJour Copie;
  Copie.Affecter(T);
  // Emptying T after the copy shows that the two share no storage.
  T.Vider();
  EXPECT_EQ(T.GetDomaineDuMois(1), 0u);
  EXPECT_EQ(Copie.GetDomaineDuMois(1), 0xFFFFFFFFu);
  EXPECT_EQ(Copie.GetDomaineDuMois(0), 1u);
}

}  // namespace
}  // namespace qv
