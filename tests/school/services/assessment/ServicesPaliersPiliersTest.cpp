// The competence framework's two axes: the orders of stages and pillars (swaps, the stage's
// whole change, the pillars renumbered after a deletion, the order rule of their creations), a
// stage's pillar turned off its sub-items, a class given a pillar at a stage, the deletions down
// to the exam records, and the reload of the "INFCOM" pillar.
#include "tests/school/services/assessment/AideReferentielCompetences.h"

namespace qv {
namespace test {
namespace {

using V = std::vector<Integer>;

class ServicesPaliersPiliers : public ReferentielCompetences {
 protected:
  TRef<IServicePalier> Paliers() { return GetServicePalier(Liste()); }
  TRef<IServicePilierDeCompetence> Piliers() { return GetServicePilierDeCompetence(Liste()); }
  Cardinal PalierPilier(Cardinal APalier, Cardinal APilier, Integer AOrdre) {
    Cardinal N = 0;
    GetServiceRelationPalierPilierDeCompetence(Liste())->Creer(APalier, APilier, false, true, false, u"", false, u"", u"",
                                                              AOrdre, N);
    return N;
  }
};

TEST_F(ServicesPaliersPiliers, OrdresDesPaliers) {
  const Cardinal P1 = Palier(u"P2", 1), P2 = Palier(u"P3", 2), P3 = Palier(u"P4", 3);
  Paliers()->EchangerOrdre(P1, P3);
  EXPECT_EQ(Ordres<TXiPalier>({P1, P2, P3}), (V{3, 2, 1}));
  Paliers()->EchangerOrdre(P1, P3);
  // The first stage given order 2: the second takes its former order.
  TypePalier R = Lire<TXiPalier>(P1);
  R.Ordre = 2;
  R.Libelle = u"Palier 2";
  Paliers()->Modifier(P1, R);
  EXPECT_EQ(Ordres<TXiPalier>({P1, P2, P3}), (V{2, 1, 3}));
  EXPECT_EQ(Lire<TXiPalier>(P1).Libelle, u"Palier 2");
  EXPECT_THROW(Paliers()->Modifier(77, R), EExceptionArticleInexistant);
}

// Pillars at 1 to 4 and one at -99: the second deleted leaves 1, 2, 3 and -99. A creation refuses
// an order below 1 but -99, before anything is made; ModifierOrdre takes any.
TEST_F(ServicesPaliersPiliers, OrdresDesPiliers) {
  const struct {
    Integer Ordre;
    bool Refuse;
  } Cas[] = {{0, true}, {-5, true}, {-99, false}};
  Cardinal Hors = 0;
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Ordre);
    const auto Creer = [&] { Piliers()->Creer(u"Hors séquence", u"HS", u"HORS", C.Ordre, OCPIL_Utilisateur, false, Hors); };
    if (C.Refuse) {
      EXPECT_THROW(Creer(), EOrdrePlusPetitQueUn);
      EXPECT_EQ(Table<TXiPilierDeCompetence>().NombreArticles(), 0);
    } else {
      Creer();
    }
  }
  ASSERT_NE(Hors, 0u);
  TCardinalDynArray P;
  for (Integer I = 1; I <= 4; ++I) P.push_back(Pilier(u"PIL" + IntToStr(I), I));
  Piliers()->Supprimer(P[1]);
  EXPECT_EQ(Ordres<TXiPilierDeCompetence>({P[0], P[2], P[3], Hors}), (V{1, 2, 3, -99}));
  TypePilierDeCompetence Modele = Lire<TXiPilierDeCompetence>(P[0]);
  Modele.Ident = 0;
  Modele.Code = u"MODELE";
  Modele.Ordre = -3;
  Cardinal N = 0;
  EXPECT_THROW(Piliers()->CreerSurModele(Modele, N), EOrdrePlusPetitQueUn);
  Piliers()->ModifierOrdre(P[3], 0);
  EXPECT_EQ(Lire<TXiPilierDeCompetence>(P[3]).Ordre, 0);
}

// Turned off, a stage's pillar loses the sub-items of its competences at that stage, no others;
// turned on, none.
TEST_F(ServicesPaliersPiliers, SansSousItemsSupprimeCeuxDuPilierAuPalier) {
  const Cardinal P3 = Palier(u"P3", 1), P4 = Palier(u"P4", 2), Math = Pilier(u"MATH", 1), Franc = Pilier(u"LANGFRANC", 2);
  const Cardinal Lien = PalierPilier(P3, Math, 1);
  const Cardinal A = SousItem(Competence(Element(Math, P3, 1), 1), 1), B = SousItem(Competence(Element(Math, P3, 2), 1), 1);
  const Cardinal Ailleurs = SousItem(Competence(Element(Math, P4, 1), 1), 1);
  const Cardinal Autre = SousItem(Competence(Element(Franc, P3, 1), 1), 1);
  GetServiceRelationPalierPilierDeCompetence(Liste())->ModifierAvecSousItems(Lien, true);
  EXPECT_EQ(Table<TXiSousItem>().NombreArticles(), 4);
  GetServiceRelationPalierPilierDeCompetence(Liste())->ModifierAvecSousItems(Lien, false);
  EXPECT_FALSE(Lire<TXiRelationPalierPilierDeCompetence>(Lien).AvecSousItems);
  EXPECT_FALSE(Table<TXiSousItem>().ArticleExiste(A));
  EXPECT_FALSE(Table<TXiSousItem>().ArticleExiste(B));
  EXPECT_TRUE(Table<TXiSousItem>().ArticleExiste(Ailleurs));
  EXPECT_TRUE(Table<TXiSousItem>().ArticleExiste(Autre));
}

// A class of 25 given MATH at P3: one relation each, service 0, made once; given "LVE-A2": one
// per living-language service of the class. The class's relation deleted takes its students'
// relations and the class's evaluation left without item.
TEST_F(ServicesPaliersPiliers, ClasseEtPilier) {
  const Cardinal P3 = Palier(u"P3", 1), Math = Pilier(u"MATH", 1), Lve = Pilier(u"LVE-A2", 2);
  TCardinalDynArray Eleves;
  const Cardinal K = Classe(u"3B", 25, &Eleves);
  const Cardinal Anglais = ServiceDe(K, true), Espagnol = ServiceDe(K, true);
  ServiceDe(K, false);
  const TRef<IServiceRelationClassePilierDeCompetence> S = GetServiceRelationClassePilierDeCompetence(Liste());
  Cardinal RMath = 0, RLve = 0;
  S->Creer(K, Math, P3, RMath);
  const auto& Relations = Table<TXiRelationElevePilierDeCompetence>();
  EXPECT_EQ(Relations.NombreArticles(), 25);
  for (const Cardinal E : Eleves) EXPECT_NE(Relations.GetNumeroRelation(E, Math, P3, 0), 0u);
  S->Creer(K, Lve, P3, RLve);
  EXPECT_EQ(Relations.NombreArticles(), 75);
  EXPECT_NE(Relations.GetNumeroRelation(Eleves[3], Lve, P3, Anglais), 0u);
  EXPECT_NE(Relations.GetNumeroRelation(Eleves[3], Lve, P3, Espagnol), 0u);
  Cardinal Refuse = 0;
  EXPECT_THROW(S->Creer(K, 0, P3, Refuse), EExceptionArticleInexistant);

  const Cardinal C = Competence(Element(Math, P3, 1), 1);
  const Cardinal Ev = Evaluation(Anglais);
  Resultat(Item(Ev, C), Eleves[0], FAcquis);
  S->Supprimer(RMath);
  EXPECT_FALSE(Table<TXiRelationClassePilierDeCompetence>().ArticleExiste(RMath));
  EXPECT_EQ(Relations.NombreArticles(), 50);
  EXPECT_FALSE(Table<TXiEvaluation>().ArticleExiste(Ev));
  EXPECT_EQ(Table<TXiRelationEvaluationEleve>().NombreArticles(), 0);
}

// A stage's deletion: its pillars' links, elements with their competences, sub-items and
// results, its classes' and students' relations and exam records; another stage's stay. A
// pillar's deletion clears the meta-subjects' link to it.
TEST_F(ServicesPaliersPiliers, SuppressionDUnPalierJusquAuxBrevets) {
  const Cardinal P3 = Palier(u"P3", 1), P4 = Palier(u"P4", 2), Math = Pilier(u"MATH", 1);
  TCardinalDynArray Eleves;
  const Cardinal K = Classe(u"3C", 2, &Eleves);
  PalierPilier(P3, Math, 1);
  const Cardinal Garde = PalierPilier(P4, Math, 1);
  const Cardinal E = Element(Math, P3, 1), C = Competence(E, 1), S = SousItem(C, 1);
  Cardinal RC = 0;
  GetServiceRelationClassePilierDeCompetence(Liste())->Creer(K, Math, P3, RC);
  const Cardinal L = Table<TXiRelationElevePilierDeCompetence>().GetNumeroRelation(Eleves[0], Math, P3, 0);
  ResultatCompetence(Eleves[0], C, L, FAcquis);
  ResultatSousItem(Eleves[0], S, L, FAcquis);
  ResultatElement(Eleves[0], E, L, FAcquis);
  // The second student's exam record of a stage: the one his pillar result made, else a new one.
  const auto Brevet = [&](Cardinal APalier) {
    for (const Cardinal N : Table<TXiInfosBrevetEleve>().ListeNumeros())
      if (const TypeInfosBrevetEleve I = Lire<TXiInfosBrevetEleve>(N); I.NumeroEleve == Eleves[1] && I.NumeroPalier == APalier)
        return N;
    return Article<TXiInfosBrevetEleve>([&](TypeInfosBrevetEleve& I) {
      I.NumeroEleve = Eleves[1];
      I.NumeroPalier = APalier;
    });
  };
  const Cardinal B3 = Brevet(P3), B4 = Brevet(P4);
  Paliers()->Supprimer(P3);
  EXPECT_FALSE(Table<TXiPalier>().ArticleExiste(P3));
  EXPECT_EQ(Table<TXiRelationPalierPilierDeCompetence>().ListeNumeros(), TCardinalDynArray{Garde});
  for (const Integer N : {Table<TXiElementPilierDeCompetence>().NombreArticles(), Table<TXiCompetence>().NombreArticles(),
                          Table<TXiSousItem>().NombreArticles(), Table<TXiRelationClassePilierDeCompetence>().NombreArticles(),
                          Table<TXiRelationElevePilierDeCompetence>().NombreArticles(),
                          Table<TXiRelationEleveCompetence>().NombreArticles(),
                          Table<TXiRelationEleveSousItem>().NombreArticles(),
                          Table<TXiRelationEleveElementPilier>().NombreArticles()})
    EXPECT_EQ(N, 0);
  EXPECT_FALSE(Table<TXiInfosBrevetEleve>().ArticleExiste(B3));
  EXPECT_TRUE(Table<TXiInfosBrevetEleve>().ArticleExiste(B4));

  const Cardinal M = Article<TXiMetaMatiere>([&](TypeMetaMatiere& R) {
    R.Libelle = u"Mathématiques";
    R.NumeroPilierDeCompetence = Math;
  });
  Piliers()->Supprimer(Math);
  EXPECT_EQ(Lire<TXiMetaMatiere>(M).NumeroPilierDeCompetence, 0u);
  EXPECT_EQ(Table<TXiRelationPalierPilierDeCompetence>().NombreArticles(), 0);
}

// Without an "INFCOM" pillar: "Article inexistant"; with one and no reload installed: refused,
// nothing changed; with one installed: it is asked for that pillar's code.
TEST_F(ServicesPaliersPiliers, RechargementDuPilierINFCOM) {
  const TRef<IServiceRelationPalierPilierDeCompetence> S = GetServiceRelationPalierPilierDeCompetence(Liste());
  EXPECT_THROW(S->RechargerSousItemsDepuisXML(), EExceptionArticleInexistant);
  Pilier(u"infcom", 1);
  const TRechargementPilierDepuisXML Avant = DefinirRechargementPilierDepuisXML({});
  try {
    S->RechargerSousItemsDepuisXML();
    ADD_FAILURE() << "sans rechargement installé";
  } catch (const Exception& E) {
    EXPECT_NE(E.Message().find(u"pas disponible"), String::npos);
  }
  String Demande;
  DefinirRechargementPilierDepuisXML([&](TBaseXi* ABase, const String& ACode) {
    EXPECT_EQ(ABase, FBase.get());
    Demande = ACode;
  });
  S->RechargerSousItemsDepuisXML();
  DefinirRechargementPilierDepuisXML(Avant);
  EXPECT_EQ(Demande, u"infcom");
}

}  // namespace
}  // namespace test
}  // namespace qv
