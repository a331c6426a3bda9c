// A student's class and groups by date and period, over one small year of relations: a class
// change, two classes ending the same day, a relation from before the year to after it, a manual
// and an automatic group, the students of a class in a group narrowed to their time in the class,
// the resources a resource's students have while in it, and the class parts' empty answers.
#include "school/tables/core/BaseXiVlt.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "core/base/Type_IntervalDatetime.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/XiCS.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

std::string Texte(const TypeEnsembleCardinal& AEnsemble) {
  // Built by appending, as GCC's string checks expect.
  std::string R = "{";
  for (const Cardinal N : AEnsemble.GetTableau()) {
    if (R.size() > 1) R += ',';
    R += std::to_string(N);
  }
  R += '}';
  return R;
}
std::string Texte(Cardinal AValeur) { return std::to_string(AValeur); }
std::string Texte(Integer AValeur) { return std::to_string(AValeur); }
std::string Ens(TCardinalDynArray ANumeros) {
  TypeEnsembleCardinal E;
  for (const Cardinal N : ANumeros) E.Ajouter(N);
  return Texte(E);
}
std::string Texte(bool AValeur) { return AValeur ? "vrai" : "faux"; }
std::string Texte(const TypeDomaine& ADomaine) { return StringVersUtf8(ADomaine.VersChaine()); }

class RequetesEleve : public testing::Test {
 protected:
  void SetUp() override {
    FAnnee.SetPremiereEtDerniereDate(true, EncodeDate(2027, 7, 4), EncodeDate(2026, 8, 31));
    Y0 = FAnnee.GetPremiereDate();
    Y1 = FAnnee.GetDerniereDate();
    ASSERT_GT(Y1 - Y0, 250.0);
  }
  Cardinal Relation(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AEleve, TDateTime ADebut,
                    TDateTime AFin) {
    return test::CreerRelationSansControle(*FBase, AGenre, ARessource, AEleve, ADebut, AFin, FIdent);
  }
  Cardinal GroupeEssai(bool AAutomatique) {
    TXiGroupe& Groupes = *FBase->Table<TXiGroupe>();
    TypeGroupe G{};
    Groupes.InitialiserContenu(G);
    G.Ident = ++FIdent;
    G.MAJAutoDepuisKRT = AAutomatique;
    G.NomKRT = AAutomatique ? u"AUTO" : u"MANUEL";
    G.NomVELTRAC = G.NomKRT;
    return Groupes.CreerArticleSansControle(G);
  }
  Integer Semaine(TDateTime ADate) {
    Boolean Dedans = false;
    return FAnnee.NumeroSemaineDeDate(ADate, Dedans);
  }

  Cardinal FIdent = 0;
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiRelationRessourceEleve& FRelations = *FBase->Table<TXiRelationRessourceEleve>();
  TParametresAnnee& FAnnee = *FBase->Parametres<TParametresAnnee>();
  TDateTime Y0 = 0, Y1 = 0;
};

