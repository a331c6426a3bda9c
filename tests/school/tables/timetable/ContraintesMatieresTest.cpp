// The subject constraints of the classes in a school base: one row per class, subjects and kind,
// the built-in class and subject refused, which kind a new one replaces, the symmetric search and
// a subject's rows.
#include "AideRelationsCours.h"

#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.h"

namespace qv {
namespace {

class ContraintesMatieres : public TAideRelationsCours {
 protected:
  ContraintesMatieres() {
    FClasseVide = UneClasse(30, u"");
    FClasses.SetNumeroClasseVide(FClasseVide);
    F6A = UneClasse(31, u"6A");
    FAnglais = Matiere(4, u"ANG");
    FBase->DeclarerValeursInterditesDesTables();
  }
  TypeContrainteMatiereClasse LContrainte(Cardinal AClasse, Cardinal AMatiere1, Cardinal AMatiere2,
                                          TypeIncompatibiliteMatiereClasse AGenre) {
    TypeContrainteMatiereClasse C;
    FContraintes.InitialiserContenu(C);
    C.NumeroClasse = AClasse;
    C.NumeroMatiere1 = AMatiere1;
    C.NumeroMatiere2 = AMatiere2;
    C.Incompatibilite = AGenre;
    return C;
  }
  Cardinal Contrainte(Cardinal AClasse, Cardinal AMatiere1, Cardinal AMatiere2, TypeIncompatibiliteMatiereClasse AGenre) {
    return FContraintes.Creer(LContrainte(AClasse, AMatiere1, AMatiere2, AGenre));
  }

