// The variable-headcount checks of partitions: the reasons an asked part refuses, the parts drawn
// in through groups, courses and sisters, and the check of losing the flag.
#include "AideCalendrier.h"
#include "AideRelationsCours.h"

#include <functional>

#include "core/base/Chaines.h"
#include "school/tables/core/ParametresDor_Annee.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_PartieDeClasse.h"
#include "school/tables/core/TableDor_Partition.h"
#include "school/tables/core/TableDor_RelationGroupeComposante.h"
#include "school/tables/core/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/Requetes_GAEV.h"
#include "school/tables/timetable/TableDor_RelationPartiesDeClasse.h"

namespace qv {
namespace {

// A class cut twice: the partition Asked (parts X and Y) and the partition Other (parts Z1, Z2).
struct TypeDecoupage {
  Cardinal Classe = 0, Demandee = 0, X = 0, Y = 0, Autre = 0, Z1 = 0, Z2 = 0;
};

class RequetesGAEV : public TAideRelationsCours {
 protected:
  RequetesGAEV() { PreparerAnnee(*FBase); }

  Cardinal Partition(Cardinal AClasse, const char16_t* ANom, bool AGaev = false) {
    return Article(FPartitions, ++FIdent, [&](TypePartition& P) {
      P.Nom = ANom;
      P.NumeroClasse = AClasse;
      P.Gaev = AGaev;
    });
  }
  Cardinal Partie(Cardinal APartition, const char16_t* ANom,
                  TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun) {
    return Article(FParties, ++FIdent, [&](TypePartieDeClasse& P) {
      P.Nom = ANom;
      P.NumeroClasse = FPartitions.NumeroClasseDePartition(APartition);
      P.NumeroPartition = APartition;
      P.GenerationAutomatique = AGeneration;
    });
  }
  TypeDecoupage Decoupage(const char16_t* ANomClasse, bool AAutreGaev = false) {
    TypeDecoupage D;
    D.Classe = UneClasse(++FIdent, ANomClasse);
    D.Demandee = Partition(D.Classe, u"Groupes");
    D.X = Partie(D.Demandee, u"X");
    D.Y = Partie(D.Demandee, u"Y");
    D.Autre = Partition(D.Classe, u"Langues", AAutreGaev);
    D.Z1 = Partie(D.Autre, u"Z1");
    D.Z2 = Partie(D.Autre, u"Z2");
    return D;
  }
  Cardinal UnGroupe(std::initializer_list<TypeGenreRessourceEtNumero> AComposantes) {
    const Cardinal G = Article(FGroupes, ++FIdent, [&](TypeGroupe& L) {
      L.NomVELTRAC = L.NomKRT = u"G" + IntToStr(FIdent);
    });
    for (const TypeGenreRessourceEtNumero& C : AComposantes) {
      TypeRelationGroupeComposante L{};
      L.Ident = ++FIdent;
      L.NumeroGroupe = G;
      L.GenreComposante = C.Genre;
      L.NumeroComposante = C.Numero;
      EXPECT_NE(FComposantes.CreerArticleSansControle(L), 0u);
    }
    return G;
  }
  // A normal course of those resources, placed at APlace when given.
  Cardinal CoursDe(std::initializer_list<TypeGenreRessourceEtNumero> ARessources, Cardinal APlace = 0) {
    const Cardinal C = Cours(APlace, 2);
    if (APlace != 0) {
      TypeCours L = FCours.Lire(C);
      L.Etat = Pose;
      FCours.ModifierEnMemoire(C, &L);
    }
    for (const TypeGenreRessourceEtNumero& R : ARessources) Relier(C, R.Genre, R.Numero);
    return C;
  }
  void Lier(Cardinal A, Cardinal B) {
    TypeRelationPartiesDeClasse L{};
    L.Ident = ++FIdent;
    L.NumeroPartie1 = A;
    L.NumeroPartie2 = B;
    EXPECT_NE(FLiensParties.CreerArticleSansControle(L), 0u);
  }
  // The student in the resource from ADebut (a date) to the year's end.
  void Inscrire(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, TDateTime ADebut = 0) {
    const TParametresAnnee& LAnnee = *FBase->Parametres<TParametresAnnee>();
    TypeRelationRessourceEleve L{};
    L.Ident = ++FIdent;
    L.NumeroEleve = AEleve;
    L.GenreRessource = AGenre;
    L.NumeroRessource = ARessource;
    L.DateDebut = ADebut == 0 ? LAnnee.GetPremiereDate() : ADebut;
    L.DateFin = LAnnee.GetDerniereDate();
    EXPECT_NE(FEleves.CreerArticleSansControle(L), 0u);
  }
  Cardinal UnEleve(const char16_t* ANom) {
    return Article(*FBase->Table<TXiEleve>(), ++FIdent, [&](TypeEleve& E) { E.Nom = ANom; });
  }
  bool Passage(TypeEnsembleCardinal APartitions, Word& ADrapeaux, TypeEnsembleCardinal& AConcernees) {
    ADrapeaux = 0xFFFF;
    return FRequetes.ControlerPassageEnGAEV(APartitions, ADrapeaux, AConcernees);
  }
  static TypeGenreRessourceEtNumero R(TypeGenreRessource G, Cardinal N) { return GenreRessourceEtNumero(G, N); }
  static TypeEnsembleCardinal Ensemble(std::initializer_list<Cardinal> A) {
    TypeEnsembleCardinal E;
    E.AjouterTableau(TCardinalDynArray(A));
    return E;
  }