TEST_F(RequetesEleve, ClassesEtGroupesParDateEtPeriode) {
  const TRequetesEleveVlt& Q = *FBase->Requetes<TRequetesEleveVlt>();
  const Cardinal Manuel = GroupeEssai(false), Auto = GroupeEssai(true);
  const TDateTime Changement = Y0 + 120, MemeFin = Y0 + 200;
  // 1 changes from class 10 to class 20; 2 is in 30 then also in 20, both ending the same day; 3
  // is in 10 from before the year to after it.
  Relation(TypeGenreRessource::Classe, 10, 1, Y0, Changement - 1);
  Relation(TypeGenreRessource::Classe, 20, 1, Changement, DateSansFin);
  Relation(TypeGenreRessource::Classe, 30, 2, Y0, MemeFin);
  Relation(TypeGenreRessource::Classe, 20, 2, Y0 + 30, MemeFin);
  Relation(TypeGenreRessource::Classe, 10, 3, Y0 - 90, Y1 + 90);
  // 4 is in 40 until day 100 and in 15 all along: the larger class comes first by its end.
  Relation(TypeGenreRessource::Classe, 40, 4, Y0, Y0 + 100);
  Relation(TypeGenreRessource::Classe, 15, 4, Y0, DateSansFin);
  // 5 is in 50 all along and joins the smaller 12 on day 100, 12 ending last.
  Relation(TypeGenreRessource::Classe, 50, 5, Y0, Y0 + 300);
  Relation(TypeGenreRessource::Classe, 12, 5, Y0 + 100, DateSansFin);
  // The manual group: 1 until day 60, 3 all along; the automatic one: 1 all along.
  Relation(Groupe, Manuel, 1, Y0, Y0 + 60);
  Relation(Groupe, Manuel, 3, Y0, DateSansFin);
  Relation(Groupe, Auto, 1, Y0, DateSansFin);
  // Unbounded: from week 1 (week 0 is before the year) to the last date's; cut: the year's own.
  const std::string Annee = "[1.." + std::to_string(Semaine(Y1)) + "]",
                    AnneeCoupee = "[" + std::to_string(Semaine(Y0)) + ".." + std::to_string(Semaine(Y1)) + "]";

  struct TCas {
    const char* Nom;
    std::function<std::string()> Reponse;
    std::string Attendu;
  };
  const std::vector<TCas> Cas = {
      {"last class after a change", [&] { return Texte(Q.DerniereClasseDEleveSurAnnee(1)); }, "20"},
      {"first class after a change", [&] { return Texte(Q.PremiereClasseDEleveSurAnnee(1)); }, "10"},
      {"only in the later class", [&] { return Texte(Q.ElevesAyantPourClasseSurAnnee(10)); }, "{3}"},
      {"the later class's", [&] { return Texte(Q.ElevesAyantPourClasseSurAnnee(20)); }, "{1,2}"},
      {"same end: the smaller class", [&] { return Texte(Q.DerniereClasseDEleveSurAnnee(2)); }, "20"},
      {"same end: the earliest start", [&] { return Texte(Q.PremiereClasseDEleveSurAnnee(2)); }, "30"},
      {"leaving date", [&] { return Texte(Q.DateSortieDeClasse(2, Y0, Y1) == MemeFin); }, "vrai"},
      {"class at a date", [&] { return Texte(Q.ClasseDEleveALaDate(1, Changement - 1)); }, "10"},
      {"class the next day", [&] { return Texte(Q.ClasseDEleveALaDate(1, Changement)); }, "20"},
      {"smallest of two at a date", [&] { return Texte(Q.ClasseDEleveALaDate(2, Y0 + 40)); }, "20"},
      {"smallest, not the first to end", [&] { return Texte(Q.ClasseDEleveALaDate(4, Y0 + 50)); }, "15"},
      {"no class at the date", [&] { return Texte(Q.ClasseDEleveALaDate(2, MemeFin + 1)); }, "0"},
      {"smaller class not begun", [&] { return Texte(Q.ClasseDEleveALaDate(5, Y0 + 99)); }, "50"},
      {"smaller class from its first day", [&] { return Texte(Q.ClasseDEleveALaDate(5, Y0 + 100)); }, "12"},
      {"no class at the date, by the set", [&] { return Texte(Q.ClassesDEleveALaDate(2, MemeFin + 1)); }, "{}"},
      {"from before to after the year", [&] { return Texte(Q.SemainesDEleveDansClasse(3, 10, false, 0, DateSansFin)); },
       Annee},
      {"cut to the year", [&] { return Texte(Q.SemainesDEleveDansClasse(3, 10, true, Y0, Y1)); }, AnneeCoupee},
      {"group on its last day", [&] { return Texte(Q.EleveEstDansGroupe(1, Manuel, Y0 + 60, Y0 + 90)); }, "vrai"},
      {"group the day after", [&] { return Texte(Q.EleveEstDansGroupe(1, Manuel, Y0 + 61, Y0 + 90)); }, "faux"},
      {"group at a date", [&] { return Texte(Q.EleveEstDansGroupeALaDate(1, Auto, Y0 + 100)); }, "vrai"},
      {"groups kind 1", [&] { return Texte(Q.GroupesDEleveSurAnnee(1, 1)); }, Ens(TCardinalDynArray({Manuel}))},
      {"groups kind 2", [&] { return Texte(Q.GroupesDEleveSurAnnee(1, 2)); },
       Ens(TCardinalDynArray({Manuel, Auto}))},
      {"groups kind 3", [&] { return Texte(Q.GroupesDEleveSurAnnee(1, 3)); }, Ens(TCardinalDynArray({Auto}))},
      {"class in group, narrowed", [&] { return Texte(Q.ElevesDeClasseDansGroupeSurAnnee(10, Manuel)); }, "{1,3}"},
      {"later class not in the group", [&] { return Texte(Q.ElevesDeClasseDansGroupeSurAnnee(20, Manuel)); }, "{}"},
      {"later class in the other group", [&] { return Texte(Q.NombreElevesDeClasseDansGroupeSurAnnee(20, Auto)); },
       "1"},
      {"in the class during the group", [&] { return Texte(Q.EleveDansClassePendantGroupe(1, 20, Y0, Y1, Manuel)); },
       "faux"},
      {"a group's classes", [&] { return Texte(Q.RessourcesLieesParEleves(TypeGenreRessource::Classe, Groupe, Y0, Y1, Manuel)); },
       "{10}"},
      {"a class's groups", [&] { return Texte(Q.RessourcesLieesParEleves(Groupe, TypeGenreRessource::Classe, Y0, Y1, 20)); },
       Ens(TCardinalDynArray({Auto}))},
      {"by genre, a group", [&] { return Texte(Q.ElevesDeRessource(Groupe, Manuel, 0, Y0, Y1)); }, "{1,3}"},
      {"by genre, another genre", [&] { return Texte(Q.ElevesDeRessource(TypeGenreRessource::Salle, 10, 0, Y0, Y1)); },
       "{}"},
      {"class parts: no students", [&] { return Texte(Q.ElevesDeRessource(PartieDivision, 10, 0, Y0, Y1)); }, "{}"},
      {"class parts: no list", [&] { return Texte(Q.RessourcesDEleve(PartieDivision, 1, 0, Y0, Y1)); }, "{}"},
      {"class parts: not in one", [&] { return Texte(Q.EleveEstDansRessource(PartieDivision, 1, 10, Y0, Y1)); }, "faux"},
      {"class parts: no weeks", [&] { return Texte(Q.SemainesDEleveDansPartieDeClasse(1, 10, true, Y0, Y1)); }, "[]"},
      {"class parts: none shared", [&] { return Texte(Q.PartiesDeClasseCommunes(10, 20)); }, "faux"},
  };
  for (const TCas& C : Cas) EXPECT_EQ(C.Reponse(), C.Attendu) << C.Nom;

  // The intervals and the span of a membership, cut or not.
  TypeListeIntervalDatetime L;
  EXPECT_TRUE(Q.IntervallesDEleveDansClasse(1, 10, true, Y0 + 10, DateSansFin, L));
  ASSERT_EQ(L.Count(), 1);
  EXPECT_EQ(L.GetElement(0), TypeIntervalDatetime::Creer(Y0 + 10, Changement - 1));
  EXPECT_FALSE(Q.IntervallesDEleveDansClasse(2, 10, true, Y0, Y1, L));
  EXPECT_EQ(L.Count(), 0);
  TDateTime Debut = 0, Fin = 0;
  EXPECT_TRUE(Q.EtendueDEleveDansGroupe(3, Manuel, true, Y0 + 5, Y1, Debut, Fin));
  EXPECT_EQ(Debut, Y0 + 5);
  EXPECT_EQ(Fin, Y1);
  EXPECT_TRUE(Q.EtendueDEleveDansGroupe(3, Manuel, false, Y0 + 5, Y1, Debut, Fin));
  EXPECT_EQ(Fin, DateSansFin);
  EXPECT_FALSE(Q.EtendueDEleveDansPartieDeClasse(1, 10, true, Y0, Y1, Debut, Fin));
  EXPECT_EQ(Debut, DateSansFin);
  EXPECT_EQ(Fin, 0.0);
}

