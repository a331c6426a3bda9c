// The web statistics' services: a page's count of accesses replaced, the records as given; a
// user's statistic only for a user of the table of his space (a space without one, an unknown
// user or none refused before anything is created), its connection days replaced whole.
#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "school/services/life/ServicesStatsInternet.h"
#include "school/tables/life/TableDor_StatsPageInternet.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

namespace qv {
namespace test {
namespace {

class StatsInternet : public ServicesEleves {
 protected:
  TRef<IServiceStatsPageInternet> Pages() { return GetServiceStatsPageInternet(Liste()); }
  TRef<IServiceStatsUtilisateurInternet> Utilisateurs() { return GetServiceStatsUtilisateurInternet(Liste()); }
  TXiStatsPageInternet& TablePages() { return Table<TXiStatsPageInternet>(); }
  TXiStatsUtilisateurInternet& TableUtilisateurs() { return Table<TXiStatsUtilisateurInternet>(); }
};

TEST_F(StatsInternet, UnePageCompteSesAccesCommeDonnes) {
  const TDateTime Jour = EncodeDate(2026, 10, 5);
  Cardinal N = 0;
  Pages()->Creer(Onglet_Releve, Espace_Eleve, Jour, 5, 9, 0.01, N);
  const TypeStatsPageInternet Lue = TablePages().Lire(N);
  EXPECT_EQ(Lue.Onglet, Onglet_Releve);
  EXPECT_EQ(Lue.Espace, Espace_Eleve);
  EXPECT_EQ(Lue.Date, Jour);
  EXPECT_EQ(Lue.NombreDeVisualisation, 9u);
  EXPECT_EQ(Lue.TempsSurPage, 0.01);
  Pages()->ModifierNombreDAcces(N, 7);  // replaced, not added
  EXPECT_EQ(TablePages().Lire(N).NombreDAcces, 7u);
  // On a model: the same tab and space on another date.
  TypeStatsPageInternet Modele = Lue;
  Modele.Date = Jour + 1;
  Cardinal M = 0;
  Pages()->CreerSurModele(Modele, M);
  EXPECT_EQ(TablePages().Lire(M).NombreDAcces, 5u);
  // The service looks for no statistic of the same tab, space and date: the table's unique index
  // refuses the second.
  EXPECT_ANY_THROW(Pages()->Creer(Onglet_Releve, Espace_Eleve, Jour + 1, 1, 1, 0, N));
  Pages()->Supprimer(N);
  EXPECT_FALSE(TablePages().ArticleExiste(N));
  for (const Cardinal Absent : {N, Cardinal(0)}) {
    EXPECT_THROW(Pages()->Supprimer(Absent), EExceptionArticleInexistant);
    EXPECT_THROW(Pages()->ModifierNombreDAcces(Absent, 1), EExceptionArticleInexistant);
  }
  // A tab or a space outside its enumeration is refused before anything is created.
  const auto Onglet200 = static_cast<TypeGenreOngletInternet>(200);
  EXPECT_THROW(Pages()->Creer(Onglet200, Espace_Eleve, Jour, 1, 1, 0, N), ERangeError);
  EXPECT_THROW(Pages()->Creer(Onglet_Releve, static_cast<TypeGenreEspace>(200), Jour, 1, 1, 0, N), ERangeError);
  Modele.Onglet = Onglet200;
  EXPECT_THROW(Pages()->CreerSurModele(Modele, N), ERangeError);
  EXPECT_EQ(TablePages().NombreArticles(), 1);
}

TEST_F(StatsInternet, UnUtilisateurEstCeluiDeLaTableDeSonEspace) {
  const Cardinal Alice = Eleve(u"Alice");
  TypeTableauFixeDeDomaineJour Jours{};
  Jours.AjouterJour(10, 5);
  Jours.AjouterJour(12, 31);
  struct TCas {
    const char* Nom;
    TypeGenreEspace Espace;
    Cardinal Utilisateur;
  };
  const TCas Refus[] = {
      {"l'espace commun, sans table", Espace_Commun, Alice},
      {"l'espace mobile des élèves, sans table", Mobile_Eleve, Alice},
      {"un espace hors de l'énumération", static_cast<TypeGenreEspace>(200), Alice},
      {"un élève inconnu", Espace_Eleve, Alice + 100},
      {"aucun élève", Espace_Eleve, 0},
      {"un professeur qui n'existe pas", Espace_Professeur, Alice},
  };
  for (const TCas& C : Refus) {
    Cardinal N = 7;
    EXPECT_THROW(Utilisateurs()->Creer(C.Espace, C.Utilisateur, Jours, N), EExceptionArticleInexistant) << C.Nom;
  }
  EXPECT_EQ(TableUtilisateurs().NombreArticles(), 0);

  Cardinal N = 0;
  Utilisateurs()->Creer(Espace_Eleve, Alice, Jours, N);
  TypeStatsUtilisateurInternet Lue = TableUtilisateurs().Lire(N);
  EXPECT_EQ(Lue.Espace, Espace_Eleve);
  EXPECT_EQ(Lue.NumeroUtilisateur, Alice);
  EXPECT_EQ(Lue.RangUtilisateur, 0u);
  EXPECT_EQ(Lue.Connexion, Jours);
  TypeTableauFixeDeDomaineJour Autres{};
  Autres.AjouterJour(1, 2);
  Utilisateurs()->ModifierConnexion(N, Autres);  // replaced whole
  EXPECT_EQ(TableUtilisateurs().Lire(N).Connexion, Autres);
  Utilisateurs()->Supprimer(N);
  EXPECT_FALSE(TableUtilisateurs().ArticleExiste(N));
  EXPECT_THROW(Utilisateurs()->Supprimer(N), EExceptionArticleInexistant);
  EXPECT_THROW(Utilisateurs()->ModifierConnexion(N, Autres), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace test
}  // namespace qv
