// Rooms and room groups in a school base: the built-in room, what makes a group, the members of
// a group by kind, the kind of a room, the root group, and the refusal of a group holding itself,
// with a walk that still ends over memberships read in a cycle.
#include "school/tables/core/BaseXiVlt.h"

#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/timetable/TableDor_RelationSalles.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "school/tables/timetable/TableDor_SalleGEP.h"
#include "tables/XiCS.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class Salles : public testing::Test {
 protected:
  Salles() {
    TypeSite LSite{};
    LSite.Nom = u"Principal";
    FSites.SetNumeroSitePrincipal(FSites.Creer(LSite));
  }

  Cardinal Salle(const char16_t* ANom, Integer AOccurences = 1) {
    TypeSalle L{};
    FSalles.InitialiserContenu(L);
    L.Nom = ANom;
    L.NombreDOccurences = AOccurences;
    return FSalles.Creer(L);
  }
  TypeRelationSalles Membre(Cardinal AGroupe, Cardinal ASalle, Cardinal APriorite = 0) {
    TypeRelationSalles L{};
    L.NumeroGroupe = AGroupe;
    L.NumeroSalle = ASalle;
    L.PrioriteSalle = APriorite;
    return L;
  }
  Cardinal Relation(Cardinal AGroupe, Cardinal ASalle, Cardinal APriorite = 0) {
    return FRelations.Creer(Membre(AGroupe, ASalle, APriorite));
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiSite& FSites = *FBase->Table<TXiSite>();
  TXiSalleGEP& FSallesGEP = *FBase->Table<TXiSalleGEP>();
  TXiSalle& FSalles = *FBase->Table<TXiSalle>();
  TXiRelationSalles& FRelations = *FBase->Table<TXiRelationSalles>();
};

TEST_F(Salles, NouvelleSalleEtNomsUniques) {
  const Cardinal L = Salle(u"A1");
  const TypeSalle LSalle = FSalles.Lire(L);
  EXPECT_EQ(LSalle.NombreDOccurences, 1);
  EXPECT_EQ(LSalle.NumeroSite, FSites.NumeroSitePrincipal());
  EXPECT_EQ(LSalle.NumeroSalleGEP, 0u);
  EXPECT_EQ(FSalles.ChercherParNom(u"A1"), L);
  EXPECT_EQ(FSalles.ChercherParNom(u"A2"), 0u);
  EXPECT_EQ(FSalles.SallesDeSite(FSites.NumeroSitePrincipal()), TCardinalDynArray{L});
  EXPECT_ANY_THROW(Salle(u"A1"));
  EXPECT_EQ(FSalles.NombreArticles(), 1u);

  // The site is required, the imported room optional but existing.
  TypeSalle LSansSite = LSalle;
  LSansSite.Nom = u"A2";
  LSansSite.NumeroSite = 0;
  EXPECT_ANY_THROW(FSalles.Creer(LSansSite));
  TypeSalleGEP LGEP{};
  LGEP.Nom = u"SALLE A2";
  const Cardinal LNumeroGEP = FSallesGEP.Creer(LGEP);
  EXPECT_EQ(FSallesGEP.ChercherParNom(u"SALLE A2"), LNumeroGEP);
  EXPECT_ANY_THROW(FSallesGEP.Creer(LGEP));
  LSansSite.NumeroSite = LSalle.NumeroSite;
  LSansSite.NumeroSalleGEP = LNumeroGEP + 1;
  EXPECT_ANY_THROW(FSalles.Creer(LSansSite));
  LSansSite.NumeroSalleGEP = LNumeroGEP;
  const Cardinal L2 = FSalles.Creer(LSansSite);
  EXPECT_EQ(FSalles.SallesDeSalleGEP(LNumeroGEP), TCardinalDynArray{L2});
}

TEST_F(Salles, SalleParDefautProtegeeEtHorsDesGroupes) {
  const Cardinal LDefaut = Salle(u"<Sans salle>");
  const Cardinal LGroupe = Salle(u"G", 2);
  FSalles.SetNumeroSalleParDefaut(LDefaut);
  FRelations.DeclarerValeursInterdites();
  EXPECT_FALSE(FSalles.EstModifiable(LDefaut));
  EXPECT_FALSE(FSalles.EstSupprimable(LDefaut));
  EXPECT_TRUE(FSalles.EstModifiable(LGroupe));
  EXPECT_ANY_THROW(Relation(LGroupe, LDefaut));
  EXPECT_ANY_THROW(Relation(LDefaut, LGroupe));
  EXPECT_EQ(FRelations.NombreArticles(), 0u);

  // The number follows the transactions and is forgotten when the table is emptied.
  TypeTransactionXi LTransaction = FSalles.DebuterTransaction();
  FSalles.SetNumeroSalleParDefaut(LGroupe);
  LTransaction.Annuler();
  EXPECT_EQ(FSalles.NumeroSalleParDefaut(), LDefaut);
  FSalles.Vider();
  EXPECT_EQ(FSalles.NumeroSalleParDefaut(), 0u);
}