// A class part is coherent over some weeks when each of its students has there the weeks he has in
// its class: one who leaves the class but not the part makes it incoherent from then on only.
TEST_F(RequetesEleve, PartieDeClasseCoherenteSurDesSemaines) {
  const TRequetesEleveVlt& Q = *FBase->Requetes<TRequetesEleveVlt>();
  TypePartieDeClasse P{};
  P.Ident = ++FIdent;
  P.Nom = u"6A groupe 1";
  P.NumeroClasse = 10;
  const Cardinal Partie = FBase->Table<TXiPartieDeClasse>()->CreerArticleSansControle(P);
  P.Ident = ++FIdent;
  P.Nom = u"6A groupe 2";
  const Cardinal Vide = FBase->Table<TXiPartieDeClasse>()->CreerArticleSansControle(P);
  Relation(TypeGenreRessource::Classe, 10, 1, Y0, Y1);
  Relation(PartieDivision, Partie, 1, Y0, Y1);
  Relation(TypeGenreRessource::Classe, 10, 2, Y0, Y0 + 100);
  Relation(PartieDivision, Partie, 2, Y0, Y1);
  const auto Semaines = [](Integer A, Integer B) {
    TypeDomaine D;
    D.InclureIntervalle(A, B);
    return D;
  };
  EXPECT_TRUE(Q.PartieDeClasseCoherente(Partie, Semaines(1, 5)));
  EXPECT_FALSE(Q.PartieDeClasseCoherente(Partie, Semaines(1, 40)));
  EXPECT_FALSE(Q.PartieDeClasseCoherente(Partie, Semaines(20, 30)));
  EXPECT_TRUE(Q.PartieDeClasseCoherente(Vide, Semaines(1, 40))) << "no student";
  EXPECT_FALSE(Q.PartieDeClasseCoherente(Vide + 10, Semaines(1, 5))) << "no such class part";
}

}  // namespace
}  // namespace qv
