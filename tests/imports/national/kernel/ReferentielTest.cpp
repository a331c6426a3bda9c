// The referential of article classes: nodes, entries per base, walks, creation of a base's
// tables, its checks and its XML form.
#include <gtest/gtest.h>

#include "imports/national/kernel/TableIndexee.h"

namespace qv {
namespace essais_referentiel {

// Builds small families of article classes and checks how the referential orders them, follows
// which bases hold tables of them, finds the articles that point at a given one and writes itself
// as XML. A node stands for a class and is reached by class through Noeud, without naming a base,
// so the tests meet the same tree. What changes per base is the entry a node keeps for it:
// creating a table adds entries up to the root, and freeing the last table below a node removes
// them. A test that alters nodes by hand must therefore restore them before it ends.
#define QV_PROPRIETES_TRefCible(P) P(0, Integer, Code, true, true, RSR_ValeurParDefaut)
class TRefCible : public TArticle {
  QV_ARTICLE(TRefCible, TArticle)
};
QV_DEFINIR_CLASSE(TRefCible, TArticle)

#define QV_PROPRIETES_TRefSource(P) P(0, TRefCible*, Cible, true, true, RSR_ValeurParDefaut)
class TRefSource : public TArticle {
  QV_ARTICLE(TRefSource, TArticle)
};
QV_DEFINIR_CLASSE(TRefSource, TArticle)

// B of TArticle with the field F; C and D of B.
#define QV_PROPRIETES_TRefB(P) P(0, Integer, F, true, true, RSR_ValeurParDefaut)
class TRefB : public TArticle {
  QV_ARTICLE(TRefB, TArticle)
};
QV_DEFINIR_CLASSE(TRefB, TArticle)
#define QV_PROPRIETES_TRefC(P)
class TRefC : public TRefB {
  QV_ARTICLE(TRefC, TRefB)
};
QV_DEFINIR_CLASSE(TRefC, TRefB)
#define QV_PROPRIETES_TRefD(P)
class TRefD : public TRefB {
  QV_ARTICLE(TRefD, TRefB)
};
QV_DEFINIR_CLASSE(TRefD, TRefB)

TNoeudReferentiel* Noeud(TypeClasseArticle C) { return TReferentiel::TrouverNoeud(C); }

// A base of a class of its own, whose tables later bases of the class get too.
class TBaseEssai : public TBase {
 public:
  TBaseEssai() : TBase(u"essai", false) {}
};

// Only TRefSource is declared, yet TRefCible gets a node as well, because the field Cible refers
// to it. The referenced class takes the lower rank, so an order based on ranks meets targets
// before the articles that point at them.
TEST(Referentiel, ClasseReferenceeDeclareeDAbord) {
  ASSERT_TRUE(TReferentiel::DeclarerClasseArticle(ClasseArticleDe<TRefSource>()));
  TNoeudReferentiel* Source = Noeud(ClasseArticleDe<TRefSource>());
  ASSERT_TRUE(Source);
  // A second declaration must keep the existing node: pointers taken earlier, such as Source, stay
  // valid.
  TReferentiel::DeclarerClasseArticle(ClasseArticleDe<TRefSource>());
  EXPECT_EQ(Noeud(ClasseArticleDe<TRefSource>()), Source);
  TNoeudReferentiel* Cible = Noeud(ClasseArticleDe<TRefCible>());
  ASSERT_TRUE(Cible);
  EXPECT_EQ(Cible->FParent, Source->FParent);
  EXPECT_LT(Cible->FRang, Source->FRang);
  EXPECT_EQ(Source->FNiveau, 1);
  EXPECT_EQ(TReferentiel::ComparerOrdre(Cible, Source), 1);
  EXPECT_EQ(TReferentiel::ComparerOrdre(Source, Cible), -1);
  // Zero here means that neither class has to come before the other, not that the nodes are equal.
  EXPECT_EQ(TReferentiel::ComparerOrdre(Source, Source->FParent), 0);
  ASSERT_EQ(TReferentiel::ConstruireListeChampsAjoutes(ClasseArticleDe<TRefSource>()).size(), 1u);
  EXPECT_EQ(TReferentiel::ConstruireListeChampsAjoutes(ClasseArticleDe<TRefSource>())[0].NomType, u"TREFCIBLE");
}

TEST(Referentiel, EntreesDesAncetresGardeesPuisEnlevees) {
  TBase Base(u"essai", false);
  TTable* C = Base.CreerTable(ClasseArticleDe<TRefC>());
  TTable* D = Base.CreerTable(ClasseArticleDe<TRefD>());
  TNoeudReferentiel* B = Noeud(ClasseArticleDe<TRefB>());
  TNoeudReferentiel* Racine = B->FParent;
  ASSERT_TRUE(B->Entree(&Base));
  // An ancestor's entry has a null Table when it exists only because of tables further down. Code
  // that reads an entry must allow for that.
  EXPECT_EQ(B->Entree(&Base)->Table, nullptr);
  ASSERT_TRUE(Racine->Entree(&Base));
  EXPECT_EQ(Base.GetTable(ClasseArticleDe<TRefB>()), nullptr);  // two descendants
  EXPECT_EQ(Base.GetTable(ClasseArticleDe<TRefC>()), C);
  // Searching by an ancestor class returns the tables of its descendants, here in the order C, D.
  EXPECT_EQ(Base.ChercherTables(ClasseArticleDe<TRefB>()), (std::vector<TCustomTable*>{C, D}));
  EXPECT_EQ(TReferentiel::NombreTables(&Base), 2);
  EXPECT_EQ(Base.AssurerTable(ClasseArticleDe<TRefC>()), C);

  delete C;
  EXPECT_TRUE(B->Entree(&Base));
  EXPECT_TRUE(Racine->Entree(&Base));
  // With C gone, a single table is left under TRefB, so the lookup by the ancestor class is no
  // longer ambiguous and gives D.
  EXPECT_EQ(Base.GetTable(ClasseArticleDe<TRefB>()), D);
  // Deleting the last descendant table empties the whole branch for this base: the entries of B
  // and of the root go too.
  delete D;
  EXPECT_FALSE(B->Entree(&Base));
  EXPECT_FALSE(Racine->Entree(&Base));
  EXPECT_EQ(TReferentiel::NombreTables(&Base), 0);
}

TEST(Referentiel, CreerTablesSelonLaClasseDeBase) {
  {
    TBaseEssai Premiere;
    Premiere.CreerTable(ClasseArticleDe<TRefC>());
  }
  TBaseEssai Seconde;
  // The first base is already destroyed, so its TRefC table is remembered through the class
  // TBaseEssai. The false result is the normal outcome here, as the table is present afterwards.
  EXPECT_FALSE(TReferentiel::CreerTables(&Seconde));
  EXPECT_TRUE(Seconde.GetTable(ClasseArticleDe<TRefC>()));
  EXPECT_EQ(TReferentiel::NombreTables(&Seconde), 1);
  TBase Simple(u"simple", false);
  // A plain TBase receives no tables, although other tests create some in bases of that class.
  TReferentiel::CreerTables(&Simple);
  EXPECT_EQ(TReferentiel::NombreTables(&Simple), 0);
}

TEST(Referentiel, ExempleXML) {
  TBase Base(u"essai", false);
  Base.CreerTable(ClasseArticleDe<TRefC>());
  TDocumentXml Document(u"export");
  TNoeudXml Racine = Document.Racine();
  TReferentiel::SaveToXMLNode(Racine, {gceReferentiel}, &Base);
  const TNoeudXml Referentiel = Racine.SelectionnerElement(u"referentiel");
  ASSERT_FALSE(Referentiel.EstNul());
  // Only the path from the root to a class with a table in this base is written, so TRefD does not
  // appear. F is listed under TRefB, the class that adds it, and is not repeated under TRefC.
  EXPECT_EQ(Referentiel.VersOctets(),
            "<referentiel><noeud classe=\"TArticle\"><noeud classe=\"TRefB\"><champ nom=\"F\" type=\"INTEGER\"/>"
            "<noeud classe=\"TRefC\"/></noeud></noeud></referentiel>");
}

// Each check from a tree broken by hand, then mended.
TEST(Referentiel, VerificationsDArbresCasses) {
  TBase Base(u"essai", false);
  TTable* C = Base.CreerTable(ClasseArticleDe<TRefC>());
  TTable* Source = Base.CreerTable(ClasseArticleDe<TRefSource>());
  TBase Autre(u"autre", false);
  EXPECT_FALSE(TReferentiel::Verifier());

  TNoeudReferentiel* NB = Noeud(ClasseArticleDe<TRefB>());
  TNoeudReferentiel* NC = Noeud(ClasseArticleDe<TRefC>());
  TNoeudReferentiel* NSource = Noeud(ClasseArticleDe<TRefSource>());
  TNoeudReferentiel* NCible = Noeud(ClasseArticleDe<TRefCible>());
  // Reparer must undo exactly what Casser did, since the next case starts from the same nodes.
  struct Cas {
    const char* Nom;
    std::function<void()> Casser, Reparer;
    const char16_t* Message;
  };
  const std::vector<Cas> Tous = {
      {"parent", [&] { NC->FParent = NB->FParent; }, [&] { NC->FParent = NB; },
       u"La classe du noeud parent (TArticle) n'est pas un ancêtre de la classe du noeud (TRefB)"},
      {"pere", [&] { NC->FBasesEtTables.push_back({&Autre, nullptr}); }, [&] { NC->FBasesEtTables.pop_back(); },
       u"Le père du noeud devrait avoir la même base : TRefC"},
      {"fils", [&] { NB->Entree(&Base)->Table = C; }, [&] { NB->Entree(&Base)->Table = nullptr; },
       u"Un fils du noeud ne doit pas avoir la même base : TRefB"},
      {"nil", [&] { NC->FBasesEtTables.insert(NC->FBasesEtTables.begin(), TypeBaseEtTable{}); },
       [&] { NC->FBasesEtTables.erase(NC->FBasesEtTables.begin()); }, u"Table et Base à NIL pour le noeud : TRefC"},
      {"ordre", [&] { std::swap(NSource->FRang, NCible->FRang); }, [&] { std::swap(NSource->FRang, NCible->FRang); },
       u"Erreur d'ordonnancement des tables dans le référentiel : TRefSource --> TRefCible"},
  };
  for (const Cas& K : Tous) {
    K.Casser();
    TRef<IErreur> Erreur = TReferentiel::Verifier();
    // The repair comes before the assertions because a failed ASSERT leaves the test at once and
    // would leave the shared tree broken for later tests.
    K.Reparer();
    ASSERT_TRUE(Erreur) << K.Nom;
    EXPECT_EQ(Erreur->GetMessage(), u"TVerifierReferentiel.Verifier") << K.Nom;
    // Each breakage gives exactly one result under the general error, so a single fault is not
    // reported again by the other checks.
    ASSERT_EQ(Erreur->NbResultats(), 1) << K.Nom;
    EXPECT_EQ(Erreur->GetResultats()[0]->GetMessage(), String(K.Message)) << K.Nom;
  }
  EXPECT_FALSE(TReferentiel::Verifier());
  (void)Source;
}

TEST(Referentiel, ReferencantsDUnArticle) {
  TBase Base(u"essai", false), Autre(u"autre", false);
  TTable* Cibles = Base.CreerTable(ClasseArticleDe<TRefCible>());
  TTable* Sources = Base.CreerTable(ClasseArticleDe<TRefSource>());
  TTable* Ailleurs = Autre.CreerTable(ClasseArticleDe<TRefSource>());
  const Integer Cible = Cibles->AllouerArticle();
  // Sources is listed twice to get two referencing articles, at indices 0 and 1. The third lies in
  // another base, so the search without a base finds 3 and the one limited to Base finds 2.
  for (TTable* T : {Sources, Sources, Ailleurs}) {
    const Integer I = T->AllouerArticle();
    static_cast<TChampReference*>(T->GetChamp(0))->SetValeur(I, {Cible, Cibles});
  }
  EXPECT_EQ(TReferentiel::ChercherReferencants({Cible, Cibles}, nullptr).size(), 3u);
  EXPECT_EQ(TReferentiel::ChercherReferencants({Cible, Cibles}, nullptr, &Base),
            (TListeArticles{{0, Sources}, {1, Sources}}));
  EXPECT_TRUE(TReferentiel::ChercherReferencants(ReferenceArticleNulle, nullptr).empty());
  // The function filters the candidates: answering false for a field and article leaves that
  // article out.
  EXPECT_TRUE(TReferentiel::ChercherReferencants({Cible, Cibles}, [](TChampReference*, Integer) { return false; }).empty());
}

}  // namespace essais_referentiel
}  // namespace qv

namespace qv {
namespace essais_referentiel {

TEST(Referentiel, TableLibereeReferencesAnnulees) {
  TBase Base(u"essai", false);
  TTable* Cibles = Base.CreerTable(ClasseArticleDe<TRefCible>());
  TTable* Sources = Base.CreerTable(ClasseArticleDe<TRefSource>());
  const Integer Cible = Cibles->AllouerArticle();
  const Integer Source = Sources->AllouerArticle();
  auto* Champ = static_cast<TChampReference*>(Sources->GetChamp(0));
  Champ->SetValeur(Source, {Cible, Cibles});
  // Freeing the target table must clear the references to it, or Champ would keep a pointer to a
  // destroyed table. Champ itself belongs to Sources and remains usable.
  delete Cibles;
  EXPECT_EQ(Champ->GetValeur(Source), ReferenceArticleNulle);
}

}  // namespace essais_referentiel
}  // namespace qv
