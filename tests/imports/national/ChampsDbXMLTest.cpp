// Element classes declared from one list of field rows: the published fields, the tags, each
// conversion, references by key with their statuses, the key and the indexes.
#include "imports/national/ChampsDbXML.h"

#include "core/base/DateHeure.h"
#include "tests/imports/national/ModeleEssaiDbXML.h"

namespace qv {
namespace essai_champs {
namespace {

// Each row gives the field number, C++ type, name, conversion, XML tag, key flags and index name.
// A row with 0 and an empty index name, such as Libelle, is a plain field outside the key and the
// named indexes.
#define QV_CHAMPS_DBXML_TArticleEssaiPays(C)                                        \
  C(1, String, CodePays, cdxTexte, u"CODE_PAYS", KDbXMLCle, u"EssaiPaysParCode") \
  C(2, String, Libelle, cdxTexte, u"LIBELLE", 0, u"")
// Target of the commune's three reference fields. CodePays is its key, so it is the text that a
// commune's PAYS, VOISIN or JUMELLE element must hold to find a country.
class TArticleEssaiPays : public TArticleDbXML {
  QV_ARTICLE_DBXML(TArticleEssaiPays, TArticleDbXML)
  static void DeclarerNoeuds(TDbXMLReader& AReader) { AReader.AjouterAssociation(u"PAYS", TN_NoeudArticle, nullptr); }
};
QV_DEFINIR_CLASSE(TArticleEssaiPays, TArticleDbXML)

#define QV_CHAMPS_DBXML_TArticleEssaiCommune(C)                                               \
  C(1, String, Code, cdxTexte, u"CODE", KDbXMLCle, u"EssaiCommuneParCode")                    \
  C(2, TArticleEssaiPays*, Pays, cdxReference, u"PAYS", KDbXMLPartieCle, u"EssaiCommuneParPays") \
  C(3, TArticleEssaiPays*, PaysVoisin, cdxReference, u"VOISIN", 0, u"")                        \
  C(4, TDateTime, Creation, cdxDate, u"CREATION", 0, u"")                                     \
  C(5, TDateTime, Recensement, cdxDateXML, u"RECENSEMENT", 0, u"")                             \
  C(6, Double, Surface, cdxReel, u"SURFACE", 0, u"")                                          \
  C(7, Cardinal, Population, cdxEntier, u"POPULATION", 0, u"")                                \
  C(8, Boolean, Littorale, cdxBooleen, u"LITTORALE", 0, u"")                                  \
  C(9, TArticleEssaiPays*, Jumelle, cdxReference, u"JUMELLE", KDbXMLCreee, u"")                \
  C(10, String, Lien, cdxTexte, u"", 0, u"")
class TArticleEssaiCommune : public TArticleDbXML {
  QV_ARTICLE_DBXML(TArticleEssaiCommune, TArticleDbXML)
  static void DeclarerNoeuds(TDbXMLReader& AReader) { AReader.AjouterAssociation(u"COMMUNE", TN_NoeudArticle, nullptr); }
};
QV_DEFINIR_CLASSE(TArticleEssaiCommune, TArticleDbXML)

class TFichierEssaiGeo : public TFichierXML {
 public:
  TFichierEssaiGeo() { FNoeudRacine = u"GEO"; }
  // The root is tied to no class, while each table element is tied to the article class its rows
  // become. The article tags themselves are declared by DeclarerNoeuds of those classes.
  void InitialisationAssociationCleBase1erNiveau(TDbXMLReader& AReader) override {
    AReader.AjouterAssociation(u"GEO", TN_NoeudRacine, nullptr);
    AReader.AjouterAssociation(u"PAYSS", TN_NoeudTable, ClasseArticleDbXMLDe<TArticleEssaiPays>());
    AReader.AjouterAssociation(u"COMMUNES", TN_NoeudTable, ClasseArticleDbXMLDe<TArticleEssaiCommune>());
  }
};

class TBaseEssaiGeo : public TBaseDbXML {
 public:
  TBaseEssaiGeo() : TBaseDbXML(u"TBaseEssaiGeo") {}
  void DeclarerFichiers(std::vector<TypeClasseFichierXML>& AListe) override {
    AjouterClasseFichier(AListe, &CreerFichierXML<TFichierEssaiGeo>);
  }
  void DeclarerTables(TListeDefinitionsTables& AListe) override {
    AjouterDefinitionTable(AListe, ClasseTableDbXMLDe<TTableDbXML>(), ClasseArticleDbXMLDe<TArticleEssaiPays>());
    AjouterDefinitionTable(AListe, ClasseTableDbXMLDe<TTableDbXML>(), ClasseArticleDbXMLDe<TArticleEssaiCommune>());
  }
  Boolean AvecTransfert() override { return false; }
};

class ChampsDbXML : public essai_dbxml::EssaiDbXML {};

TEST_F(ChampsDbXML, ChampsPubliesEtBalisesDepuisLesLignes) {
  const TListeChampsPublies Champs = ConstruireListeChampsPublies(ClasseArticleDe<TArticleEssaiCommune>());
  // Ten rows plus the article number published at position 0, so that a row's number is also its
  // position: row 2, Pays, is Champs[2].
  ASSERT_EQ(Champs.size(), 11u);
  EXPECT_EQ(Champs[0].Nom, u"NumeroArticleTableXi");
  EXPECT_EQ(Champs[2].Nom, u"Pays");
  EXPECT_EQ(Champs[2].ClasseCible, ClasseArticleDe<TArticleEssaiPays>());
  EXPECT_EQ(Champs[6].NomType, u"DOUBLE");
  TBaseEssaiGeo Base;
  Base.OuvrirTables();
  // With no parent, class or table this is the first-level reader. Fils below it takes its tags
  // from the commune class.
  TDbXMLReader Lecteur(&Base, nullptr, nullptr, nullptr);
  TDbXMLReader Fils(&Base, &Lecteur, ClasseArticleDbXMLDe<TArticleEssaiCommune>(),
                    Base.TableDeClasse(ClasseArticleDe<TArticleEssaiCommune>()));
  ASSERT_EQ(Fils.NomsChamps().size(), 11u);
  EXPECT_EQ(Fils.NomsChamps()[0], u"");
  EXPECT_EQ(Fils.NomsChamps()[2], u"PAYS");
  EXPECT_EQ(Fils.NomsChamps()[10], u"");  // a field set by a link has no tag
  // The common index first, then one per named index, shared by name.
  TTable* Communes = Base.TableDeClasse(ClasseArticleDe<TArticleEssaiCommune>());
  // An index keeps the number its name has been given, so the two commune indexes stand at 2 and
  // 3, and the count of 4 takes in the positions before them.
  ASSERT_EQ(Communes->NombreIndexDeclares(), 4);
  EXPECT_EQ(Communes->GetIndex(2)->Nom(), u"EssaiCommuneParCode");
  EXPECT_EQ(Communes->GetIndex(3)->Nom(), u"EssaiCommuneParPays");
  EXPECT_EQ(Communes->GetIndex(3)->Cle().size(), 1u);
  // The index key holds the field number, here 2 for the Pays row, and not a position within the
  // index.
  EXPECT_EQ(Communes->GetIndex(3)->Cle()[0].Champ, 2);
  EXPECT_EQ(Communes->GetIndex(3)->Regle(), ruiSansRegle);
  EXPECT_EQ(TArticleDbXML::NumeroIndexPartage(u"EssaiCommuneParPays", KIndiceArticleNul), 3);
}

TEST_F(ChampsDbXML, ConversionsParGenreEtReferencesParCle) {
  TBaseEssaiGeo Base;
  Base.FAvecTraces = true;
  // The path is given under the root name GEO. PAYSS comes before COMMUNES so that codes 100 and
  // 134 are already rows when the communes refer to them. The first commune holds good values, the
  // second mostly unusable ones.
  Base.FCheminsDonnes = {{u"GEO", Fichier("geo.xml", R"(<GEO>
  <PAYSS><PAYS CODE_PAYS="100" LIBELLE="France"/><PAYS CODE_PAYS="134" LIBELLE="Espagne"/></PAYSS>
  <COMMUNES>
    <COMMUNE CODE="29019"><PAYS>100</PAYS><VOISIN>134</VOISIN><CREATION>1/1/1790</CREATION><RECENSEMENT>2021-01-01</RECENSEMENT>
      <SURFACE>120.5</SURFACE><POPULATION>139163</POPULATION><LITTORALE>true</LITTORALE><JUMELLE>999</JUMELLE></COMMUNE>
    <COMMUNE CODE="75056"><PAYS>XXX</PAYS><VOISIN>YYY</VOISIN><CREATION>31/2/1790</CREATION><RECENSEMENT>01/07/2020</RECENSEMENT>
      <POPULATION>-3</POPULATION><LITTORALE>0</LITTORALE></COMMUNE>
  </COMMUNES></GEO>)")}};
  Boolean Annule = false;
  TRef<IErreurStatut> Erreur;
  Base.Executer(Annule, Erreur);
  TTableDbXML* Pays = Base.TableDeClasse(ClasseArticleDe<TArticleEssaiPays>());
  TTableDbXML* Communes = Base.TableDeClasse(ClasseArticleDe<TArticleEssaiCommune>());
  ASSERT_EQ(Communes->NombreArticles(), 2);
  // Article numbers start at 1. Brest and Paris outlive the TRef returned here, so they rely on
  // the table keeping its own object for each article.
  auto Objet = [&](Integer N) { return TRef<TArticle>(Communes->GetArticle(N, 0)); };
  auto& Brest = dynamic_cast<TArticleEssaiCommune&>(*Objet(1));
  auto& Paris = dynamic_cast<TArticleEssaiCommune&>(*Objet(2));
  // Only the KDbXMLCle row makes the primary key: the country, although flagged KDbXMLPartieCle,
  // adds nothing to "29019".
  EXPECT_EQ(Brest.GetClePrimaire(), u"29019");
  EXPECT_EQ(Brest.GetArticleReference(2)->GetNumero(), 1);
  EXPECT_EQ(Brest.GetArticleReference(3)->GetNumero(), 2);
  // cdxDate reads day/month/year and cdxDateXML year-month-day, so the two date fields take
  // different texts from the same element.
  EXPECT_EQ(Brest.GetDate(4), EncodeDate(1790, 1, 1));
  EXPECT_EQ(Brest.GetDate(5), EncodeDate(2021, 1, 1));
  EXPECT_EQ(Brest.GetReel(6), 120.5);
  EXPECT_EQ(Brest.GetCardinal(7), 139163u);
  EXPECT_TRUE(Brest.GetBooleen(8));
  // A reference created when its code is unknown.
  ASSERT_EQ(Pays->NombreArticles(), 3);
  // The file holds two countries. JUMELLE is flagged KDbXMLCreee, so its unknown code 999 is added
  // as a third one with that code as its key.
  EXPECT_EQ(Brest.GetArticleReference(9)->GetNumero(), 3);
  EXPECT_EQ(dynamic_cast<TArticleDbXML&>(*Brest.GetArticleReference(9)).GetClePrimaire(), u"999");
  // Unknown codes leave the references empty; a bad date is 0; a date with "/" in a
  // year-month-day field is read day/month/year.
  EXPECT_EQ(Paris.GetArticleReference(2), nullptr);
  EXPECT_EQ(Paris.GetArticleReference(3), nullptr);
  // 31/2/1790 has the right form but is no calendar day, so it is refused and not moved on to
  // March.
  EXPECT_EQ(Paris.GetDate(4), 0);
  // ConvertirEnDateXML alone gives 0 for a text with "/", so the day/month/year reading of
  // 01/07/2020 belongs to the field's conversion.
  EXPECT_EQ(Paris.GetDate(5), EncodeDate(2020, 7, 1));
  // This is the value of any unreadable integer, not -3 wrapped around, which would be 4294967293.
  EXPECT_EQ(Paris.GetCardinal(7), 4294967295u);
  EXPECT_FALSE(Paris.GetBooleen(8));
  // The statuses of the unknown codes: an error for the key part, a warning otherwise.
  EXPECT_TRUE(Contient(Base.LignesRapport(),
                       u"ERREUR : L'article de type TArticleEssaiPays et de clé primaire XXX n'existe pas !"));
  EXPECT_TRUE(Contient(Base.LignesRapport(),
                       u"WARNING : L'article de type TArticleEssaiPays et de clé primaire YYY n'existe pas !"));
  // An unknown code does not fail the run, even where it is reported as an error for a key part:
  // the last line still announces success.
  EXPECT_EQ(Base.LignesRapport().back(), u"Le traitement a réussi.");

  // A number without row; the key as the search sets it.
  TRef<IErreurStatut> Inconnu;
  // The rows end at 10, so 11 is the first number past them. The refusal comes back in Inconnu,
  // with the class name in its message.
  Brest.Convertir(11, u"x", Inconnu);
  ASSERT_NE(Inconnu, nullptr);
  EXPECT_EQ(Inconnu->GetMessage(), u"TArticleEssaiCommune.Convertir : Champ inconnu !");
  EXPECT_EQ(Inconnu->Statut(), 68);
  TRef<IErreurStatut> Aucune;
  // The key text alone finds the second commune. Creation is off, so a miss would give an error in
  // Aucune and leave the table as it is.
  TRef<TArticleDbXML> Trouvee = TConversionBaseDbXML::GetArticle(u"75056", ClasseArticleDe<TArticleEssaiCommune>(), true, &Base,
                                                                Aucune, false);
  EXPECT_EQ(Aucune, nullptr);
  EXPECT_EQ(Trouvee->GetNumero(), 2);
  Trouvee->LibererTransitoire();
}

}  // namespace
}  // namespace essai_champs
}  // namespace qv
