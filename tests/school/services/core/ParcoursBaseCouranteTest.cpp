// The walks over the current base in one small school: each walk's visits in its order, at once
// or collected over a span, and every walk leaving the cursors where they were, also when the
// callback moves them or stops the walk; the cursors of every table saved and restored at once,
// and an hour volume written as a duration.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <functional>
#include <string>

#include "school/services/teaching/VltClasse.h"
#include "school/services/teaching/VltCours.h"
#include "school/services/people/VltEleve.h"
#include "school/services/teaching/VltGroupe.h"
#include "school/services/lists/VltNiveau.h"
#include "school/services/people/VltProfesseur.h"
#include "school/services/teaching/VltRelationRessourceEleve.h"
#include "school/services/teaching/VltService.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "core/objets/Times.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

using L = TCardinalDynArray;
using TRappel = std::function<bool(void*)>;

// The school: over the span [100, 200], E1 is in K1 until 150 then in K2, and in G1 by two
// relations (one ending on the span's first day); E2 is in K1 all along and was in G1 before the
// span; E3 joins G1 the day after it. K1's first and K2's second principal teacher is P1; the
// course has P2 and P1. The services: K1's subject service SK1 with its sub-service SousK1, K2's
// SK2, G1's subject service SG with its sub-service SousG, and G1's part in K1 SGK1 (attached to
// SK1) with its sub-service SousGK1; the test is linked to SK2 and SK1.
class ParcoursBaseCourante : public BaseCourante {
 protected:
  static constexpr TDateTime Debut = 100, Fin = 200;

  void SetUp() override {
    BaseCourante::SetUp();
    N = Creer<TXiNiveau>([](TypeNiveau& X) { X.Libelle = u"6EME"; });
    NAutre = Creer<TXiNiveau>([](TypeNiveau& X) { X.Libelle = u"5EME"; });
    P1 = Professeur(u"P1"), P2 = Professeur(u"P2"), P3 = Professeur(u"P3");
    K1 = Creer<TXiClasse>([&](TypeClasse& X) { X.Nom = u"6A", X.NumeroNiveau = N, X.NumeroProfPrincipal = P1; });
    K2 = Creer<TXiClasse>([&](TypeClasse& X) { X.Nom = u"6B", X.NumeroNiveau = N, X.NumeroProfPrincipal2 = P1; });
    G1 = Creer<TXiGroupe>([](TypeGroupe& X) { X.NomVELTRAC = X.NomKRT = u"LATIN"; });
    G2 = Creer<TXiGroupe>([](TypeGroupe& X) { X.NomVELTRAC = X.NomKRT = u"GREC"; });
    E1 = Eleve(u"Un"), E2 = Eleve(u"Deux"), E3 = Eleve(u"Trois");
    Membre(E1, Classe, K1, 0, 150);
    Membre(E1, Classe, K2, 151, 300);
    Membre(E2, Classe, K1, 0, 300);
    Membre(E1, Groupe, G1, 50, Debut);
    Membre(E1, Groupe, G1, 150, 300);
    Membre(E2, Groupe, G1, 0, Debut - 1);
    Membre(E3, Groupe, G1, Fin + 1, 300);
    Membre(E3, Classe, K2, 0, 300);

    M1 = Creer<TXiMatiere>([](TypeMatiere& X) { X.Libelle = u"MATHS"; });
    M2 = Creer<TXiMatiere>([](TypeMatiere& X) { X.Libelle = u"LATIN"; });
    const Cardinal Sous1 = Creer<TXiSousMatiere>([&](TypeSousMatiere& X) { X.NumeroMatiereMere = M1, X.Libelle = u"Calcul"; });
    const Cardinal Sous2 = Creer<TXiSousMatiere>([&](TypeSousMatiere& X) { X.NumeroMatiereMere = M2, X.Libelle = u"Version"; });
    SK1 = Service(GS_Matiere, M1, K1, 0, 0);
    SousK1 = Service(GS_SousMatiere, Sous1, K1, 0, SK1);
    SK2 = Service(GS_Matiere, M2, K2, 0, 0);
    SG = Service(GS_Matiere, M2, 0, G1, 0);
    SousG = Service(GS_SousMatiere, Sous2, 0, G1, SG);
    SGK1 = Service(GS_Matiere, M2, K1, G1, SG, SK1);
    SousGK1 = Service(GS_SousMatiere, Sous2, K1, G1, SousG);

    Devoir = Creer<TXiDevoir>([&](TypeDevoir& X) { X.NumeroService = SK2; });
    for (Cardinal S : {SK2, SK1})
      Creer<TXiRelationDevoirService>([&](TypeRelationDevoirService& X) { X.NumeroDevoir = Devoir, X.NumeroService = S; });
    Cours = Creer<TXiCours>([](TypeCours& X) { X.Duree = 2; });
    for (auto [Genre, Ressource] : {std::pair{Professeur_, P2}, std::pair{Classe, K1}, std::pair{Professeur_, P1}})
      Creer<TXiRelationCoursRessource>([&, Genre = Genre, Ressource = Ressource](TypeRelationCoursRessource& X) {
        X.NumeroCours = Cours, X.GenreRessource = Genre, X.NumeroRessource = Ressource;
      });
    // The history: 2012 of N (a father and a son), 2011 of the other level and of N, 2013 of N.
    for (auto [Annee, Niveau, Pere] : {std::tuple{2012u, N, true}, std::tuple{2012u, N, false},
                                       std::tuple{2011u, NAutre, true}, std::tuple{2011u, N, true},
                                       std::tuple{2013u, N, true}})
      Historiques.push_back(Creer<TXiHistorique>([&, Annee = Annee, Niveau = Niveau, Pere = Pere](TypeHistorique& X) {
        X.Annee = Annee, X.NumeroNiveau = Niveau, X.EstPere = Pere, X.NumeroEleve = static_cast<Cardinal>(Historiques.size() + 1);
      }));
  }