  TXiContrainteMatiereClasse& FContraintes = *FBase->Table<TXiContrainteMatiereClasse>();
  Cardinal FClasseVide = 0, F6A = 0, FAnglais = 0;
};

TEST_F(ContraintesMatieres, UneLigneParClasseMatieresEtGenreEtSesReferences) {
  TypeContrainteMatiereClasse D;
  FContraintes.InitialiserContenu(D);
  EXPECT_EQ(D.Incompatibilite, Rien);
  EXPECT_EQ(D.GenreSuccessionImposee, gsiAucune);
  EXPECT_EQ(D.NumeroClasse + D.NumeroMatiere1 + D.NumeroMatiere2 + D.MaxHeures, 0u);

  const Cardinal C1 = Contrainte(F6A, FMaths, FFrancais, MemeJournee);
  EXPECT_ANY_THROW(Contrainte(F6A, FMaths, FFrancais, MemeJournee));
  // Other kinds of the same pair, the pair swapped, every class (0).
  const Cardinal C2 = Contrainte(F6A, FMaths, FFrancais, DeuxJours);
  const Cardinal C3 = Contrainte(F6A, FFrancais, FMaths, MemeJournee);
  const Cardinal C4 = Contrainte(0, FMaths, FFrancais, MemeJournee);
  Cardinal N = 99;
  EXPECT_TRUE(FContraintes.Chercher(F6A, FMaths, FFrancais, DeuxJours, N));
  EXPECT_EQ(N, C2);
  EXPECT_FALSE(FContraintes.Chercher(F6A, FMaths, FFrancais, OrdreHebdo, N));
  EXPECT_EQ(N, 0u);
  EXPECT_TRUE(FContraintes.Existe(0, FMaths, FFrancais, MemeJournee));
  EXPECT_EQ(FContraintes.ContraintesDeClasse(F6A), (TCardinalDynArray{C3, C1, C2}));
  EXPECT_EQ(FContraintes.ContraintesDeClasse(0), TCardinalDynArray{C4});

  // The built-in class and subject, a missing subject or none.
  EXPECT_ANY_THROW(Contrainte(FClasseVide, FMaths, FFrancais, MemeJournee));
  EXPECT_ANY_THROW(Contrainte(F6A, FMatiereVide, FFrancais, OrdreHebdo));
  EXPECT_ANY_THROW(Contrainte(F6A, FMaths, FMatiereVide, OrdreHebdo));
  EXPECT_ANY_THROW(Contrainte(F6A, 0, FFrancais, OrdreHebdo));
  EXPECT_ANY_THROW(Contrainte(F6A, FMaths, FAnglais + 50, OrdreHebdo));
  EXPECT_EQ(FContraintes.NombreArticles(), 4u);
  // A subject that a constraint names stays.
  EXPECT_ANY_THROW(FMatieres.Supprimer(FFrancais));
}

TEST_F(ContraintesMatieres, CeQuUnNouveauGenreRemplace) {
  // Rows: the new kind; columns: the existing one, in the enumeration's order (MemeDemiJournee,
  // MemeJournee, DeuxJours, SuccessionInterdite, MaxHDemiJournee, MaxHJournee, OrdreHebdo,
  // SuccessionImposee, Rien).
  const char* const Attendu[9] = {
      "011110001",  // MemeDemiJournee: not itself, nor MaxHJournee
      "101111001",  // MemeJournee
      "110111011",  // DeuxJours: replaces SuccessionImposee, not OrdreHebdo
      "111000001",  // SuccessionInterdite
      "111000001",  // MaxHDemiJournee
      "011000001",  // MaxHJournee
      "000000010",  // OrdreHebdo: SuccessionImposee only
      "001000100",  // SuccessionImposee: DeuxJours and OrdreHebdo
      "000000000",  // Rien
  };
  for (int N = 0; N < 9; ++N)
    for (int E = 0; E < 9; ++E)
      EXPECT_EQ(IncompatibiliteRemplace(TypeIncompatibiliteMatiereClasse(N), TypeIncompatibiliteMatiereClasse(E)),
                Attendu[N][E] == '1')
          << "new " << N << ", existing " << E;
}

TEST_F(ContraintesMatieres, LaRechercheSymetriqueEtLesLignesDUneMatiere) {
  const Cardinal MJ = Contrainte(F6A, FMaths, FFrancais, MemeJournee);
  const Cardinal MJInverse = Contrainte(F6A, FFrancais, FMaths, MemeJournee);
  Contrainte(F6A, FMaths, FFrancais, OrdreHebdo);
  Contrainte(F6A, FFrancais, FMaths, OrdreHebdo);
  const Cardinal Seule = Contrainte(F6A, FAnglais, FAnglais, MaxHJournee);
  Cardinal N = 99;
  EXPECT_TRUE(FContraintes.ChercherSymetrique(FContraintes.Lire(MJ), N));
  EXPECT_EQ(N, MJInverse);
  // An oriented kind, or one subject with itself, even when the swapped row exists.
  EXPECT_FALSE(FContraintes.ChercherSymetrique(LContrainte(F6A, FMaths, FFrancais, OrdreHebdo), N));
  EXPECT_EQ(N, 0u);
  EXPECT_FALSE(FContraintes.ChercherSymetrique(FContraintes.Lire(Seule), N));
  EXPECT_FALSE(FContraintes.ChercherSymetrique(LContrainte(0, FMaths, FFrancais, MemeJournee), N));

  // A subject first in row 5 and second in rows 3 and 5: 3, 5, each once.
  FContraintes.Vider();
  const Cardinal Histoire = Matiere(5, u"HIST");
  Contrainte(F6A, FMaths, FFrancais, DeuxJours);
  Contrainte(F6A, FFrancais, FMaths, DeuxJours);
  const Cardinal R3 = Contrainte(F6A, FMaths, Histoire, DeuxJours);
  Contrainte(0, FFrancais, FMaths, DeuxJours);
  const Cardinal R5 = Contrainte(F6A, Histoire, Histoire, MaxHJournee);
  ASSERT_EQ(R3, 3u);
  ASSERT_EQ(R5, 5u);
  EXPECT_EQ(FContraintes.ContraintesDeMatiere(Histoire), (TCardinalDynArray{3, 5}));
  EXPECT_EQ(FContraintes.ContraintesAvecMatiere2(Histoire), (TCardinalDynArray{3, 5}));
  EXPECT_EQ(FContraintes.ContraintesAvecMatiere1(Histoire), TCardinalDynArray{5});
}

}  // namespace
}  // namespace qv
