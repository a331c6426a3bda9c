// Occupation grids: a resource's courses in the A and B grids (numbers or counts), their merge,
// the availability flags of the resource, of a part's class and of a room's root group, and the
// cells a course or an availability past the grid week leaves alone.
#include "AideCalendrier.h"
#include "AideRelationsCours.h"

#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/timetable/Requetes_CalculDisponibilite.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"

namespace qv {
namespace {

// 100 open places a week; A weeks are the odd weeks, B weeks the even ones.
class Occupation : public TAideRelationsCours {
 protected:
  Occupation() {
    PreparerAnnee(*FBase);
    TParametresAnnee& A = *FBase->Parametres<TParametresAnnee>();
    TypeDomaine LImpaires, LPaires;
    for (Integer S = 1; S <= 52; ++S) (S % 2 ? LImpaires : LPaires).Inclure(S);
    A.SetDomaineFrequence(QZ1, LImpaires);
    A.SetDomaineFrequence(QZ2, LPaires);
    FImpaires = LImpaires;
    FPaires = LPaires;
    F6A = UneClasse(21, u"6A");
  }
  Cardinal CoursDe(Cardinal APlace, Cardinal ADuree, TypeGenrePeriode APeriode = SemaineAB) {
    const Cardinal C = Cours(APlace, ADuree);
    TypeCours L = FCours.Lire(C);
    L.Periode = APeriode;
    FCours.ModifierArticleSansControle(C, L);
    Relier(C, TypeGenreRessource::Classe, F6A);
    return C;
  }
  void Disponibilite(TypeGenreArticleDispo AGenre, Cardinal AArticle, Cardinal ADebut, Cardinal AFin,
                     TypeGenreDisponibilite AGenreDispo, TypeDomaine ADomaine) {
    TypeDisponibilite D{};
    D.Ident = ++FIdent;
    D.GenreArticle = AGenre;
    D.NumeroArticle = AArticle;
    D.PlaceDebut = ADebut;
    D.PlaceFin = AFin;
    D.GenreDisponibilite = AGenreDispo;
    D.DomaineDisponibilite = ADomaine;
    ASSERT_NE(FDisponibilites.CreerArticleSansControle(D), 0u);
  }
  TypeGrillesOccupation Grilles(TypeGenreRessource AGenre, Cardinal ARessource, bool ACompter) {
    TypeGrillesOccupation G;
    FRequetes.OccupationDeRessource(ARessource, AGenre, G, false, DomaineAnneeComplete, ACompter);
    return G;
  }