  template <class T, class F>
  Cardinal Creer(F&& ARemplir) {
    T& Table = *FBase->Table<T>();
    typename T::TEnregistrement X;
    Table.InitialiserContenu(X);
    X.Ident = ++FIdent;
    ARemplir(X);
    const Cardinal R = Table.CreerArticleSansControle(X);
    EXPECT_NE(R, 0u);
    return R;
  }
  Cardinal Professeur(const String& ANom) {
    return Creer<TXiProfesseur>([&](TypeProfesseur& X) { X.Nom = ANom; });
  }
  Cardinal Service(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal APere,
                   Cardinal ARattachement = 0) {
    TXiService& T = *FBase->Table<TXiService>();
    return Creer<TXiService>([&](TypeService& X) {
      X.GenreService = AGenre, X.NumeroMatiere = AMatiere, X.NumeroClasse = AClasse, X.NumeroGroupe = AGroupe;
      X.IdentServicePere = APere == 0 ? X.Ident : T.IdentDeNumero(APere);
      X.IdentServiceRattachement = ARattachement == 0 ? 0 : T.IdentDeNumero(ARattachement);
    });
  }
  template <class T>
  TGestionCourant_& Curseur() {
    return *TXiCourant::GetGestionCourant(FBase->Table<T>());
  }
  TGestionCourant_& CurseurEleves() { return *TXiCourant::GetGestionCourant(TableEleves(*FBase)); }

  static constexpr TypeGenreRessource Professeur_ = qv::Professeur;
  Cardinal FIdent = 1000;
  Cardinal N = 0, NAutre = 0, P1 = 0, P2 = 0, P3 = 0, K1 = 0, K2 = 0, G1 = 0, G2 = 0, E1 = 0, E2 = 0, E3 = 0;
  Cardinal M1 = 0, M2 = 0, SK1 = 0, SousK1 = 0, SK2 = 0, SG = 0, SousG = 0, SGK1 = 0, SousGK1 = 0;
  Cardinal Devoir = 0, Cours = 0;
  L Historiques;
};