  TXiPartition& FPartitions = *FBase->Table<TXiPartition>();
  TXiPartieDeClasse& FParties = *FBase->Table<TXiPartieDeClasse>();
  TXiRelationGroupeComposante& FComposantes = *FBase->Table<TXiRelationGroupeComposante>();
  TXiRelationPartiesDeClasse& FLiensParties = *FBase->Table<TXiRelationPartiesDeClasse>();
  TXiRelationRessourceEleve& FEleves = *FBase->Table<TXiRelationRessourceEleve>();
  const TRequetesGAEV& FRequetes = *FBase->Requetes<TRequetesGAEV>();
  Cardinal FIdent = 100;
};

// Each reason alone on the part X of a class of its own: exactly its first-wave flag, and false.
TEST_F(RequetesGAEV, ChaqueMotifDUnePartieDemandee) {
  const struct {
    const char* Cas;
    std::function<void(const TypeDecoupage&, Cardinal AAutreClasse)> Preparer;
    Word Drapeau;
  } Cas[] = {
      {"generated by halving",
       [&](const TypeDecoupage& D, Cardinal) {
         TypePartieDeClasse L = FParties.Lire(D.X);
         L.GenerationAutomatique = GAPDedoublement;
         FParties.ModifierEnMemoire(D.X, &L);
       },
       GAEV_PartieGeneree},
      {"a course with a whole class", [&](const TypeDecoupage& D, Cardinal K) { CoursDe({R(PartieDivision, D.X), R(Classe, K)}); },
       GAEV_CoursAvecClasse},
      {"a group with a whole class", [&](const TypeDecoupage& D, Cardinal K) { UnGroupe({R(PartieDivision, D.X), R(Classe, K)}); },
       GAEV_GroupeAvecClasse},
      // Linked, the two parts are not incompatible for sharing the group or the course.
      {"a group with another part of the class",
       [&](const TypeDecoupage& D, Cardinal) {
         UnGroupe({R(PartieDivision, D.X), R(PartieDivision, D.Z1)});
         Lier(D.X, D.Z1);
       },
       GAEV_GroupeAvecAutrePartie},
      {"another part of the class beside it in a course",
       [&](const TypeDecoupage& D, Cardinal) {
         CoursDe({R(PartieDivision, D.X), R(PartieDivision, D.Z1)});
         Lier(D.Z1, D.X);
       },
       GAEV_CoursAvecAutrePartie},
      {"another part of the class in a group of the course",
       [&](const TypeDecoupage& D, Cardinal) {
         CoursDe({R(PartieDivision, D.X), R(Groupe, UnGroupe({R(PartieDivision, D.Z1)}))});
         Lier(D.X, D.Z1);
       },
       GAEV_CoursAvecAutrePartie},
      {"an unlinked part of another partition at the same time",
       [&](const TypeDecoupage& D, Cardinal) {
         CoursDe({R(PartieDivision, D.X)}, 10);
         CoursDe({R(PartieDivision, D.Z2)}, 10);
       },
       GAEV_PartieIncompatible},
      {"a student shared with its sister",
       [&](const TypeDecoupage& D, Cardinal) {
         const Cardinal E = UnEleve(u"MARTIN");
         Inscrire(E, PartieDivision, D.X);
         Inscrire(E, PartieDivision, D.Y, Date(2027, 1, 4));
       },
       GAEV_ElevesPartages},
  };
  const Cardinal LAutreClasse = UneClasse(2, u"6Z");
  Cardinal N = 0;
  for (const auto& C : Cas) {
    const TypeDecoupage D = Decoupage((u"6" + IntToStr(++N)).c_str());
    C.Preparer(D, LAutreClasse);
    Word Drapeaux = 0;
    TypeEnsembleCardinal Concernees;
    EXPECT_FALSE(Passage(Ensemble({D.Demandee}), Drapeaux, Concernees)) << C.Cas;
    EXPECT_EQ(Drapeaux, C.Drapeau) << C.Cas;
  }

  // Nothing ties the parts: the asked partitions pass and are the only ones concerned.
  const TypeDecoupage D = Decoupage(u"5A");
  Word Drapeaux = 0;
  TypeEnsembleCardinal Concernees;
  EXPECT_TRUE(Passage(Ensemble({D.Demandee, D.Autre}), Drapeaux, Concernees));
  EXPECT_EQ(Drapeaux, 0);
  EXPECT_EQ(Concernees.GetTableau(), (TCardinalDynArray{D.Demandee, D.Autre}));
}

// The first wave goes on after a refusal: every reason of every asked part is flagged, the group's
// reasons of one part together (its groups are then left).
TEST_F(RequetesGAEV, LaPremiereVagueSignaleTousLesMotifs) {
  const TypeDecoupage D = Decoupage(u"6A");
  const Cardinal K = UneClasse(2, u"6B");
  UnGroupe({R(PartieDivision, D.X), R(Classe, K), R(PartieDivision, D.Y)});
  CoursDe({R(PartieDivision, D.Y), R(Classe, K)});
  Word Drapeaux = 0;
  TypeEnsembleCardinal Concernees;
  EXPECT_FALSE(Passage(Ensemble({D.Demandee}), Drapeaux, Concernees));
  EXPECT_EQ(Drapeaux, GAEV_GroupeAvecClasse | GAEV_GroupeAvecAutrePartie | GAEV_CoursAvecClasse);
  EXPECT_EQ(Concernees.Count(), 0);
}

// A group draws a part of another class in; that part's sister comes with it. A later part's
// refusal raises its drawn-in flag and stops the waves; an already Gaev part raises nothing.
TEST_F(RequetesGAEV, LesPartiesEntraineesEtLeursSoeurs) {
  const TypeDecoupage A = Decoupage(u"6A");
  const TypeDecoupage B = Decoupage(u"6B");
  const Cardinal K = UneClasse(2, u"6C");
  UnGroupe({R(PartieDivision, A.X), R(PartieDivision, B.X)});
  // B.Y, drawn in as B.X's sister, has a course with a whole class.
  CoursDe({R(PartieDivision, B.Y), R(Classe, K)});
  Word Drapeaux = 0;
  TypeEnsembleCardinal Concernees;
  EXPECT_FALSE(Passage(Ensemble({A.Demandee}), Drapeaux, Concernees));
  EXPECT_EQ(Drapeaux, DrapeauGAEVPartieEntrainee(GAEV_CoursAvecClasse));
  EXPECT_EQ(Drapeaux, 512);
  EXPECT_EQ(Concernees.GetTableau(), (TCardinalDynArray{A.Demandee, B.Demandee}));

  // B.X generated: refused in the second wave, B.Y is never examined.
  TypePartieDeClasse L = FParties.Lire(B.X);
  L.GenerationAutomatique = GAPFillesGarcons;
  FParties.ModifierEnMemoire(B.X, &L);
  EXPECT_FALSE(Passage(Ensemble({A.Demandee}), Drapeaux, Concernees));
  EXPECT_EQ(Drapeaux, 256);
  EXPECT_EQ(Concernees.GetTableau(), TCardinalDynArray{A.Demandee});

  // B's partition already Gaev: its parts raise nothing and pass.
  TypePartition P = FPartitions.Lire(B.Demandee);
  P.Gaev = true;
  FPartitions.ModifierEnMemoire(B.Demandee, &P);
  EXPECT_TRUE(Passage(Ensemble({A.Demandee}), Drapeaux, Concernees));
  EXPECT_EQ(Drapeaux, 0);
  EXPECT_EQ(Concernees.GetTableau(), (TCardinalDynArray{A.Demandee, B.Demandee}));
}

// Losing the flag: a partition that is not Gaev passes and is listed; a Gaev part passes when
// each of its students is in it exactly when he is in its class, and draws in the parts its
// groups and courses hold.
TEST_F(RequetesGAEV, SortieDeGAEV) {
  const TypeDecoupage A = Decoupage(u"6A", true);
  const TypeDecoupage B = Decoupage(u"6B");
  Byte Drapeaux = 9;
  TypeEnsembleCardinal Concernees;
  EXPECT_TRUE(FRequetes.ControlerSortieDeGAEV(Ensemble({B.Demandee}), Drapeaux, Concernees));
  EXPECT_EQ(Drapeaux, 0);
  EXPECT_EQ(Concernees.GetTableau(), TCardinalDynArray{B.Demandee});

  const Cardinal E1 = UnEleve(u"DURAND"), E2 = UnEleve(u"PETIT");
  Inscrire(E1, Classe, A.Classe);
  Inscrire(E1, PartieDivision, A.Z1);
  Inscrire(E2, Classe, A.Classe);
  CoursDe({R(PartieDivision, A.Z2), R(PartieDivision, B.Y)});
  EXPECT_TRUE(FRequetes.ControlerSortieDeGAEV(Ensemble({A.Autre}), Drapeaux, Concernees));
  EXPECT_EQ(Concernees.GetTableau(), (TCardinalDynArray{A.Autre, B.Demandee}));

  // E2 in Z2 from January only, while in the class all year.
  Inscrire(E2, PartieDivision, A.Z2, Date(2027, 1, 4));
  Drapeaux = 9;
  EXPECT_FALSE(FRequetes.ControlerSortieDeGAEV(Ensemble({A.Autre}), Drapeaux, Concernees));
  EXPECT_EQ(Drapeaux, 0);
  EXPECT_EQ(Concernees.GetTableau(), TCardinalDynArray{A.Autre});
}

TEST_F(RequetesGAEV, RessourcesGAEV) {
  const TypeDecoupage A = Decoupage(u"6A", true);
  const Cardinal G = UnGroupe({R(Classe, A.Classe)});
  const Cardinal S = Article(*FBase->Table<TXiSalle>(), 9, [](TypeSalle& L) { L.Nom = u"S1"; });
  EXPECT_TRUE(FRequetes.EstRessourceGAEV(Groupe, G));
  EXPECT_TRUE(FRequetes.EstRessourceGAEV(PartieDivision, A.Z1));
  EXPECT_FALSE(FRequetes.EstRessourceGAEV(PartieDivision, A.X));
  EXPECT_FALSE(FRequetes.EstRessourceGAEV(Salle, S));
  EXPECT_FALSE(FRequetes.EstRessourceGAEV(Classe, A.Classe));
}

}  // namespace
}  // namespace qv
