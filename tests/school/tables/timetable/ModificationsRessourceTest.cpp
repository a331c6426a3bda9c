// The dates of the resources' timetable changes: one record per resource and kind of change,
// the resource checked in the table its extended genre designates, the extended genre of a
// timetable genre.
#include "AideRelationsCours.h"

#include "school/tables/timetable/Requetes_ModificationRessource.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"

namespace qv {
namespace {

class ModificationsRessource : public TAideRelationsCours {
 protected:
  Cardinal Modification(TypeGenreRessourceEx AGenre, Cardinal ARessource, TypeGenreModificationRessource AGenreModif,
                        TDateTime ADateSemaine5 = 0) {
    TypeModificationRessource M{};
    M.GenreRessourceEx = AGenre;
    M.NumeroRessource = ARessource;
    M.GenreModification = AGenreModif;
    M.DatesModification[TypeIntervalleDomaineHebdomadaire{5}] = ADateSemaine5;
    return FModifications.Creer(M);
  }
  TXiModificationRessource& FModifications = *FBase->Table<TXiModificationRessource>();
};

TEST_F(ModificationsRessource, UnEnregistrementParRessourceEtGenre) {
  const Cardinal P = UnProfesseur(11, u"DUPONT"), K = UneClasse(21, u"6A");
  const Cardinal PActualise = Modification(ProfesseurEx, P, gmrKrtActualise, 46000.5);
  const Cardinal PKrt = Modification(ProfesseurEx, P, gmrKrt);
  // The same number as a class is another resource.
  const Cardinal KKrt = Modification(ClasseEx, K, gmrKrt);
  EXPECT_ANY_THROW(Modification(ProfesseurEx, P, gmrKrt));
  // A resource missing from the table of its genre, or none.
  EXPECT_ANY_THROW(Modification(ClasseEx, K + 10, gmrKrt));
  EXPECT_ANY_THROW(Modification(ProfesseurEx, 0, gmrKrt));
  EXPECT_EQ(FModifications.NombreArticles(), 3u);

  EXPECT_EQ(FModifications.ChercherModification(ProfesseurEx, P, gmrKrtActualise), PActualise);
  EXPECT_EQ(FModifications.ChercherModification(ClasseEx, P, gmrKrtActualise), 0u);
  EXPECT_EQ(FModifications.Lire(PActualise).DatesModification[TypeIntervalleDomaineHebdomadaire{5}], 46000.5);
  EXPECT_EQ(FModifications.NumerosModificationsDeRessource(P, ProfesseurEx), (TCardinalDynArray{PKrt, PActualise}));
  EXPECT_EQ(FModifications.NumerosModificationsDeRessource(K, ClasseEx), TCardinalDynArray{KKrt});
  EXPECT_TRUE(FModifications.NumerosModificationsDeRessource(K, GroupeEx).empty());
  // A resource stays while a change names it.
  EXPECT_ANY_THROW(FClasses.Supprimer(K));
  EXPECT_EQ(FBase->Requetes<TRequetesModificationRessource>()->Modifications(), &FModifications);
}

TEST_F(ModificationsRessource, GenreEtenduDUnGenre) {
  const struct {
    Integer Genre;
    TypeGenreRessourceEx Etendu;
  } LCas[] = {{Professeur, ProfesseurEx}, {Groupe, GroupeEx}, {PartieDivision, PartieEx}, {Salle, SalleEx},
              {5, InvalideEx},            {128 + 2, ClasseEx},  {255, InvalideEx}};
  for (const auto& C : LCas)
    EXPECT_EQ(TXiModificationRessource::GenreRessourceExDeGenre(static_cast<TypeGenreRessource>(C.Genre)), C.Etendu)
        << C.Genre;
}

}  // namespace
}  // namespace qv