// Each walk visits its articles in its order, each made current; the callback may move the
// visited table's cursor (and the starting one where the walk puts it back after each call):
// the walk goes on, and every cursor is back where it was after the walk, also when the first
// call stops it (the walk then answers true; a level's classes are all visited even so).
TEST_F(ParcoursBaseCourante, ChaqueParcoursEtSesCurseurs) {
  struct TCas {
    const char* Nom;
    TGestionCourant_* Visite;  // the visited table's cursor
    TGestionCourant_* Depart;  // the starting article's cursor, or none
    Cardinal DepartNumero;     // the starting article
    bool DepartRemis;          // the walk puts the starting cursor back after each call
    std::function<bool(const TRappel&)> Parcours;
    L Attendus;
    bool SansArret = false;  // the walk visits every article whatever the callback answers
  };
  TGestionCourant_ *Classes = &Curseur<TXiClasse>(), *Groupes = &Curseur<TXiGroupe>(), *Eleves = &CurseurEleves(),
                   *Services = &Curseur<TXiService>(), *Profs = &Curseur<TXiProfesseur>(),
                   *Niveaux = &Curseur<TXiNiveau>(), *Historique = &Curseur<TXiHistorique>();
  const L& H = Historiques;
  const TCas Cas[] = {
      // Students, classes and groups over the span.
      {"ElevesDuGroupe a la fois", Eleves, Groupes, G1, false,
       [&](const TRappel& R) { return ParcourirElevesDuGroupeCourant(R, this, true, Debut, Fin); }, {E1, E1}},
      {"ElevesDuGroupe rassembles", Eleves, Groupes, G1, false,
       [&](const TRappel& R) { return ParcourirElevesDuGroupeCourant(R, this, false, Debut, Fin); }, {E1}},
      {"ElevesDeLaClasse", Eleves, Classes, K1, false,
       [&](const TRappel& R) { return ParcourirElevesDeLaClasseCourante(R, this, true, Debut, Fin); }, {E1, E2}},
      {"ElevesDeRessource d'un autre genre", Eleves, Profs, P1, false,
       [&](const TRappel& R) { return ParcourirElevesDeRessourceCourante(R, this, Professeur_, true, Debut, Fin); }, {}},
      {"ElevesDuGroupe sans eleve", Eleves, Groupes, G2, false,
       [&](const TRappel& R) { return ParcourirElevesDuGroupeCourant(R, this, false, Debut, Fin); }, {}},
      {"ClassesDuGroupe", Classes, Groupes, G1, false,
       [&](const TRappel& R) { return ParcourirClassesDuGroupeCourant(R, this, Debut, Fin); }, {K1, K2}},
      {"GroupesDeLEleve a la fois", Groupes, Eleves, E1, false,
       [&](const TRappel& R) { return ParcourirGroupesDeLEleveCourant(R, this, true, Debut, Fin); }, {G1, G1}},
      {"ClassesDeLEleve", Classes, nullptr, 0, false,
       [&](const TRappel& R) { return ParcourirClassesDeLEleve(E1, R, this, false, Debut, Fin); }, {K1, K2}},
      {"Eleves", Eleves, nullptr, 0, false, [&](const TRappel& R) { return ParcourirEleves(R, this); }, {E1, E2, E3}},
      {"Classes", Classes, nullptr, 0, false, [&](const TRappel& R) { return ParcourirClasses(R, this); }, {K1, K2}},
      {"Groupes", Groupes, nullptr, 0, false, [&](const TRappel& R) { return ParcourirGroupes(R, this); }, {G1, G2}},
      {"Professeurs (the first by name left out)", Profs, nullptr, 0, false,
       [&](const TRappel& R) { return ParcourirProfesseurs(R, this); }, {P2, P3}},
      {"ProfesseursDuCours", Profs, &Curseur<TXiCours>(), Cours, false,
       [&](const TRappel& R) { return ParcourirProfesseursDuCoursCourant(R, this); }, {P1, P2}},
      {"ClassesDuProfPrincipal", Classes, nullptr, 0, false,
       [&](const TRappel& R) { return ParcourirClassesDuProfPrincipal(P1, R, this); }, {K1, K2}},
      {"ClassesDuProfPrincipalCourant", Classes, Profs, P1, false,
       [&](const TRappel& R) { return ParcourirClassesDuProfPrincipalCourant(R, this); }, {K1, K2}},
      {"ClassesDuProfPrincipal sans classe", Classes, nullptr, 0, false,
       [&](const TRappel& R) { return ParcourirClassesDuProfPrincipal(P3, R, this); }, {}},
      // Levels and history.
      {"Niveaux", Niveaux, nullptr, 0, false, [&](const TRappel& R) { return ParcourirNiveaux(R, this); }, {N, NAutre}},
      {"ClassesDuNiveau", Classes, Niveaux, N, false,
       [&](const TRappel& R) { return ParcourirClassesDuNiveauCourant(R, this); }, {K1, K2}, true},
      {"Historiques peres", Historique, nullptr, 0, false,
       [&](const TRappel& R) { return ParcourirHistoriques(R, this, -1, false); }, {H[3], H[2], H[0], H[4]}},
      {"Historiques de 2012, tous", Historique, nullptr, 0, false,
       [&](const TRappel& R) { return ParcourirHistoriques(R, this, 2012, true); }, {H[0], H[1]}},
      {"Historiques du niveau", Historique, Niveaux, N, false,
       [&](const TRappel& R) { return ParcourirHistoriquesDuNiveauCourant(R, this, -1, false); }, {H[3], H[0], H[4]}},
      {"Historiques du niveau en 2011", Historique, Niveaux, N, false,
       [&](const TRappel& R) { return ParcourirHistoriquesDuNiveauCourant(R, this, 2011, true); }, {H[3]}},
      // Services.
      {"ServicesDeLaClasse", Services, Classes, K1, true,
       [&](const TRappel& R) { return ParcourirServicesDeLaClasse(K1, R, this, false); }, {SK1, SousK1}},
      {"PourClasseCourante avec groupes", Services, Classes, K1, true,
       [&](const TRappel& R) { return ParcourirPourClasseCourante(R, this, true); }, {SK1, SousK1, SGK1, SousGK1}},
      {"ServicesDuGroupe", Services, Groupes, G1, true,
       [&](const TRappel& R) { return ParcourirServicesDuGroupeCourant(R, this); }, {SG, SousG, SGK1, SousGK1}},
      {"ServicesRattaches", Services, Services, SK1, false,
       [&](const TRappel& R) { return ParcourirServicesRattachesDuServiceCourant(R, this); }, {SGK1}},
      {"FilsDeMemeGenre", Services, Services, SG, false,
       [&](const TRappel& R) { return ParcourirServicesFilsDeMemeGenre(R, this); }, {SGK1}},
      {"SousServices d'une classe", Services, Services, SK1, false,
       [&](const TRappel& R) { return ParcourirSousServicesDuServiceCourant(R, this); }, {SousK1}},
      {"SousServices d'une partie de groupe", Services, Services, SGK1, false,
       [&](const TRappel& R) { return ParcourirSousServicesDuServiceCourant(R, this); }, {SousGK1}},
      {"SousServices d'un groupe", Services, Services, SG, false,
       [&](const TRappel& R) { return ParcourirSousServicesDuServiceCourant(R, this); }, {SousG}},
      {"SousServices d'une sous-matiere", Services, Services, SousK1, false,
       [&](const TRappel& R) { return ParcourirSousServicesDuServiceCourant(R, this); }, {}},
      {"ServicesDeLaMatiere", Services, &Curseur<TXiMatiere>(), M2, true,
       [&](const TRappel& R) { return ParcourirServicesDeLaMatiereCourante(R, this); }, {SK2, SG, SousG, SGK1, SousGK1}},
      {"ServicesDuDevoir", Services, &Curseur<TXiDevoir>(), Devoir, false,
       [&](const TRappel& R) { return ParcourirServicesDuDevoirCourant(R, this); }, {SK1, SK2}},
      {"ServicesDeLEleveCourant", Services, Eleves, E1, false,
       [&](const TRappel& R) { return ParcourirServicesDeLEleveCourant(R, this, false, Debut, Fin); },
       {SK1, SousK1, SK2, SGK1, SousGK1}},
      {"ServicesDeLEleve", Services, Eleves, E2, false,
       [&](const TRappel& R) { return ParcourirServicesDeLEleve(R, this, E1, 151, Fin); }, {SK2}},
      {"ServicesDeLEleve absent", Services, Eleves, E2, false,
       [&](const TRappel& R) { return ParcourirServicesDeLEleve(R, this, 9999, Debut, Fin); }, {}},
  };
  for (const TCas& C : Cas) {
    for (const bool Arret : {false, true}) {
      SCOPED_TRACE(std::string(C.Nom) + (Arret ? " (stopped)" : ""));
      // The visited table's cursor on another article than those visited, when there is one.
      const TCardinalDynArray Tous = C.Visite->Xi()->ListeNumeros();
      const Cardinal Repere = Tous.empty() ? 0 : Tous.back();
      if (C.Depart) {
        ASSERT_TRUE(C.Depart->Acceder(C.DepartNumero));
      }
      if (C.Visite != C.Depart) C.Visite->Acceder(Repere);
      const Cardinal RepereVisite = C.Visite->NumeroArticleCourant();
      L Vus;
      const bool Resultat = C.Parcours([&](void* AData) {
        EXPECT_EQ(AData, this);
        Vus.push_back(C.Visite->NumeroArticleCourant());
        if (C.Depart && C.DepartRemis) {
          EXPECT_EQ(C.Depart->NumeroArticleCourant(), C.DepartNumero);
          C.Depart->Acceder(0);
        }
        C.Visite->Acceder(Tous.front());
        return Arret;
      });
      EXPECT_EQ(Vus, Arret && !C.SansArret && !C.Attendus.empty() ? L{C.Attendus.front()} : C.Attendus);
      EXPECT_EQ(Resultat, Arret && !C.Attendus.empty());
      EXPECT_EQ(C.Visite->NumeroArticleCourant(), RepereVisite);
      if (C.Depart) {
        EXPECT_EQ(C.Depart->NumeroArticleCourant(), C.Depart == C.Visite ? RepereVisite : C.DepartNumero);
      }
    }
  }
}