  TXiDisponibilite& FDisponibilites = *FBase->Table<TXiDisponibilite>();
  TRequetesCalculDisponibilite& FRequetes = *FBase->Requetes<TRequetesCalculDisponibilite>();
  TypeDomaine FImpaires, FPaires;
  Cardinal F6A = 0, FIdent = 0;
};

TEST_F(Occupation, CellulesDesDeuxGrilles) {
  const Cardinal LA = CoursDe(0, 1, SemaineA), LQ = CoursDe(1, 1, SemaineQ);
  CoursDe(2, 1);  // the first of two courses on one place
  const Cardinal L2 = CoursDe(2, 1);
  // A hard unavailability over every week, one over the A weeks only, one over every A week and
  // some B weeks.
  Disponibilite(GA_Classe, F6A, 10, 10, GD_IndisponibiliteDure, DomaineAnneeComplete);
  Disponibilite(GA_Classe, F6A, 11, 11, GD_IndisponibiliteDure, FImpaires);
  Disponibilite(GA_Classe, F6A, 12, 12, GD_Voeu, FImpaires + Semaines(2, 2));
  Disponibilite(GA_Classe, F6A, 13, 13, GD_Priorite1, DomaineAnneeComplete);
  const TypeGrillesOccupation N = Grilles(TypeGenreRessource::Classe, F6A, false);
  const TypeGrillesOccupation C = Grilles(TypeGenreRessource::Classe, F6A, true);
  ASSERT_EQ(N[0].size(), 100u);
  struct Cas {
    const char* Nom;
    std::size_t Place;
    Cardinal NombreA, NombreB, CompteA, CompteB;
  };
  const Cardinal Dur = cDrapeauIndisponibiliteDure | cDrapeauSurTout;
  const Cas LCas[] = {
      {"a course of the A weeks", 0, LA, 0, 1, 0},
      {"a course of both fortnights", 1, LQ, LQ, 1, 1},
      {"two courses on one place: the later's number, a count of 2", 2, L2, L2, 2, 2},
      {"a hard unavailability over every week", 10, Dur, Dur, Dur, Dur},
      {"over the A weeks only", 11, Dur, 0, Dur, 0},
      {"a wish over every A week and some B weeks keeps bit 27 in B", 12, cDrapeauVoeu | cDrapeauSurTout,
       cDrapeauVoeu | cDrapeauSurTout, cDrapeauVoeu | cDrapeauSurTout, cDrapeauVoeu | cDrapeauSurTout},
      {"a first priority over every week", 13, cDrapeauPriorite1 | cDrapeauPrioriteSurTout,
       cDrapeauPriorite1 | cDrapeauPrioriteSurTout, cDrapeauPriorite1 | cDrapeauPrioriteSurTout,
       cDrapeauPriorite1 | cDrapeauPrioriteSurTout},
      {"nothing", 20, 0, 0, 0, 0},
  };
  for (const Cas& X : LCas) {
    EXPECT_EQ(N[0][X.Place], X.NombreA) << X.Nom;
    EXPECT_EQ(N[1][X.Place], X.NombreB) << X.Nom;
    EXPECT_EQ(C[0][X.Place], X.CompteA) << X.Nom;
    EXPECT_EQ(C[1][X.Place], X.CompteB) << X.Nom;
  }
  // Two different course numbers merged without summing: several courses; with: the sum.
  TypeGrillesOccupation LSource = N, LDestination = N;
  LSource[0][0] = ComposerCellule(LQ, 0);
  TRequetesCalculDisponibilite::FusionnerGrilles(false, LSource, LDestination);
  EXPECT_EQ(ValeurCellule(LDestination[0][0]), cValeurMultiple);
  EXPECT_EQ(DrapeauxCellule(LDestination[0][10]), Dur);
  LDestination = C;
  TRequetesCalculDisponibilite::FusionnerGrilles(true, C, LDestination);
  EXPECT_EQ(ValeurCellule(LDestination[0][2]), 4u);
}

TEST_F(Occupation, PlacesHorsDeLaGrille) {
  // A course running past the week's last place, one starting past it, and availabilities past
  // the grid or ending before they start.
  const Cardinal LFin = CoursDe(98, 5);
  CoursDe(120, 2);
  Disponibilite(GA_Classe, F6A, 95, 400, GD_IndisponibiliteSouple, DomaineAnneeComplete);
  Disponibilite(GA_Classe, F6A, 50, 40, GD_IndisponibiliteDure, DomaineAnneeComplete);
  const TypeGrillesOccupation N = Grilles(TypeGenreRessource::Classe, F6A, false);
  ASSERT_EQ(N[0].size(), 100u);
  EXPECT_EQ(ValeurCellule(N[0][98]), LFin);
  EXPECT_EQ(ValeurCellule(N[0][99]), LFin);
  EXPECT_EQ(N[1][96], cDrapeauIndisponibiliteSouple | cDrapeauSurTout);
  for (std::size_t p = 40; p <= 50; ++p) EXPECT_EQ(N[0][p], 0u) << p;
}

TEST_F(Occupation, GroupesEtPartiesDeClasse) {
  const Cardinal LGroupe = Article(FGroupes, 31);
  const Cardinal LPartie = Article(*FBase->Table<TXiPartieDeClasse>(), 41, [&](TypePartieDeClasse& P) {
    P.Nom = u"P1";
    P.NumeroClasse = F6A;
  });
  Disponibilite(GA_Classe, F6A, 5, 5, GD_IndisponibiliteDure, DomaineAnneeComplete);
  // A part takes its class's availabilities; a group has none of its own.
  EXPECT_EQ(Grilles(PartieDivision, LPartie, false)[0][5], cDrapeauIndisponibiliteDure | cDrapeauSurTout);
  EXPECT_EQ(Grilles(Groupe, LGroupe, false)[0][5], 0u);
  // With its associated resources, the part shows its class's courses too.
  const Cardinal LCours = CoursDe(7, 1);
  TypeGrillesOccupation G;
  FRequetes.OccupationAvecAssociees(PartieDivision, LPartie, G, false, DomaineAnneeComplete, false);
  EXPECT_EQ(ValeurCellule(G[0][7]), LCours);
  EXPECT_EQ(DrapeauxCellule(G[1][5]), cDrapeauIndisponibiliteDure | cDrapeauSurTout);
}

TEST(DomaineParRessource, AjouterEtEnlever) {
  TDomaineParRessource D;
  D.Ajouter(Salle, 3, Semaines(1, 4));
  D.Ajouter(Salle, 3, Semaines(10, 10));
  D.Enlever(Salle, 3, Semaines(2, 3));
  EXPECT_EQ(D.Domaine(Salle, 3), Semaines(1, 1) + Semaines(4, 4) + Semaines(10, 10));
  D.Enlever(Professeur, 3, Semaines(1, 52));  // no entry: nothing
  D.Enlever(Salle, 3, DomaineAnneeComplete);
  EXPECT_EQ(D.Count(), 0);
}

}  // namespace
}  // namespace qv