TEST_F(Salles, GroupesEtGenres) {
  // G holds 3 and 9 and the group 5, which holds 11; G is in the outer group H. U is one room that
  // memberships name as a group.
  const Cardinal LH = Salle(u"H", 3), LG = Salle(u"G", 4), LSalle3 = Salle(u"3"), LGroupe5 = Salle(u"5", 2),
                 LSalle9 = Salle(u"9"), LSalle11 = Salle(u"11"), LU = Salle(u"U"), LSeule = Salle(u"Seule"),
                 LSalle12 = Salle(u"12");
  Relation(LG, LSalle9, 2);
  Relation(LG, LGroupe5, 7);
  Relation(LG, LSalle3, 4);
  Relation(LGroupe5, LSalle11);
  Relation(LH, LG);
  Relation(LU, LSalle12);

  EXPECT_EQ(FRelations.SallesDuGroupe(LG, 7), (TCardinalDynArray{LSalle3, LGroupe5, LSalle11, LSalle9}));
  EXPECT_EQ(FRelations.SallesDuGroupe(LG, 1), (TCardinalDynArray{LSalle3, LSalle9}));
  EXPECT_EQ(FRelations.SallesDuGroupe(LG, 2), (TCardinalDynArray{LGroupe5}));
  EXPECT_EQ(FRelations.SallesDuGroupe(LG, 5), (TCardinalDynArray{LSalle3, LSalle11, LSalle9}));
  EXPECT_EQ(FRelations.NombreDOccurencesDuGroupe(LG, 3), 4);
  EXPECT_EQ(FRelations.PrioriteMaxDuGroupe(LG), 7u);
  EXPECT_EQ(FRelations.PrioriteMaxDuGroupe(LSalle3), 0u);

  EXPECT_FALSE(FSalles.EstGroupeDeSalles(LU));
  EXPECT_FALSE(FSalles.EstGroupeDeSalles(999));
  EXPECT_TRUE(FSalles.EstGroupeDeSalles(LGroupe5));

  struct TCas {
    Cardinal FSalle;
    Integer FGenre;
  };
  for (const TCas& C : {TCas{999, 0}, {LSeule, 1}, {LH, 2}, {LSalle9, 13}, {LG, 6}, {LSalle11, 13}, {LSalle12, 5}})
    EXPECT_EQ(FRelations.GenreSalle(C.FSalle), C.FGenre) << C.FSalle;

  EXPECT_EQ(FRelations.GroupeRacineDeSalle(LSalle11), LH);
  EXPECT_EQ(FRelations.GroupeRacineDeSalle(LSeule), 0u);
  EXPECT_EQ(FRelations.GroupeRacineOuSalle(LSeule), LSeule);
  EXPECT_EQ(FRelations.GroupeDeSalle(LSalle3), LG);
  EXPECT_EQ(FRelations.NumerosRelationsDeSalle(LSalle3).size(), 1u);
  EXPECT_ANY_THROW(Relation(LG, LSalle3));  // the pair once
}

TEST_F(Salles, UnGroupeNeSeContientPas) {
  // A holds B, B holds C, D holds C too.
  const Cardinal LA = Salle(u"A", 2), LB = Salle(u"B", 2), LC = Salle(u"C", 2), LD = Salle(u"D", 2);
  Relation(LA, LB);
  const Cardinal LBC = Relation(LB, LC);
  Relation(LD, LC);
  const Cardinal LAvant = FRelations.NombreArticles();
  // C holds D: D is above C through C's second group only, which a full walk upwards meets.
  for (const TypeRelationSalles& L : {Membre(LA, LA), Membre(LC, LA), Membre(LC, LB), Membre(LC, LD)})
    EXPECT_ANY_THROW(FRelations.Creer(L)) << L.NumeroGroupe << " " << L.NumeroSalle;
  EXPECT_EQ(FRelations.NombreArticles(), LAvant);
  EXPECT_NE(Relation(LD, LA), 0u);

  // A change that would close a loop is refused and leaves the membership as it was.
  TypeRelationSalles LChange = FRelations.Lire(LBC);
  LChange.NumeroSalle = LA;
  EXPECT_ANY_THROW(FRelations.Modifier(LBC, LChange));
  EXPECT_EQ(FRelations.Lire(LBC).NumeroSalle, LC);
  // Turning a membership into its reverse is no loop once the old one is left out.
  LChange.NumeroGroupe = LC;
  LChange.NumeroSalle = LB;
  EXPECT_TRUE(FRelations.Modifier(LBC, LChange));
  EXPECT_EQ(FRelations.GroupeRacineDeSalle(LB), LD);
}

TEST_F(Salles, CycleLuSansControleNeBloquePasLesRemontees) {
  const Cardinal LA = Salle(u"A", 2), LB = Salle(u"B", 2), LX = Salle(u"X");
  Cardinal LIdent = 100;
  for (const TypeRelationSalles& L : {Membre(LA, LB), Membre(LB, LA), Membre(LA, LX)}) {
    TypeRelationSalles R = L;
    R.Ident = ++LIdent;
    ASSERT_NE(FRelations.CreerArticleSansControle(R), 0u);
  }
  const Cardinal LRacine = FRelations.GroupeRacineDeSalle(LX);
  EXPECT_TRUE(LRacine == LA || LRacine == LB);
  EXPECT_EQ(FRelations.GenreSalle(LA), 6);
  EXPECT_EQ(FRelations.SallesDuGroupe(LA, 7), (TCardinalDynArray{LB, LX}));
  EXPECT_ANY_THROW(Relation(LX, LA));
}

}  // namespace
}  // namespace qv