// The counts and sets over the span: a relation ending on the span's first day is in it, one
// starting the day after its last is not.
TEST_F(ParcoursBaseCourante, NombresEtEnsemblesSurUnePeriode) {
  ASSERT_TRUE(Curseur<TXiGroupe>().Acceder(G1));
  const struct {
    TDateTime Debut, Fin;
    Integer Eleves;
  } Cas[] = {{Debut, Fin, 1}, {0, 300, 3}, {Fin + 1, 300, 2}, {Debut - 1, Debut - 1, 2}, {301, 400, 0}};
  for (const auto& C : Cas) EXPECT_EQ(NombreElevesDuGroupeCourant(C.Debut, C.Fin), C.Eleves) << C.Debut << " " << C.Fin;
  TypeEnsembleCardinal Classes;
  Classes.Ajouter(99);
  ASSERT_TRUE(CurseurEleves().Acceder(E1));
  AjouterClassesDeLEleveCourant(Classes, 151, Fin);
  EXPECT_EQ(Classes.GetTableau(), (L{K2, 99}));
  AjouterClassesDeLEleveCourant(Classes, Debut, Fin);
  EXPECT_EQ(Classes.GetTableau(), (L{K1, K2, 99}));
}

// The father of a service; the sub-services' list for a service given by number.
TEST_F(ParcoursBaseCourante, PereEtSousServices) {
  TGestionCourant_& Services = Curseur<TXiService>();
  const struct {
    Cardinal Service, Pere;
  } Cas[] = {{SGK1, SG}, {SousK1, SK1}, {SK1, SK1}, {SousGK1, SousG}};
  for (const auto& C : Cas) {
    ASSERT_TRUE(Services.Acceder(C.Service));
    EXPECT_TRUE(AccederAuServicePere()) << C.Service;
    EXPECT_EQ(Services.NumeroArticleCourant(), C.Pere) << C.Service;
  }
  Services.Acceder(0);
  EXPECT_FALSE(AccederAuServicePere());
  EXPECT_EQ(GetListeSousServices(SGK1), L{SousGK1});
  EXPECT_EQ(GetListeSousServices(SK1), L{SousK1});
  EXPECT_TRUE(GetListeSousServices(SousK1).empty());
  EXPECT_TRUE(GetListeSousServices(9999).empty());
  EXPECT_EQ(Services.NumeroArticleCourant(), 0u) << "the list moves no cursor";
}

