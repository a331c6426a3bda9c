// The optimiser's preferences (one per resource) and the resources' priorities on room groups
// (one per group and resource), in a school base: their defaults, keys, references and lookups.
#include "AideRelationsCours.h"

#include "school/tables/timetable/TableDor_PrefsOptim.h"
#include "school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.h"

namespace qv {
namespace {

// The constructor provides a teacher, two classes, the default room and two further rooms used as
// groups, which the two helpers combine into preferences and priorities. Both helpers start from
// the table's own defaults and go through Creer, so a duplicate key or a bad reference surfaces as
// an exception.
class PreferencesEtPriorites : public TAideRelationsCours {
 protected:
  PreferencesEtPriorites() {
    FDupont = UnProfesseur(11, u"DUPONT");
    F6A = UneClasse(31, u"6A");
    F6B = UneClasse(32, u"6B");
    FSansSalle = Article(FSalles, 40, [](TypeSalle& S) { S.Nom = u"<Sans salle>"; });
    FSalles.SetNumeroSalleParDefaut(FSansSalle);
    FLabos = Article(FSalles, 41, [](TypeSalle& S) {
      S.Nom = u"Labos";
      // Only this room is given a number of occurrences; a priority on FAutreGroupe, which has
      // none, is accepted too.
      S.NombreDOccurences = 3;
    });
    FAutreGroupe = Article(FSalles, 42, [](TypeSalle& S) { S.Nom = u"Ateliers"; });
    // Called once the default room's number is set; a priority on that room is expected to be
    // refused later on.
    FBase->DeclarerValeursInterditesDesTables();
  }
  // Genre and number together identify the resource, and a resource has one row at most, whatever
  // its preference.
  Cardinal Preference(TypeGenreRessource AGenre, Cardinal ARessource, TypePrefAmenagementOptim APreference = paoMatin) {
    TypePrefsOptim P;
    FPrefs.InitialiserContenu(P);
    P.GenreRessource = AGenre;
    P.NumeroRessource = ARessource;
    P.Preference = APreference;
    return FPrefs.Creer(P);
  }
  Cardinal Priorite(Cardinal AGroupe, TypeGenreRessource AGenre, Cardinal ARessource, Cardinal APriorite) {
    TypePrioriteRessourceGroupeDeSalles P;
    FPriorites.InitialiserContenu(P);
    P.NumeroGroupeDeSalles = AGroupe;
    P.GenreRessource = AGenre;
    P.NumeroRessource = ARessource;
    P.PrioriteRessource = APriorite;
    return FPriorites.Creer(P);
  }

  TXiSalle& FSalles = *FBase->Table<TXiSalle>();
  TXiPrefsOptim& FPrefs = *FBase->Table<TXiPrefsOptim>();
  TXiPrioriteRessourceGroupeDeSalles& FPriorites = *FBase->Table<TXiPrioriteRessourceGroupeDeSalles>();
  Cardinal FDupont = 0, F6A = 0, F6B = 0, FSansSalle = 0, FLabos = 0, FAutreGroupe = 0;
};

TEST_F(PreferencesEtPriorites, UnePreferenceParRessource) {
  TypePrefsOptim D;
  FPrefs.InitialiserContenu(D);
  EXPECT_EQ(D.NbTrous, 2);
  EXPECT_EQ(D.Preference, paoAucune);

  const Cardinal Classe = Preference(TypeGenreRessource::Classe, F6B);
  EXPECT_ANY_THROW(Preference(TypeGenreRessource::Classe, F6B, paoCondenser));
  // The same number under another genre is another resource: the room of that number.
  ASSERT_EQ(FLabos, F6B);
  const Cardinal Salle = Preference(TypeGenreRessource::Salle, FLabos);
  EXPECT_EQ(FPrefs.PrefsDeRessource(F6B, TypeGenreRessource::Classe), TCardinalDynArray{Classe});
  EXPECT_EQ(FPrefs.PrefsDeRessource(FLabos, TypeGenreRessource::Salle), TCardinalDynArray{Salle});
  EXPECT_TRUE(FPrefs.PrefsDeRessource(F6A, TypeGenreRessource::Classe).empty());
  // A resource missing from its genre's table, or none.
  EXPECT_ANY_THROW(Preference(TypeGenreRessource::Professeur, FDupont + 50));
  EXPECT_ANY_THROW(Preference(TypeGenreRessource::Groupe, 0));
  EXPECT_EQ(FPrefs.NombreArticles(), 2u);
  // The preference created above still names this class, which therefore cannot be deleted.
  EXPECT_ANY_THROW(FClasses.Supprimer(F6B));
}

TEST_F(PreferencesEtPriorites, UnePrioriteParGroupeDeSallesEtRessource) {
  TypePrioriteRessourceGroupeDeSalles D;
  FPriorites.InitialiserContenu(D);
  EXPECT_EQ(D.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(D.NumeroGroupeDeSalles + D.NumeroRessource + D.PrioriteRessource, 0u);

  const Cardinal P6B = Priorite(FLabos, TypeGenreRessource::Classe, F6B, 2);
  // The priority is not part of the key: giving 1 in place of 2 is still a duplicate.
  EXPECT_ANY_THROW(Priorite(FLabos, TypeGenreRessource::Classe, F6B, 1));
  // Two classes of equal priority are listed by row; a teacher before the classes (genre order).
  const Cardinal PDupont = Priorite(FLabos, TypeGenreRessource::Professeur, FDupont, 9);
  const Cardinal P6A = Priorite(FLabos, TypeGenreRessource::Classe, F6A, 2);
  const Cardinal P6AUn = Priorite(FAutreGroupe, TypeGenreRessource::Classe, F6A, 1);
  // The teacher's priority of 9 does not push it behind classes of priority 2, because genre is
  // compared first; between the classes, P6B has the earlier row.
  EXPECT_EQ(FPriorites.PrioritesDeGroupeDeSalles(FLabos), (TCardinalDynArray{PDupont, P6B, P6A}));
  // For one resource the order is not by priority: P6A, of priority 2, precedes P6AUn, of priority
  // 1.
  EXPECT_EQ(FPriorites.PrioritesDeRessource(F6A, TypeGenreRessource::Classe), (TCardinalDynArray{P6A, P6AUn}));
  // The built-in default room, a missing room, none.
  EXPECT_ANY_THROW(Priorite(FSansSalle, TypeGenreRessource::Classe, F6A, 1));
  EXPECT_ANY_THROW(Priorite(FAutreGroupe + 50, TypeGenreRessource::Classe, F6B, 1));
  EXPECT_ANY_THROW(Priorite(0, TypeGenreRessource::Classe, F6B, 1));
  EXPECT_ANY_THROW(Priorite(FAutreGroupe, TypeGenreRessource::Professeur, FDupont + 50, 1));
  // The four rows are the accepted priorities; the five refused ones added none.
  EXPECT_EQ(FPriorites.NombreArticles(), 4u);
}

}  // namespace
}  // namespace qv
