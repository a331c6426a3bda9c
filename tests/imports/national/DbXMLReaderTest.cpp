// The XML-to-staging reader over small files: nesting of tables and articles, attributes and
// child fields, unknown names, blank and repeated fields, a table and article in one element,
// a table that is not open, and a parse failure midway.
#include "imports/national/DbXMLReader.h"

#include "tests/imports/national/ModeleEssaiDbXML.h"

namespace qv {
namespace essai_dbxml {
namespace {

class DbXMLReader : public EssaiDbXML {};

TEST_F(DbXMLReader, ArticlesAttributsEtChampsFils) {
  TBaseEssai Base;
  // A namespace prefix is ignored, text chunks around a comment join, a child's text is not
  // its parent's.
  const auto Erreur = Lire(Base, R"(<?xml version="1.0" encoding="ISO-8859-15"?>
<e:BEE_ELEVES xmlns:e="urn:essai"><DONNEES>
  <e:ELEVES>
    <ELEVE CODE="A1"><NOM>Dupont<!-- c -->-Martin</NOM><DATE_NAISS>5/3/2010</DATE_NAISS></ELEVE>
    <ELEVE><CODE> B2 </CODE><NOM>L)" "\xbc"
                                 R"(uvre</NOM></ELEVE>
  </e:ELEVES>
</DONNEES></e:BEE_ELEVES>)");
  ASSERT_EQ(Erreur, nullptr);
  TTableDbXML* Eleves = Table(Base, ClasseArticleDe<TArticleEssaiEleve>());
  ASSERT_EQ(Eleves->NombreArticles(), 2);
  EXPECT_EQ(Chaine(Eleves, 1, TArticleEssaiEleve::KCode), u"A1");
  EXPECT_EQ(Chaine(Eleves, 1, TArticleEssaiEleve::KNom), u"Dupont-Martin");
  EXPECT_EQ(static_cast<TChampTDateTime*>(Eleves->GetChamp(TArticleEssaiEleve::KNaissance))->GetValeur(0),
            EncodeDate(2010, 3, 5));
  EXPECT_EQ(Chaine(Eleves, 2, TArticleEssaiEleve::KCode), u"B2");
  // ISO-8859-15: 0xBC is "Œ".
  EXPECT_EQ(Chaine(Eleves, 2, TArticleEssaiEleve::KNom), u"L\u0152uvre");
  // Each article received the document element name before it was added.
  EXPECT_EQ(TArticleEssaiEleve::GNoeudsRacines, (std::vector<String>{u"BEE_ELEVES", u"BEE_ELEVES"}));
  EXPECT_TRUE(Avertissements(Base).empty()) << (Avertissements(Base).empty() ? "" : StringVersUtf8(Avertissements(Base)[0]));
  EXPECT_TRUE(Contient(Base.LignesRapport(), u"Lecture des données ELEVES."));
  // The gauge: every element end and article attribute counted, then set to the end.
  EXPECT_EQ(Base.Fiche().GetPosition(), Base.Fiche().GetMaximum());
  // 9 elements and 1 attribute (a namespace declaration is none).
  EXPECT_EQ(Base.Fiche().GetMaximum(), 10);
}

// The rows of the edge cases over one student: the text, then the student's name and the
// warnings expected.
struct TCasLecture {
  const char* FNom;
  const char* FXml;
  Integer FNombreEleves;
  const char16_t* FNom1;
  std::vector<String> FAvertissements;
};

TEST_F(DbXMLReader, CasLimites) {
  const TCasLecture Cas[] = {
      {"table vide", "<BEE_ELEVES><ELEVES/><ELEVES></ELEVES></BEE_ELEVES>", 0, nullptr, {}},
      {"champ blanc", "<BEE_ELEVES><ELEVES><ELEVE NOM=\"X\"><NOM>  \n </NOM></ELEVE></ELEVES></BEE_ELEVES>", 1, u"", {}},
      {"balise deux fois", "<BEE_ELEVES><ELEVES><ELEVE><NOM>A</NOM><NOM>B</NOM></ELEVE></ELEVES></BEE_ELEVES>", 1, u"B", {}},
      {"attribut puis fils", "<BEE_ELEVES><ELEVES><ELEVE NOM=\"A\"><NOM>B</NOM></ELEVE></ELEVES></BEE_ELEVES>", 1, u"B", {}},
      // A first-level table name inside an article is unknown there; its content is read by
      // the students' reader.
      {"table de premier niveau dans un article",
       "<BEE_ELEVES><ELEVES><ELEVE><ELEVES><NOM>Dedans</NOM></ELEVES></ELEVE></ELEVES></BEE_ELEVES>",
       1,
       u"Dedans",
       {u"WARNING : Table TArticleEssaiEleve = Noeud ELEVES non connu"}},
      {"noeud inconnu au premier niveau", "<BEE_ELEVES><AUTRE><NOM>x</NOM></AUTRE><AUTRE/></BEE_ELEVES>", 0, nullptr,
       {u"WARNING : Noeud AUTRE non connu", u"WARNING : Noeud NOM non connu", u"WARNING : Noeud AUTRE non connu"}},
      {"attribut non géré", "<BEE_ELEVES><ELEVES><ELEVE NOM=\"A\" AGE=\"12\"/></ELEVES></BEE_ELEVES>", 1, u"A",
       {u"WARNING : Table TArticleEssaiEleve = Noeud AGE non connu", u"WARNING : Attribut non géré AGE"}},
      // Names are matched exactly, case and all.
      {"casse", "<BEE_ELEVES><ELEVES><eleve/></ELEVES></BEE_ELEVES>", 0, nullptr,
       {u"WARNING : Table TArticleEssaiEleve = Noeud eleve non connu"}},
  };
  for (const TCasLecture& C : Cas) {
    SCOPED_TRACE(C.FNom);
    TBaseEssai Base;
    ASSERT_EQ(Lire(Base, C.FXml), nullptr);
    TTableDbXML* Eleves = Table(Base, ClasseArticleDe<TArticleEssaiEleve>());
    ASSERT_EQ(Eleves->NombreArticles(), C.FNombreEleves);
    if (C.FNom1) {
      EXPECT_EQ(Chaine(Eleves, 1, TArticleEssaiEleve::KNom), C.FNom1);
    }
    EXPECT_EQ(Avertissements(Base), C.FAvertissements);
  }
}

TEST_F(DbXMLReader, OptionsLieesALeurEleveAttributsAuDebutFilsALaFin) {
  TBaseEssai Base;
  ASSERT_EQ(Lire(Base, R"(<BEE_ELEVES><ELEVES>
    <ELEVE CODE="A1"><NOM>Durand</NOM><SCOLARITE><OPTIONS><OPTION><MATIERE>ANG</MATIERE></OPTION></OPTIONS></SCOLARITE></ELEVE>
    <ELEVE CODE="B2"><OPTIONS><OPTION><MATIERE>ESP</MATIERE></OPTION><OPTION><MATIERE>LAT</MATIERE></OPTION></OPTIONS><NOM>Petit</NOM></ELEVE>
    <ELEVE CODE="C3"><OPTIONS><MATIERE>ALL</MATIERE></OPTIONS></ELEVE>
  </ELEVES></BEE_ELEVES>)"),
            nullptr);
  EXPECT_TRUE(Avertissements(Base).empty());
  TTableDbXML* Eleves = Table(Base, ClasseArticleDe<TArticleEssaiEleve>());
  TTableDbXML* Options = Table(Base, ClasseArticleDe<TArticleEssaiOption>());
  // A field met in the options' table element with no option open is ignored.
  ASSERT_EQ(Options->NombreArticles(), 3);
  const String Matieres[] = {u"ANG", u"ESP", u"LAT"};
  const Integer ElevesAttendus[] = {1, 2, 2};
  // At its link an option knows its student's attributes, and the child fields read before it
  // (A1's name), not those read after (B2's).
  const String NomsAuLien[] = {u"Durand", u"", u""};
  for (Integer N = 1; N <= 3; ++N) {
    SCOPED_TRACE(N);
    EXPECT_EQ(Chaine(Options, N, 2), Matieres[N - 1]);
    const TypeReferenceArticle R = static_cast<TChampReference*>(Options->GetChamp(1))->GetValeur(N - 1);
    EXPECT_EQ(R, (TypeReferenceArticle{ElevesAttendus[N - 1] - 1, Eleves}));
    EXPECT_EQ(Chaine(Options, N, 3), N == 1 ? u"A1" : u"B2");
    EXPECT_EQ(Chaine(Options, N, 4), NomsAuLien[N - 1]);
  }
  EXPECT_EQ(Chaine(Eleves, 2, TArticleEssaiEleve::KNom), u"Petit");
}

TEST_F(DbXMLReader, TableEtArticleEnUnElement) {
  TBaseEssai Base;
  ASSERT_EQ(Lire(Base, R"(<BEE_ELEVES><PARAMETRES ANNEE="2026"><LIBELLE>Rentrée</LIBELLE></PARAMETRES>
    <PARAMETRES ANNEE="2027"/></BEE_ELEVES>)"),
            nullptr);
  TTableDbXML* Parametres = Table(Base, ClasseArticleDe<TArticleEssaiParametre>());
  ASSERT_EQ(Parametres->NombreArticles(), 2);
  EXPECT_EQ(Chaine(Parametres, 1, 1), u"2026");
  EXPECT_EQ(Chaine(Parametres, 1, 2), u"Rentrée");
  EXPECT_EQ(Chaine(Parametres, 2, 1), u"2027");
  // Each article ended at the end of its element, with its child field read.
  EXPECT_EQ(TArticleEssaiParametre::GLibellesTermines, (std::vector<String>{u"Rentrée", u""}));
  EXPECT_FALSE(Contient(Base.LignesRapport(), u"Lecture des données PARAMETRES."));
}

TEST_F(DbXMLReader, TableNonOuverte) {
  TBaseEssai Base;
  ASSERT_EQ(Lire(Base, "<BEE_ELEVES><ABSENTS><CODE>x</CODE></ABSENTS><ELEVES><ELEVE CODE=\"A\"/></ELEVES></BEE_ELEVES>"),
            nullptr);
  // Written as an error line, then again as the error status 68.
  const String Ligne = u"ERREUR : La Table ABSENTS n'est pas ouverte";
  EXPECT_EQ(std::count(Base.LignesRapport().begin(), Base.LignesRapport().end(), Ligne), 2);
  // Its content is read by the first-level reader, where its names are unknown; the next table
  // is read.
  EXPECT_TRUE(Contient(Base.LignesRapport(), u"WARNING : Noeud CODE non connu"));
  EXPECT_EQ(Table(Base, ClasseArticleDe<TArticleEssaiEleve>())->NombreArticles(), 1);
}

TEST_F(DbXMLReader, EchecAuMilieuGardeLesArticlesLus) {
  TBaseEssai Base;
  const auto Erreur = Lire(Base, "<BEE_ELEVES><ELEVES>\n<ELEVE CODE=\"A\"/>\n<ELEVE CODE=\"B\"><NOM>x</PRENOM>\n</ELEVES></BEE_ELEVES>",
                           "casse.xml");
  ASSERT_NE(Erreur, nullptr);
  EXPECT_EQ(Erreur->GetMessage(), u"casse.xml est corrompu.");
  EXPECT_TRUE(Erreur->AvecErreur());
  ASSERT_EQ(Erreur->NbResultats(), 1);
  EXPECT_NE(Erreur->GetResultats()[0]->GetMessage().find(u"casse.xml"), String::npos);
  EXPECT_EQ(Table(Base, ClasseArticleDe<TArticleEssaiEleve>())->NombreArticles(), 2);
  // The parser's message, with the file and the line, is in the report.
  bool AvecLigne = false;
  for (const String& L : Base.LignesRapport())
    if (L.rfind(u"ERREUR : ", 0) == 0 && L.find(u"casse.xml") != String::npos && L.find(u"3") != String::npos) AvecLigne = true;
  EXPECT_TRUE(AvecLigne);
  // The gauge stays where the failure left it.
  EXPECT_LT(Base.Fiche().GetPosition(), Base.Fiche().GetMaximum());
}

TEST_F(DbXMLReader, StatutsDesRefusEtDeLInterruption) {
  const std::string Xml = "<BEE_ELEVES><ELEVES><ELEVE CODE=\"A\"/><ELEVE CODE=\"B\"/></ELEVES></BEE_ELEVES>";
  {
    TBaseEssai Base;
    Base.Fiche().FInterrompre = [](TFichePatienceSansAffichage& F) { return F.GetPosition() >= 2; };
    const auto Erreur = Lire(Base, Xml);
    ASSERT_NE(Erreur, nullptr);
    EXPECT_TRUE(Erreur->EstAnnulation());
    EXPECT_FALSE(Erreur->AvecErreur());
    EXPECT_TRUE((Erreur->Statut() & SE_Annulation) != 0);
    // Stopped at the end of the first student: the second never started.
    EXPECT_EQ(Table(Base, ClasseArticleDe<TArticleEssaiEleve>())->NombreArticles(), 1);
  }
  {
    // Without the reader's vendor: its message, nothing read.
    TEnregistrementVendeursMsXml::Instance();
    DesenregistrerVendeurSAX(CVendeurSaxGenerique);
    TBaseEssai Base;
    const auto Erreur = Lire(Base, Xml);
    RecenserVendeurSAX(std::make_unique<TVendeurMSXMLGenerique>());
    ASSERT_NE(Erreur, nullptr);
    EXPECT_EQ(Erreur->GetMessage(), u"MSXML n'est pas installé");
    EXPECT_TRUE(Erreur->AvecErreur());
    EXPECT_EQ(Table(Base, ClasseArticleDe<TArticleEssaiEleve>())->NombreArticles(), 0);
  }
  {
    TBaseEssai Base;
    Base.FBornes.FTailleMaxFichier = 10;
    const auto Erreur = Lire(Base, Xml);
    ASSERT_NE(Erreur, nullptr);
    EXPECT_TRUE(Erreur->AvecErreur());
    EXPECT_FALSE(Erreur->EstAnnulation());
    EXPECT_EQ(Table(Base, ClasseArticleDe<TArticleEssaiEleve>())->NombreArticles(), 0);
  }
}

TEST_F(DbXMLReader, DeclarationsEtNoeudRacine) {
  TBaseEssai Base;
  Base.OuvrirTables();
  TDbXMLReader Racine(&Base, nullptr, nullptr, nullptr);
  EXPECT_EQ(Racine.NoeudRacine(), u"");
  TFichierEssaiEleves().InitialisationAssociationCleBase1erNiveau(Racine);
  EXPECT_EQ(Racine.NoeudRacine(), u"BEE_ELEVES");
  TDbXMLReader Fils(&Base, &Racine, ClasseArticleDbXMLDe<TArticleEssaiEleve>(), Table(Base, ClasseArticleDe<TArticleEssaiEleve>()));
  EXPECT_EQ(Fils.NoeudRacine(), u"BEE_ELEVES");
  EXPECT_EQ(Fils.ProfondeurLecteur(), 1);
  EXPECT_EQ(Fils.IndiceChamp(u"NOM"), TArticleEssaiEleve::KNom);
  EXPECT_EQ(Fils.IndiceChamp(u""), -1);  // the empty entries bind nothing
  EXPECT_THROW(Fils.DeclarerChamp(4, u"TROP"), ERangeError);
  Racine.ViderAssociations();
  EXPECT_TRUE(Racine.Associations().empty());
  Racine.MettreAJourNoeudRacine();
  EXPECT_EQ(Racine.NoeudRacine(), u"");

  TNoeudXML Noeud(u"ELEVE", u"");
  EXPECT_EQ(Noeud.NombreAttributs(), 0);
  EXPECT_EQ(Noeud.Attribut(0), nullptr);
  Noeud.AjouterAttribut(u"CODE", u"A");
  EXPECT_EQ(Noeud.Attribut(0)->FText, u"A");
  EXPECT_EQ(Noeud.Attribut(1), nullptr);
}

}  // namespace
}  // namespace essai_dbxml
}  // namespace qv