// Every table's cursor pushed, then popped in the same order: moved in between, each comes back.
TEST_F(ParcoursBaseCourante, CurseursDeToutesLesTables) {
  ASSERT_TRUE(Curseur<TXiClasse>().Acceder(K2));
  ASSERT_TRUE(Curseur<TXiService>().Acceder(SG));
  ASSERT_TRUE(CurseurEleves().Acceder(E3));
  SauverCourantsDesTables();
  Curseur<TXiClasse>().Acceder(K1);
  Curseur<TXiService>().Acceder(0);
  CurseurEleves().Acceder(E1);
  RestaurerCourantsDesTables();
  EXPECT_EQ(Curseur<TXiClasse>().NumeroArticleCourant(), K2);
  EXPECT_EQ(Curseur<TXiService>().NumeroArticleCourant(), SG);
  EXPECT_EQ(CurseurEleves().NumeroArticleCourant(), E3);
  EXPECT_EQ(Curseur<TXiClasse>().PileSauvegarde().FCount, 0);
}

// An hour volume in grid places: the places times the place's length (sequences of an hour in
// two places: half an hour), in the display mode's text.
TEST_F(ParcoursBaseCourante, VolumeHoraireEnDuree) {
  TParametresGrille& Grille = *FBase->Parametres<TParametresGrille>();
  Grille.SetDureeSequence(1.0 / 24);
  Grille.SetPlacesParSequence(2);
  Grille.SetSequencesParJour(10);
  Grille.SetJoursOuvres({true, true, true, true, true, false, false});
  ASSERT_DOUBLE_EQ(Grille.DureePlace(), 1.0 / 48);
  const String H(1, TCustomTime::Reglages().FLettreHeure);
  const std::pair<Cardinal, String> Cas[] = {{3, u"1" + H + u"30"}, {7, u"3" + H + u"30"}, {4, u"2" + H + u"00"}};
  for (const auto& [Volume, Attendu] : Cas) {
    String Texte = u"?";
    StrVolumeHoraireDuree(Volume, Texte);
    EXPECT_EQ(Texte, Attendu) << Volume;
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
