// The orientation catalogue, the students' wishes, the opinions and the grid models on a stored
// school base: the layout each base gets, the current records as their byte fixtures through a
// whole base file, the older records from their hand-built bytes, the deletion's record, the
// built-in opinions and models, and the catalogue of a small "Orientations.xml".
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "school/stored/assessment/NetTableDor_AvisChefDEtablissement.h"
#include "school/stored/assessment/NetTableDor_AvisOrientation.h"
#include "school/stored/assessment/NetTableDor_CommentaireOrientation.h"
#include "school/stored/assessment/NetTableDor_ModeleOrientation.h"
#include "school/stored/assessment/NetTableDor_Orientation.h"
#include "school/stored/assessment/NetTableDor_OrientationEleve.h"
#include "school/stored/people/NetTableDor_RelationOptionEtablissement.h"
#include "school/stored/assessment/NetTableDor_RelationOrientationEtablissement.h"
#include "school/stored/assessment/NetTableDor_RelationOrientationNiveau.h"
#include "school/stored/people/NetTableDor_RelationSpecialiteEtablissement.h"
#include "school/stored/people/NetTableDor_RelationSpecialiteOption.h"
#include "school/stored/assessment/NetTableDor_Specialite.h"
#include "school/stored/assessment/OperationsOrientation.h"
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_AvisOrientation.h"
#include "school/tables/assessment/TableDor_CommentaireOrientation.h"
#include "school/tables/assessment/TableDor_ModeleOrientation.h"
#include "school/tables/assessment/TableDor_Nature.h"
#include "school/tables/people/TableDor_Option.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/people/TableDor_RelationOptionEtablissement.h"
#include "school/tables/assessment/TableDor_RelationOrientationEtablissement.h"
#include "school/tables/assessment/TableDor_RelationOrientationNiveau.h"
#include "school/tables/people/TableDor_RelationSpecialiteEtablissement.h"
#include "school/tables/people/TableDor_RelationSpecialiteOption.h"
#include "school/tables/assessment/TableDor_Specialite.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/lists/TableDor_Zone.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

namespace qv {
namespace test {
namespace {

// The creations of the catalogue, opinions and models on the tables' checked operations; a
// creation whose label is FRefuse raises, as a refusing service does.
class TServicesOrientationEssai : public TServicesConversionRefuses {
 public:
  // The comparison is exact and on the whole label. An empty FRefuse is tested first, because it
  // means that nothing is refused; without that test, creating an article with an empty label
  // would raise by default.
  void Verifier(const String& ALibelle) const {
    if (!FRefuse.empty() && ALibelle == FRefuse) throw Exception(u"refusé : " + ALibelle);
  }
  // A level passes on to the parent class after the check, whereas the other creations below go
  // straight to a table function. The label is checked first in each case, so a refused label
  // leaves no article behind.
  Cardinal CreerNiveau(TBaseXi* B, const String& L) override {
    Verifier(L);
    return TServicesConversionRefuses::CreerNiveau(B, L);
  }
  Cardinal CreerOrientation(TBaseXi* B, const String& L, TypeCycle C) override {
    Verifier(L);
    return CreerOrientationTable(B, L, C);
  }
  Cardinal CreerSpecialite(TBaseXi* B, const String& L, Cardinal O) override {
    Verifier(L);
    return CreerSpecialiteTable(B, L, O);
  }
  // An option has three labels but the first alone decides a refusal, so setting FRefuse to a
  // second or third label has no effect here.
  Cardinal CreerOption(TBaseXi* B, const String& L1, const String& L2, const String& L3) override {
    Verifier(L1);
    return CreerOptionTable(B, L1, L2, L3);
  }
  // A link has no label, so this creation and the next one skip Verifier and cannot be refused
  // through FRefuse.
  Cardinal CreerRelationSpecialiteOption(TBaseXi* B, Cardinal O, Cardinal S) override {
    return CreerRelationSpecialiteOptionTable(B, O, S);
  }
  Cardinal CreerRelationOrientationNiveau(TBaseXi* B, Cardinal O, Cardinal N, Cardinal Nat) override {
    return CreerRelationOrientationNiveauTable(B, O, N, Nat);
  }
  Cardinal CreerNature(TBaseXi* B, const String& L) override {
    Verifier(L);
    return CreerNatureTable(B, L);
  }
  Cardinal CreerAvisOrientation(TBaseXi* B, const String& L) override {
    Verifier(L);
    return CreerAvisOrientationTable(B, L);
  }
  Cardinal CreerAvisChefDEtablissement(TBaseXi* B, const TypeAvisChefDEtablissement& A) override {
    Verifier(A.Libelle);
    return CreerAvisChefDEtablissementTable(B, A);
  }
  Cardinal CreerModeleOrientation(TBaseXi* B, const String& L) override {
    Verifier(L);
    return CreerModeleOrientationTable(B, L);
  }
  // The whole model is handed over with its columns, unlike the creation above, which takes a
  // label alone. Both check the label, so one value of FRefuse covers either path.
  Cardinal CreerModeleOrientationSurModele(TBaseXi* B, const TypeModeleOrientation& M) override {
    Verifier(M.Libelle);
    return CreerModeleOrientationSurModeleTable(B, M);
  }
  // One label can be refused at a time. A test sets it through the published services before it
  // loads the articles, and the refusal then applies to a level, an orientation, a speciality, an
  // option, a nature, an opinion or a model that bears this label.
  String FRefuse;
};

// Common ground of the tests below: it puts back what a test changed outside its own base, and
// gives them one way to read a model's ranks and one way to build a model's bytes.
class OrientationsStockees : public StoreTest {
 protected:
  // The catalogue path is set by a free function and not held by a base, so it would outlast the
  // test that set it. Emptying it keeps a later test from loading orientations out of this test's
  // folder.
  void TearDown() override {
    RetablirInstanciateursNetDor();
    DefinirCheminCatalogueOrientations({});
  }
  // The ranks of a model, column 0 first.
  static std::vector<Cardinal> Rangs(const TypeModeleOrientation& AModele) {
    // The cast relies on the column enumeration running from 0 to 14 without a gap. Index 0 is the
    // Niveau column, 1 is Classe, 3 is Orientation and 14 is Origine, which is what the
    // expectations below count on.
    std::vector<Cardinal> R;
    for (Integer C = 0; C < 15; ++C) R.push_back(AModele.TabRangCol[static_cast<TypeColonneStatOrientationClasse>(C)]);
    return R;
  }
  // A current model's stored bytes: ranks 15 down to 1, the odd columns shown, widths C * 10 + T.
  static TBytes OctetsModele(Cardinal AIdent, Byte AOrigine, const String& ALibelle) {
    // Field order is the stored order: marker, ident, origin, label, 15 ranks, 15 flags, then 150
    // widths column by column. Each width names its own place, so a swapped index shows up: column
    // 14, size 9 holds 14 * 10 + 9 = 149.
    TOctetsBloc O;
    O.C(CanariArticle).C(AIdent).Octet(AOrigine).Chaine(ALibelle);
    for (Cardinal C = 0; C < 15; ++C) O.C(15 - C);
    for (Cardinal C = 0; C < 15; ++C) O.B(C % 2 == 1);
    for (Integer C = 0; C < 15; ++C)
      for (Integer T = 0; T < 10; ++T) O.I(C * 10 + T);
    return O.Octets();
  }
};

TEST_F(OrientationsStockees, LeLayoutSuitLeProduitEtLaVersion) {
  // A row gives the table, the product, the base version, the expected layout and, where stated,
  // its record size. An empty layout name means that the table has no stored form at that version.
  // Rows sit on both sides of a change: the orientation opinions have none for Veltrac at 11.5 and
  // one at 12, but for KRT the change falls between 15.5 and 16. The sizes leave out the article
  // marker: the 31 bytes of the older orientation are an ident of 4, a short wide text of 26 and a
  // cycle of 1.
  VerifierLayouts({
      {u"ORIENTATION", PQV_VELTRAC, {10, 5}, u"TNetOrientationVLTAvant11_0_0", 20},
      {u"ORIENTATION", PQV_VELTRAC, {19, 0}, u"TNetOrientationDorAvant2000", 31},
      {u"ORIENTATION", PQV_KRT, {15, 5}, u""},
      {u"ORIENTATION", PQV_KRT, {16, 0, 0, 0}, u"TNetOrientationDorAvant2000", 31},
      {u"ORIENTATION", PQV_DORVAN, {20, 0, 0, 0}, u"TNetOrientation", 9},
      {u"SPECIALITE", PQV_VELTRAC, {10, 5}, u"TNetSpecialiteVLTAvant11_0_0", 64},
      {u"SPECIALITE", PQV_VELTRAC, {19}, u"TNetSpecialiteVltAvantDorvan", 106},
      {u"SPECIALITE", PQV_VELTRAC, {20}, u"TNetSpecialite", 20},
      {u"SPECIALITE", PQV_KRT, {19}, u""},
      {u"RELATIONSPECIALITEOPTION", PQV_VELTRAC, {10, 5}, u"TNetRelationSpecialiteOptionVLTAvant11_0_0", 12},
      {u"RELATIONSPECIALITEOPTION", PQV_VELTRAC, {11, 0, 0}, u"TNetRelationSpecialiteOption", 12},
      {u"RELATIONORIENTATIONNIVEAU", PQV_VELTRAC, {10, 5}, u"TNetRelationOrientationNiveauVLTAvant11_0_0", 16},
      {u"RELATIONORIENTATIONNIVEAU", PQV_DORVAN, {20, 0, 0, 0}, u"TNetRelationOrientationNiveau", 16},
      {u"RELATIONORIENTATIONETABLISSEMENT", PQV_VELTRAC, {10, 5}, u"TNetRelationOrientationEtablissementAccueilVLTAvant11_0_0"},
      {u"RELATIONORIENTATIONETABLISSEMENT", PQV_VELTRAC, {11, 5}, u"TNetRelationOrientationEtablissementAccueilVLTAvant12_0_0"},
      {u"RELATIONORIENTATIONETABLISSEMENT", PQV_VELTRAC, {12}, u"TNetRelationOrientationEtablissement", 12},
      {u"RELATIONSPECIALITEETABLISSEMENT", PQV_VELTRAC, {11, 5}, u"TNetRelationSpecialiteEtablissementAccueilVLTAvant12_0_0"},
      {u"RELATIONSPECIALITEETABLISSEMENT", PQV_KRT, {20, 0, 0, 0}, u"TNetRelationSpecialiteEtablissement", 12},
      {u"RELATIONOPTIONETABLISSEMENT", PQV_VELTRAC, {10, 5}, u"TNetRelationOptionEtablissementAccueilVLTAvant11_0_0"},
      {u"RELATIONOPTIONETABLISSEMENT", PQV_VELTRAC, {12}, u"TNetRelationOptionEtablissement", 12},
      {u"ORIENTATIONELEVE", PQV_VELTRAC, {10, 5}, u"TNetOrientationEleveVLTAvant11_0_0", 48},
      {u"ORIENTATIONELEVE", PQV_VELTRAC, {10, 5}, u"TNetOrientationEleveVLTAvant11_0_0", 48, true},
      {u"ORIENTATIONELEVE", PQV_VELTRAC, {11, 5}, u"TNetOrientationEleveVLTAvant12_0_0", 39},
      {u"ORIENTATIONELEVE", PQV_VELTRAC, {19}, u"TNetOrientationEleveVltAvantDorvan", 39},
      {u"ORIENTATIONELEVE", PQV_KRT, {19}, u""},
      {u"ORIENTATIONELEVE", PQV_VELTRAC, {20}, u"TNetOrientationEleve", 39},
      {u"COMMENTAIREORIENTATION", PQV_VELTRAC, {20, 9}, u""},
      {u"COMMENTAIREORIENTATION", PQV_KRT, {21, 0, 0, 0}, u"TNetCommentaireOrientation", 8},
      {u"AVISORIENTATION", PQV_VELTRAC, {11, 5}, u""},
      {u"AVISORIENTATION", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetAvisOrientation", 8},
      {u"AVISORIENTATION", PQV_KRT, {15, 5}, u""},
      {u"AVISORIENTATION", PQV_KRT, {16, 0, 0, 0}, u"TNetAvisOrientation", 8},
      {u"AVISORIENTATION", PQV_DORVAN, {19}, u""},
      {u"AVISCHEFDETABLISSEMENT", PQV_VELTRAC, {20}, u""},
      {u"AVISCHEFDETABLISSEMENT", PQV_VELTRAC, {21, 0, 0, 0}, u"TNetAvisChefDEtablissement", 14},
      {u"MODELEORIENTATION", PQV_VELTRAC, {10, 5}, u"TNetModeleOrientationVLTAvant11_0_0", 692},
      {u"MODELEORIENTATION", PQV_VELTRAC, {19}, u"TNetModeleOrientationVLTAvantDorvan", 701},
      {u"MODELEORIENTATION", PQV_VELTRAC, {20}, u"TNetModeleOrientation", 684},
      {u"MODELEORIENTATION", PQV_KRT, {19}, u""},
  });
}

// One article of each table in a base file written whole and opened again: every reference found
// again by its ident, a wish's stored input origin written 0.
TEST_F(OrientationsStockees, UneBaseFichierRelitChaqueArticleALIdentique) {
  // These five tables are the targets of references in the articles below but have no bytes in the
  // list. Their articles are made in code, with the idents 2, 3, 5, 6 and 40 that the records
  // name.
  RecenserIdentsEssai<TXiNiveau>(u"NIVEAU");
  RecenserIdentsEssai<TXiEtablissement>(u"ETABLISSEMENT");
  RecenserIdentsEssai<TXiNature>(u"NATURE");
  RecenserIdentsEssai<TXiZone>(u"ZONE");
  RecenserIdentsEssai<TXiEleve>(u"ELEVE");
  // A function rather than a shared block, because the calls chained after it append to the block:
  // each record has to start from a fresh one holding the marker alone.
  const auto Canari = [] { return TOctetsBloc().C(CanariArticle); };
  // A table comes before those that refer to it: orientation 10, then speciality 11 which names
  // it, then link 13 which names speciality 11 and option 12, then link 17 which names link 13.
  // The idents differ from table to table, so a reference resolved in the wrong table finds
  // nothing. The wish ends with OSO_Aucune because that byte is written 0 whatever was read, and
  // another value would not come back identical.
  const std::vector<TArticleStocke> Articles = {
      {u"ORIENTATION", Canari().C(10).Chaine(u"2nde générale").Octet(CycleLong).Octets()},
      {u"SPECIALITE", Canari().C(11).Chaine(u"Sciences").C(10).C(0).Chaine(u"SCI").Octets()},
      {u"OPTION", Canari().C(12).Chaine(u"Latin").Chaine(u"").Chaine(u"").Octets()},
      {u"RELATIONSPECIALITEOPTION", Canari().C(13).C(11).C(12).Octets()},
      {u"RELATIONORIENTATIONNIVEAU", Canari().C(14).C(2).C(10).C(5).Octets()},
      {u"RELATIONORIENTATIONETABLISSEMENT", Canari().C(15).C(10).C(3).Octets()},
      {u"RELATIONSPECIALITEETABLISSEMENT", Canari().C(16).C(11).C(3).Octets()},
      {u"RELATIONOPTIONETABLISSEMENT", Canari().C(17).C(13).C(3).Octets()},
      {u"ORIENTATIONELEVE", Canari()
                                .C(18).C(40).Octet(CO_DemandeFamilleT3).C(2).C(10).C(11).C(3).C(12)
                                .Chaine(u"Souhait réfléchi").C(6).Octet(AVO_Favorable).Octet(OSO_Aucune)
                                .Octets()},
      {u"COMMENTAIREORIENTATION", Canari().C(19).Chaine(u"À revoir").Octets()},
      {u"AVISORIENTATION", Canari().C(20).Chaine(u"Prudent").Octets()},
      {u"AVISCHEFDETABLISSEMENT", Canari().C(21).Octet(OCACDE_NonRempli).Chaine(u"Mitigé").I(7).B(true).Octets()},
      {u"MODELEORIENTATION", OctetsModele(22, OCMO_Utilisateur, u"Le mien")},
  };
  // The three functions are, in order, one with nothing to do here, one that creates the articles
  // the records refer to, and one that checks the base read back from the file.
  VerifierAllerRetourFichier(
      FDossier.Fichier("orientations.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) {
        ArticleEssai<TXiNiveau>(B, 2, [](TypeNiveau& N) { N.Libelle = u"3ème"; });
        ArticleEssai<TXiEtablissement>(B, 3, [](TypeEtablissement& E) { E.Nom = u"Lycée 3"; });
        ArticleEssai<TXiNature>(B, 5, [](TypeNature& N) { N.Libelle = u"Passage"; });
        ArticleEssai<TXiZone>(B, 6, [](TypeZone& Z) { Z.Libelle = u"Nord"; });
        ArticleEssai<TXiEleve>(B, 40);
      },
      [](TBaseDorEssai& R) {
        // The whole article is compared, its ident included, so a field shifted by one byte cannot
        // go unseen.
        EXPECT_EQ(LuParIdent<TXiOrientation>(R, 10), (TypeOrientation{10, u"2nde générale", CycleLong}));
        const TypeSpecialite S = LuParIdent<TXiSpecialite>(R, 11);
        // In memory a reference is the article's number in its table, while the file holds its
        // ident. The expected value is therefore looked up from ident 10 and not compared with 10
        // itself.
        EXPECT_EQ(S.NumeroOrientation, NumeroDeIdentEssai<TXiOrientation>(R, 10));
        EXPECT_EQ(S.CodeSpecialite, u"SCI");
        EXPECT_EQ(LuParIdent<TXiRelationOrientationNiveau>(R, 14).NumeroNature, NumeroDeIdentEssai<TXiNature>(R, 5));
        EXPECT_EQ(LuParIdent<TXiRelationOptionEtablissement>(R, 17).NumeroRelationSpecialiteOption,
                  NumeroDeIdentEssai<TXiRelationSpecialiteOption>(R, 13));
        const TypeOrientationEleve V = LuParIdent<TXiOrientationEleve>(R, 18);
        // The wish carries seven references or ranks in a row as plain cardinals, so two of them
        // read in the wrong order would still be valid numbers. Checking the student, option and
        // zone against three different tables catches such a swap.
        EXPECT_EQ(V.NumeroEleve, NumeroDeIdentEssai<TXiEleve>(R, 40));
        EXPECT_EQ(V.GenreOrientation, CO_DemandeFamilleT3);
        EXPECT_EQ(V.NumeroOption, NumeroDeIdentEssai<TXiOption>(R, 12));
        EXPECT_EQ(V.NumeroZone, NumeroDeIdentEssai<TXiZone>(R, 6));
        EXPECT_EQ(V.Commentaire, u"Souhait réfléchi");
        EXPECT_EQ(V.AvisConseil, AVO_Favorable);
        EXPECT_EQ(LuParIdent<TXiAvisChefDEtablissement>(R, 21).Ordre, 7);
        const TypeModeleOrientation M = LuParIdent<TXiModeleOrientation>(R, 22);
        // OctetsModele writes 15 - C as the rank of column C, hence 15 for column 0. The Classe
        // column is number 1, odd and so shown, and the width checked last is the final one of the
        // record, which is right only if everything before it had the right length.
        EXPECT_EQ(Rangs(M)[0], 15u);
        EXPECT_TRUE(M.TabVisibleCol[ColStatOrientationClasseClasse]);
        EXPECT_EQ(M.TabLargeurCol[ColStatOrientationClasseOrigine][TailleColImp], 149);
      });
}

// A wish's input origin and detailed opinion are not stored: written 0 and read OSO_Aucune and
// empty whatever the byte; a modification's record leaves both as the article holds them.
TEST_F(OrientationsStockees, LOrigineDeSaisieEtLAvisDetailleNeSontPasStockes) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  // The student has to exist before the wish is read, since the record names ident 40 and the test
  // expects no error.
  ArticleEssai<TXiEleve>(Base, 40);
  TNetXi& Stockee = StockeeDe(Base, u"ORIENTATIONELEVE");
  TRef<IErreur> Erreur;
  // The stored origin is OSO_Internet on purpose: a reader that took the byte would not give
  // OSO_Aucune. The references left at 0 mean that there is none and raise no error.
  LireArticles(Stockee,
               TOctetsBloc().C(CanariArticle).C(7).C(40).Octet(CO_AvisConseil).C(1).C(0).C(0).C(0).C(0).Chaine(u"")
                   .C(0).Octet(AVO_Reserve).Octet(OSO_Internet).Octets(),
               1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
  auto& Voeux = *Base.Xi().Table<TXiOrientationEleve>();
  const Cardinal N = Voeux.NumeroDeIdent(7);
  // Number 0 means that no article has the ident, so the test stops here rather than read an
  // article that does not exist.
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Voeux.Lire(N).OrigineSaisie, OSO_Aucune);
  TypeOrientationEleve V = Voeux.Lire(N);
  // Both values are put in the article in memory, where they can live although the file does not
  // carry them. This is what lets the next steps tell a value that is dropped on writing from one
  // that is kept by a modification.
  V.OrigineSaisie = OSO_Dastrel;
  V.AvisDetaille = u"détail";
  Voeux.ModifierArticleSansControle(N, V);
  const TBytes Ecrits = EcrireArticle(Stockee, N);
  // The input origin is the last byte of a wish's record, so it can be checked without decoding
  // the rest.
  EXPECT_EQ(Ecrits.back(), OSO_Aucune);
  TypeNetOrientationEleve Net{};
  Net.Ident = 7;
  Net.GenreOrientation = CO_DecisionConseil;
  Net.OrigineSaisie = OSO_Internet;
  // The current article starts as a copy of the one in memory, and the record is applied on top of
  // it. The net record says OSO_Internet and the article says OSO_Dastrel, so the value found
  // afterwards shows which side won.
  TypeOrientationEleve Courant = V;
  TRef<IErreur> ErreurModification;
  // The last argument tells the kind of record: 1 here for a modification, 2 in the deletion's
  // test. The changed kind of wish proves that the record was applied and not skipped as a whole.
  Stockee.LireEnregistrementNet(&Net, &Courant, ErreurModification, 1);
  EXPECT_EQ(Courant.GenreOrientation, CO_DecisionConseil);
  EXPECT_EQ(Courant.OrigineSaisie, OSO_Dastrel);
  EXPECT_EQ(Courant.AvisDetaille, u"détail");
}

// Each older record, hand-built, read into its table: the short texts, an older host
// establishment through its translator, an older comment's ident left without text, a model's
// origin from its label, its arrays byte for byte.
TEST_F(OrientationsStockees, LesAnciensEnregistrementsSontConvertis) {
  {
    SCOPED_TRACE("below 11, raw");
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    TOctetsBloc O;
    // Below 11 a record starts directly with its ident, without the marker that the later versions
    // put first.
    O.C(4);
    // A short ANSI text takes its length byte and its full capacity, here 13 bytes for 12
    // characters. With the ident, the cycle and two closing bytes this makes 4 + 13 + 3 = 20, the
    // size given in the layout table.
    ChaineCourteAnsi<12>(O, u"BEP").Octet(CycleCourt).Octet(0).Octet(0);
    LireSansErreur(Base, u"ORIENTATION", O.Octets());
    EXPECT_EQ(LuParIdent<TXiOrientation>(Base, 4), (TypeOrientation{4, u"BEP", CycleCourt}));
    TOctetsBloc S;
    S.C(5);
    // The capital É lies outside ASCII, so this label also checks that the single-byte text is
    // converted and not merely widened. The record is 4 + 44 + 4 + 4 + 8 = 64 bytes.
    ChaineCourteAnsi<43>(S, u"Électrotechnique").C(4).C(0);
    ChaineCourteAnsi<7>(S, u"ELEC");
    LireSansErreur(Base, u"SPECIALITE", S.Octets());
    EXPECT_EQ(LuParIdent<TXiSpecialite>(Base, 5).Libelle, u"Électrotechnique");
    EXPECT_EQ(LuParIdent<TXiSpecialite>(Base, 5).CodeSpecialite, u"ELEC");
    TOctetsBloc M;
    M.C(6);
    // This layout stores no origin, so it is deduced from the label. The spaces around it and the
    // lower case show that the comparison with the built-in label ignores both.
    ChaineCourteAnsi<11>(M, u" secteur ");
    for (Cardinal C = 0; C < 15; ++C) M.C(C + 100);
    for (Cardinal C = 0; C < 15; ++C) M.B(C == 3);
    // One byte separates the flags from the widths: 4 + 12 + 60 + 15 = 91, and the widths start at
    // 92. It is not zero, so a reader that failed to skip it would produce wrong widths.
    M.Octet(0xEE);
    // The widths run on from 0 to 149, with ten sizes for each column. The value at column 14,
    // size 9 is thus 14 * 10 + 9 = 149.
    for (Integer C = 0; C < 150; ++C) M.I(C);
    LireSansErreur(Base, u"MODELEORIENTATION", M.Octets());
    const TypeModeleOrientation Modele = LuParIdent<TXiModeleOrientation>(Base, 6);
    EXPECT_EQ(Modele.OrigineCreation, OCMO_Pre_Secteur);
    EXPECT_EQ(Rangs(Modele)[14], 114u);
    // Flag 3 alone was set, which is the Orientation column. The check on column 0 just after
    // rules out a reader that shows all of them.
    EXPECT_TRUE(Modele.TabVisibleCol[ColStatOrientationClasseOrientation]);
    EXPECT_FALSE(Modele.TabVisibleCol[ColStatOrientationClasseNiveau]);
    EXPECT_EQ(Modele.TabLargeurCol[ColStatOrientationClasseOrigine][TailleColImp], 149);
    ArticleEssai<TXiEleve>(Base, 40);
    TNetXi& Voeux = StockeeDe(Base, u"ORIENTATIONELEVE");
    // The translator and its entry must be there before the wish is read, because the conversion
    // takes place during the reading. Host establishment 90 becomes establishment 3, which is
    // created just below, also before the reading.
    Voeux.GetConvertisseurs()->AjouterTranslateurCardinal(cTranslateurEtablissementAccueilAvantDorvan);
    Voeux.GetConvertisseurs()->AjouterTranslation(cTranslateurEtablissementAccueilAvantDorvan, 90, 3);
    const Cardinal Lycee = ArticleEssai<TXiEtablissement>(Base, 3);
    TOctetsBloc V;
    // The flag after the ident says that the teacher deleted the wish; it is false here, and the
    // deleted case has its own test. The groups of three zero bytes bring the next cardinal back
    // to a multiple of four.
    V.C(7).B(false).Octet(0).Octet(0).Octet(0).C(40).Octet(CO_DecisionDefinitive).Octet(0).Octet(0).Octet(0);
    // In order: rank 2, orientation 4, speciality 5, host establishment 90, no option, comment 33,
    // no zone. Orientation 4 and speciality 5 are those read earlier into this same base. The
    // whole record is 48 bytes.
    V.C(2).C(4).C(5).C(90).C(0).C(33).C(0).Octet(AVO_TresFavorable).Octet(OSO_Veltrac).Octet(0).Octet(0);
    LireSansErreur(Base, u"ORIENTATIONELEVE", V.Octets());
    const TypeOrientationEleve Voeu = LuParIdent<TXiOrientationEleve>(Base, 7);
    EXPECT_EQ(Voeu.GenreOrientation, CO_DecisionDefinitive);
    EXPECT_EQ(Voeu.Ordre, 2u);
    EXPECT_EQ(Voeu.NumeroSpecialite, NumeroDeIdentEssai<TXiSpecialite>(Base, 5));
    EXPECT_EQ(Voeu.NumeroEtablissement, Lycee);
    // The older record holds the ident 33 of a comment and no text, so the wish ends up with an
    // empty comment and the reading still reports no error.
    EXPECT_EQ(Voeu.Commentaire, u"");
    EXPECT_EQ(Voeu.AvisConseil, AVO_TresFavorable);
    // The byte stored was OSO_Veltrac, so the older layouts drop the input origin just as the
    // current one does.
    EXPECT_EQ(Voeu.OrigineSaisie, OSO_Aucune);
  }
  {
    SCOPED_TRACE("11 to 20, wide short texts");
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {15});
    TOctetsBloc O;
    // From 11 on the marker comes first and the short texts are wide: two bytes for the length and
    // two for each character of the capacity, so 26 bytes for 12 characters.
    O.C(CanariArticle).C(4);
    ChaineCourte<12>(O, u"2nde pro").Octet(CycleCourt);
    LireSansErreur(Base, u"ORIENTATION", O.Octets());
    EXPECT_EQ(LuParIdent<TXiOrientation>(Base, 4), (TypeOrientation{4, u"2nde pro", CycleCourt}));
    TOctetsBloc S;
    S.C(CanariArticle).C(5);
    ChaineCourte<40>(S, u"Commerce").C(4).C(0);
    ChaineCourte<5>(S, u"COM");
    LireSansErreur(Base, u"SPECIALITE", S.Octets());
    EXPECT_EQ(LuParIdent<TXiSpecialite>(Base, 5).CodeSpecialite, u"COM");
    TOctetsBloc M;
    M.C(CanariArticle).C(6);
    // The label contains the name of a built-in model without being equal to it. It must stay a
    // user's model, which a search for the name inside the label would get wrong. No filler byte
    // follows the flags in this layout: 4 + 22 + 60 + 15 + 600 = 701.
    ChaineCourte<10>(M, u"Mes CSP");
    for (Cardinal C = 0; C < 15; ++C) M.C(C + 1);
    for (Cardinal C = 0; C < 15; ++C) M.B(true);
    // Negative widths check that the values are read as signed numbers. Classe is column 1 and
    // 640X480 is size 0, so the eleventh value, -10, is expected there.
    for (Integer C = 0; C < 150; ++C) M.I(-C);
    LireSansErreur(Base, u"MODELEORIENTATION", M.Octets());
    EXPECT_EQ(LuParIdent<TXiModeleOrientation>(Base, 6).OrigineCreation, OCMO_Utilisateur);
    EXPECT_EQ(LuParIdent<TXiModeleOrientation>(Base, 6).TabLargeurCol[ColStatOrientationClasseClasse][TailleCol640X480], -10);
    ArticleEssai<TXiEleve>(Base, 40);
    TOctetsBloc V;
    // The wish refers to orientation 4 and speciality 5 read above, to no establishment and no
    // option, and to comment 99, which is lost like the older one. There is no deletion flag and
    // no filler in this layout.
    V.C(CanariArticle).C(7).C(40).Octet(CO_DemandeFamilleT2).C(1).C(4).C(5).C(0).C(0).C(99).C(0);
    V.Octet(AVO_Reserve).Octet(OSO_Internet);
    LireSansErreur(Base, u"ORIENTATIONELEVE", V.Octets());
    EXPECT_EQ(LuParIdent<TXiOrientationEleve>(Base, 7).Commentaire, u"");
    EXPECT_EQ(LuParIdent<TXiOrientationEleve>(Base, 7).NumeroOrientation, NumeroDeIdentEssai<TXiOrientation>(Base, 4));
  }
}

// A teacher edition's wish below 11 that the teacher deleted is recorded as such once read; the
// same wish of another base is not.
TEST_F(OrientationsStockees, UnVoeuSupprimeParLeProfesseurEstNote) {
  // The two passes differ only by the edition of the base, so the difference in the count at the
  // end can come from nothing else.
  for (const bool Dastrel : {false, true}) {
    SCOPED_TRACE(Dastrel);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5}, Dastrel);
    // The counter of the base of origin is set to 10, above the wish's ident 7, and in both
    // passes.
    Base.Xi().Parametres<TParametresDastrel>()->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiOrientationEleve", 10);
    ArticleEssai<TXiEleve>(Base, 40);
    TOctetsBloc V;
    // Same layout as the older wish read above, but with the deletion flag true after the ident.
    V.C(7).B(true).Octet(0).Octet(0).Octet(0).C(40).Octet(CO_AvisConseil).Octet(0).Octet(0).Octet(0);
    V.C(1).C(0).C(0).C(0).C(0).C(0).C(0).Octet(AVO_Aucun).Octet(OSO_Aucune).Octet(0).Octet(0);
    LireSansErreur(Base, u"ORIENTATIONELEVE", V.Octets());
    // The list of deleted wishes may be null when none was recorded, which is why the count below
    // treats a null pointer as zero.
    const TXiClientServeur_* Supprimes = Base.Xi().Parametres<TParametresDastrel>()->GetArticlesSupprimes()->GetArticles(
        *Base.Xi().Table<TXiOrientationEleve>());
    EXPECT_EQ(Supprimes ? Supprimes->NombreArticles() : 0u, Dastrel ? 1u : 0u);
  }
}

// This product's establishment links below 12 name a host establishment: through the translator
// its establishment; without it establishment 0, its error, the link kept.
TEST_F(OrientationsStockees, LesAnciensLiensPassentParLeTraducteurDesEtablissementsDAccueil) {
  for (const bool AvecTraducteur : {false, true}) {
    SCOPED_TRACE(AvecTraducteur);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 5});
    // The targets are created from the bottom up, because a reference in memory needs the number
    // of an article that already exists: orientation, speciality, option, then the link between
    // the last two.
    const Cardinal Lycee = ArticleEssai<TXiEtablissement>(Base, 3);
    ArticleEssai<TXiOrientation>(Base, 4, [](TypeOrientation& O) { O.Libelle = u"BTS"; });
    ArticleEssai<TXiSpecialite>(Base, 5, [&](TypeSpecialite& S) {
      S.Libelle = u"SIO";
      S.NumeroOrientation = NumeroDeIdentEssai<TXiOrientation>(Base, 4);
    });
    ArticleEssai<TXiOption>(Base, 6, [](TypeOption& O) { O.Option1 = u"SLAM"; });
    ArticleEssai<TXiRelationSpecialiteOption>(Base, 7, [&](TypeRelationSpecialiteOption& R) {
      R.NumeroSpecialite = NumeroDeIdentEssai<TXiSpecialite>(Base, 5);
      R.NumeroOption = NumeroDeIdentEssai<TXiOption>(Base, 6);
    });
    if (AvecTraducteur) {
      // The translator is added through the dictionary of one table, and the links of the two
      // other tables are expected to use it as well: the three share the same dictionary.
      TDictionnaireConvertisseurs* C = StockeeDe(Base, u"RELATIONORIENTATIONETABLISSEMENT").GetConvertisseurs();
      C->AjouterTranslateurCardinal(cTranslateurEtablissementAccueilAvantDorvan);
      C->AjouterTranslation(cTranslateurEtablissementAccueilAvantDorvan, 90, 3);
    }
    // The second value is the ident of the link's own side, an orientation, a speciality or a
    // speciality-option link. All three exist, so host establishment 90 is the one reference that
    // can fail.
    const std::pair<const char16_t*, Cardinal> Liens[] = {
        {u"RELATIONORIENTATIONETABLISSEMENT", 4}, {u"RELATIONSPECIALITEETABLISSEMENT", 5}, {u"RELATIONOPTIONETABLISSEMENT", 7}};
    Cardinal Ident = 20;
    for (const auto& [Table, Cible] : Liens) {
      SCOPED_TRACE(StringVersUtf8(Table));
      TNetXi& Stockee = StockeeDe(Base, Table);
      // A fresh error for each table, so that the failure of one link is not counted again for the
      // next.
      TRef<IErreur> Erreur;
      LireArticles(Stockee, TOctetsBloc().C(CanariArticle).C(Ident).C(Cible).C(90).Octets(), 1, Erreur);
      // An error is expected exactly when there is no translator. Its message then names ident 0
      // and not 90, because the untranslated host establishment is turned into 0 before the
      // establishment is looked up.
      EXPECT_EQ(static_cast<bool>(Erreur), !AvecTraducteur) << StringVersUtf8(MessagesDe(Erreur));
      if (!AvecTraducteur) {
        EXPECT_NE(MessagesDe(Erreur).find(u"IDENT = 0"), String::npos) << StringVersUtf8(MessagesDe(Erreur));
      }
      ++Ident;
    }
    // LuParIdent finding idents 20 to 22 in both passes shows that the link is kept even when its
    // establishment is lost.
    EXPECT_EQ(LuParIdent<TXiRelationOrientationEtablissement>(Base, 20).NumeroEtablissement, AvecTraducteur ? Lycee : 0u);
    EXPECT_EQ(LuParIdent<TXiRelationSpecialiteEtablissement>(Base, 21).NumeroEtablissement, AvecTraducteur ? Lycee : 0u);
    EXPECT_EQ(LuParIdent<TXiRelationOptionEtablissement>(Base, 22).NumeroEtablissement, AvecTraducteur ? Lycee : 0u);
    // The other reference of the link is converted in both passes: a failed establishment does not
    // drag it down.
    EXPECT_EQ(LuParIdent<TXiRelationOptionEtablissement>(Base, 22).NumeroRelationSpecialiteOption,
              NumeroDeIdentEssai<TXiRelationSpecialiteOption>(Base, 7));
  }
}

// A deletion's record: the speciality offers still convert theirs and report the missing
// speciality; the orientation offers convert nothing.
TEST_F(OrientationsStockees, UnEnregistrementDeSuppression) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  TypeNetRelationSpecialiteEtablissement Specialite{};
  Specialite.Ident = 5;
  // This base has no article with ident 77 in either table used here, so any attempt at conversion
  // has to leave an error.
  Specialite.IdentSpecialite = 77;
  TypeRelationSpecialiteEtablissement XS{};
  TRef<IErreur> ES;
  // The record is converted as for a change even though it announces a deletion: the ident is
  // copied and the absent speciality is reported.
  StockeeDe(Base, u"RELATIONSPECIALITEETABLISSEMENT").LireEnregistrementNet(&Specialite, &XS, ES, 2);
  EXPECT_EQ(XS.Ident, 5u);
  EXPECT_NE(MessagesDe(ES).find(u"IDENT = 77"), String::npos) << StringVersUtf8(MessagesDe(ES));
  TypeNetRelationOrientationEtablissement Orientation{};
  Orientation.Ident = 6;
  Orientation.IdentOrientation = 77;
  TypeRelationOrientationEtablissement XO{};
  TRef<IErreur> EO;
  StockeeDe(Base, u"RELATIONORIENTATIONETABLISSEMENT").LireEnregistrementNet(&Orientation, &XO, EO, 2);
  // The target was zeroed and is still so, although the record said 6. The absent orientation 77
  // is not reported either, since nothing was looked up.
  EXPECT_EQ(XO.Ident, 0u);
  EXPECT_FALSE(EO);
}

// Hostile bytes: an enumeration outside its type is an error of its record, read as the first
// value, the article kept; an older wish of a student neither present nor in the history keeps
// its error and student 0.
TEST_F(OrientationsStockees, LesOctetsHorsDeLeurTypeSontDesErreursDeLeurArticle) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  struct TCas {
    const char16_t* Table;
    TBytes Octets;
  };
  // Every record is well formed except for the enumerations: cycle 7, kind of wish 9 with opinion
  // 5, origin 6, model origin 4. The wish names student 0 and no other article, so a missing
  // reference cannot be the cause of its error.
  const TCas Cas[] = {
      {u"ORIENTATION", TOctetsBloc().C(CanariArticle).C(4).Chaine(u"CAP").Octet(7).Octets()},
      {u"ORIENTATIONELEVE", TOctetsBloc().C(CanariArticle).C(5).C(0).Octet(9).C(1).C(0).C(0).C(0).C(0).Chaine(u"")
                                .C(0).Octet(5).Octet(0).Octets()},
      {u"AVISCHEFDETABLISSEMENT", TOctetsBloc().C(CanariArticle).C(6).Octet(6).Chaine(u"Peut-être").I(1).B(true).Octets()},
      {u"MODELEORIENTATION", OctetsModele(8, 4, u"Hors")},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Table));
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, C.Table), C.Octets, 1, Erreur);
    EXPECT_TRUE(Erreur);
    // The article must be in its table despite the error. Its ident is taken from the record's own
    // bytes, which keeps the cases and this check in step.
    EXPECT_NE(StockeeDe(Base, C.Table).GetTable()->NumeroDeIdent(IdentArticle(C.Octets)), 0u);
  }
  EXPECT_EQ(LuParIdent<TXiOrientation>(Base, 4).Cycle, CycleIndetermine);
  EXPECT_EQ(LuParIdent<TXiOrientationEleve>(Base, 5).GenreOrientation, CO_Aucune);
  EXPECT_EQ(LuParIdent<TXiOrientationEleve>(Base, 5).AvisConseil, AVO_Aucun);
  EXPECT_EQ(LuParIdent<TXiAvisChefDEtablissement>(Base, 6).OrigineCreation, OCACDE_NonRempli);
  EXPECT_EQ(LuParIdent<TXiModeleOrientation>(Base, 8).OrigineCreation, OCMO_Utilisateur);

  TBaseDorEssai Ancienne;
  Ancienne.Charger(PQV_VELTRAC, {15});
  TRef<IErreur> Erreur;
  // Student 41 has not been created in this base. The record itself is valid, so the error must
  // name that ident, and the wish is still found afterwards with student 0.
  LireArticles(StockeeDe(Ancienne, u"ORIENTATIONELEVE"),
               TOctetsBloc().C(CanariArticle).C(7).C(41).Octet(1).C(1).C(0).C(0).C(0).C(0).C(0).C(0).Octet(0).Octet(0)
                   .Octets(),
               1, Erreur);
  EXPECT_NE(MessagesDe(Erreur).find(u"IDENT = 41"), String::npos) << StringVersUtf8(MessagesDe(Erreur));
  EXPECT_EQ(LuParIdent<TXiOrientationEleve>(Ancienne, 7).NumeroEleve, 0u);
}

// The built-in opinions and models of a new base: six orientation opinions, five head teacher's
// opinions marked built-in, the three models with their ranks; a second load creates nothing but
// a deleted orientation opinion; a read-only base none.
TEST_F(OrientationsStockees, LesAvisEtModelesPredefinis) {
  // Each pass has its own base and services, so the read-only pass starts empty and does not see
  // what the first one created.
  for (const bool LectureSeule : {false, true}) {
    SCOPED_TRACE(LectureSeule);
    TPublicationServicesConversion<TServicesOrientationEssai> Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
    auto& Avis = *Base.Xi().Table<TXiAvisOrientation>();
    auto& AvisChef = *Base.Xi().Table<TXiAvisChefDEtablissement>();
    auto& Modeles = *Base.Xi().Table<TXiModeleOrientation>();
    // The three classes are loaded by the same call as often as the test needs, with the read-only
    // state as its second argument. The second use below checks that a repeated load makes no
    // duplicates.
    const auto Charger = [&] {
      for (const TClasse* Classe :
           {&TXiAvisOrientation::Classe(), &TXiAvisChefDEtablissement::Classe(), &TXiModeleOrientation::Classe()})
        Base.Xi().InitialiserArticlesInitiaux(Classe, LectureSeule);
    };
    Charger();
    // Nothing was created, so the rest of the test would look for articles that do not exist; the
    // pass ends on this count.
    if (LectureSeule) {
      EXPECT_EQ(Avis.NombreArticles() + AvisChef.NombreArticles() + Modeles.NombreArticles(), 0u);
      continue;
    }
    EXPECT_EQ(Avis.NombreArticles(), 6u);
    EXPECT_EQ(AvisChef.NombreArticles(), 5u);
    // The opinion is searched by its origin and not by its label, since the origin is what marks
    // it as built-in.
    const Cardinal Favorable = AvisChef.ChercherParOrigine(OCACDE_Favorable);
    ASSERT_NE(Favorable, 0u);
    EXPECT_EQ(AvisChef.Lire(Favorable).Libelle, u"Favorable");
    EXPECT_EQ(AvisChef.Lire(Favorable).Ordre, 2);
    EXPECT_TRUE(AvisChef.Lire(Favorable).Actif);
    EXPECT_FALSE(AvisChef.EstModifiable(Favorable));
    // The value for an opinion not filled in has no article of its own: its label is not found and
    // it is not among the five.
    EXPECT_EQ(AvisChef.GetNumeroAvisDeLibelle(u"Avis non rempli"), 0u);
    EXPECT_EQ(Modeles.NombreArticles(), 3u);
    const Cardinal CSP = Modeles.NumeroDOrigine(OCMO_Pre_CSP);
    ASSERT_NE(CSP, 0u);
    // Each value is the rank of the column at that index, so the order shown is the inverse of
    // this list: column 10 holds rank 1 and comes first, then column 2, while column 0 is fifth.
    // The Secteur model puts column 9 first, and the standard one column 0.
    EXPECT_EQ(Rangs(Modeles.Lire(CSP)), (std::vector<Cardinal>{5, 6, 2, 3, 4, 7, 8, 9, 10, 11, 1, 12, 13, 14, 15}));
    EXPECT_EQ(Rangs(Modeles.Lire(Modeles.NumeroDOrigine(OCMO_Pre_Secteur))),
              (std::vector<Cardinal>{6, 7, 5, 2, 3, 8, 4, 9, 10, 1, 11, 12, 13, 14, 15}));
    EXPECT_EQ(Rangs(Modeles.Lire(Modeles.NumeroDOrigine(OCMO_Pre_Standard)))[0], 1u);

    // The label alone is enough to fill the key of this index; the other fields stay at zero.
    TypeAvisOrientation Cle{};
    Cle.Libelle = u"Réservé";
    ASSERT_TRUE(Avis.Supprimer(Avis.NumeroDeCle(Avis.FIndexLibelle, Cle)));
    // The orientation opinion that was deleted comes back under its label, so a deletion by the
    // user lasts only until the next load. The two other tables keep their counts.
    Charger();
    EXPECT_EQ(Avis.NombreArticles(), 6u);
    EXPECT_NE(Avis.NumeroDeCle(Avis.FIndexLibelle, Cle), 0u);
    EXPECT_EQ(AvisChef.NombreArticles(), 5u);
    EXPECT_EQ(Modeles.NombreArticles(), 3u);
  }
}

// A user's "CSP" model made before the built-in ones is adopted with its own columns; a renamed
// built-in head teacher's opinion is found again by its origin; a refused creation is journalled
// and leaves its row without article.
TEST_F(OrientationsStockees, LesPredefinisAdoptentOuRetrouventLesArticlesDeLUtilisateur) {
  TJournauxEssaiPublies Journaux;
  TPublicationServicesConversion<TServicesOrientationEssai> Services;
  // The refusal has to be in place before the load, since the built-in models are created through
  // these services.
  Services->FRefuse = u"Secteur";
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  auto& Modeles = *Base.Xi().Table<TXiModeleOrientation>();
  TypeModeleOrientation Mien;
  // The default columns are filled in first, then the label and one rank are changed. Rank 9 on
  // the Niveau column differs from the 5 that the built-in CSP model has there, so the two can be
  // told apart.
  Modeles.InitialiserContenu(Mien);
  Mien.Libelle = u"CSP";
  Mien.TabRangCol[ColStatOrientationClasseNiveau] = 9;
  const Cardinal Numero = Modeles.Creer(Mien);
  Base.Xi().InitialiserArticlesInitiaux(&TXiModeleOrientation::Classe(), false);
  // The user's article has kept its number and taken the built-in origin. Its rank of 9 shows that
  // the adoption did not overwrite the columns.
  EXPECT_EQ(Modeles.NumeroDOrigine(OCMO_Pre_CSP), Numero);
  EXPECT_EQ(Rangs(Modeles.Lire(Numero))[0], 9u);
  // The refused model has no article, and the two that remain are the adopted CSP and the standard
  // one. The refusal is caught for that model alone: it reaches the journal as one line and does
  // not escape from the load.
  EXPECT_EQ(Modeles.NumeroDOrigine(OCMO_Pre_Secteur), 0u);
  EXPECT_EQ(Modeles.NombreArticles(), 2u);
  ASSERT_EQ(Journaux->FEntrees.size(), 1u);
  EXPECT_NE(Journaux->FEntrees[0].find(u"exception ignorée"), String::npos);

  auto& AvisChef = *Base.Xi().Table<TXiAvisChefDEtablissement>();
  Base.Xi().InitialiserArticlesInitiaux(&TXiAvisChefDEtablissement::Classe(), false);
  const Cardinal Favorable = AvisChef.ChercherParOrigine(OCACDE_Favorable);
  TypeAvisChefDEtablissement A = AvisChef.Lire(Favorable);
  // The rename goes through the unchecked modification, because a built-in opinion reports itself
  // as not modifiable.
  A.Libelle = u"Plutôt favorable";
  AvisChef.ModifierArticleSansControle(Favorable, A);
  // A search by label would miss the renamed opinion and create a sixth. The count stays at five
  // and the origin still leads to the same number.
  Base.Xi().InitialiserArticlesInitiaux(&TXiAvisChefDEtablissement::Classe(), false);
  EXPECT_EQ(AvisChef.NombreArticles(), 5u);
  EXPECT_EQ(AvisChef.ChercherParOrigine(OCACDE_Favorable), Favorable);
}

// The catalogue of a small file: an orientation under two levels is one orientation and two
// links; listed twice under one level, one link; the cycles by their text; an option whose three
// labels an option has is linked without a second option, and its link is not made twice; a
// nature made once; a base that held orientations reads nothing.
TEST_F(OrientationsStockees, LeCatalogueDUnPetitFichier) {
  TPublicationServicesConversion<TServicesOrientationEssai> Services;
  FDossier.Ecrire("Orientations.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<ORIENTATIONS VERSION="1">
  <NIVEAU Libelle="3ème">
    <ORIENTATION Libelle="2nde GT" Cycle="l" Nature="Passage">
      <SPECIALITE Libelle="Générale">
        <OPTION Libelle="Latin" Libelle2="LCA" Libelle3=""/>
        <OPTION Libelle="Latin" Libelle2="LCA" Libelle3=""/>
      </SPECIALITE>
    </ORIENTATION>
    <ORIENTATION Libelle="CAP" Cycle="c" Nature="Passage"/>
    <ORIENTATION Libelle="CAP" Cycle="c" Nature="Passage"/>
    <ORIENTATION Libelle="Autre" Cycle="X" Nature=""/>
  </NIVEAU>
  <NIVEAU Libelle="2nde">
    <ORIENTATION Libelle="CAP" Cycle="L" Nature="Redoublement"/>
  </NIVEAU>
</ORIENTATIONS>
)");
  // The path must be set before the load below, which is when the file is read. TearDown clears it
  // again.
  DefinirCheminCatalogueOrientations(FDossier.Fichier("Orientations.xml"));
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  // The option is created before the load, with the same three labels as in the file, the empty
  // third one included, so that the catalogue has an existing article to find.
  const Cardinal Latin = Base.Xi().Table<TXiOption>()->CreerArticleSansControle(TypeOption{0, u"Latin", u"LCA", u""});
  // Loading the orientations alone brings in the whole catalogue: the levels, specialities,
  // options, natures and links checked below all come from this one call.
  Base.Xi().InitialiserArticlesInitiaux(&TXiOrientation::Classe(), false);
  auto& Orientations = *Base.Xi().Table<TXiOrientation>();
  auto& Liens = *Base.Xi().Table<TXiRelationOrientationNiveau>();
  auto& Niveaux = *Base.Xi().Table<TXiNiveau>();
  auto& Natures = *Base.Xi().Table<TXiNature>();
  // Five elements in the file give three orientations, because CAP appears three times.
  EXPECT_EQ(Orientations.NombreArticles(), 3u);
  const Cardinal CAP = Orientations.GetNumeroParLibelle(u"CAP");
  ASSERT_NE(CAP, 0u);
  // CAP is listed with cycle "c" under the first level and "L" under the second. The first one met
  // creates the orientation and the later one does not change it. The case of the letter does not
  // matter, and a letter that is neither gives the undetermined cycle.
  EXPECT_EQ(Orientations.Lire(CAP).Cycle, CycleCourt);
  EXPECT_EQ(Orientations.Lire(Orientations.GetNumeroParLibelle(u"2nde GT")).Cycle, CycleLong);
  EXPECT_EQ(Orientations.Lire(Orientations.GetNumeroParLibelle(u"Autre")).Cycle, CycleIndetermine);
  EXPECT_EQ(Liens.GetListeNumerosParOrientation(CAP).size(), 2u);
  // Three links under the first level, for 2nde GT, CAP and Autre, and one for CAP under the
  // second. The repeated CAP under the first level adds none.
  EXPECT_EQ(Liens.NombreArticles(), 4u);
  TypeRelationOrientationNiveau Cle{};
  Cle.NumeroNiveau = Niveaux.ChercherParLibelle(u"2nde");
  Cle.NumeroOrientation = CAP;
  const Cardinal Lien = Liens.NumeroDeCle(Liens.FIndexNiveauOrientation, Cle);
  ASSERT_NE(Lien, 0u);
  // The nature belongs to the link and not to the orientation: CAP is Redoublement here and
  // Passage under the other level.
  EXPECT_EQ(Liens.Lire(Lien).NumeroNature, Natures.GetNumeroParLibelle(u"Redoublement"));
  // Passage and Redoublement. The empty nature of Autre creates no article, and its link holds 0,
  // as checked just below.
  EXPECT_EQ(Natures.NombreArticles(), 2u);
  Cle.NumeroNiveau = Niveaux.ChercherParLibelle(u"3ème");
  Cle.NumeroOrientation = Orientations.GetNumeroParLibelle(u"Autre");
  EXPECT_EQ(Liens.Lire(Liens.NumeroDeCle(Liens.FIndexNiveauOrientation, Cle)).NumeroNature, 0u);
  EXPECT_EQ(Base.Xi().Table<TXiOption>()->NombreArticles(), 1u);
  // A speciality is searched within its orientation, so the number of 2nde GT is needed as well as
  // the label.
  const Cardinal Generale =
      Base.Xi().Table<TXiSpecialite>()->GetNumeroParOrientationEtLibelle(Orientations.GetNumeroParLibelle(u"2nde GT"), u"Générale");
  // The link leads to the option that existed before the load. The file lists that option twice,
  // yet one link is expected.
  EXPECT_NE(Base.Xi().Table<TXiRelationSpecialiteOption>()->GetNumeroRelation(Generale, Latin), 0u);
  EXPECT_EQ(Base.Xi().Table<TXiRelationSpecialiteOption>()->NombreArticles(), 1u);

  // The base now holds orientations, so this second load must leave the links as they were.
  Base.Xi().InitialiserArticlesInitiaux(&TXiOrientation::Classe(), false);
  EXPECT_EQ(Liens.NombreArticles(), 4u);
}

// A missing file, or a creation refused, ends the catalogue with one journal line; what was
// created stays.
TEST_F(OrientationsStockees, UnCatalogueInutilisableLaisseUneLigneDeJournal) {
  for (const bool Manquant : {true, false}) {
    SCOPED_TRACE(Manquant);
    TJournauxEssaiPublies Journaux;
    TPublicationServicesConversion<TServicesOrientationEssai> Services;
    // The refusal matters in the second pass alone; with the file missing, no creation is
    // attempted.
    Services->FRefuse = u"BTS";
    if (!Manquant)
      FDossier.Ecrire("Orientations.xml", R"(<ORIENTATIONS><NIVEAU Libelle="Terminale">
  <ORIENTATION Libelle="Licence" Cycle="L" Nature="Passage"/>
  <ORIENTATION Libelle="BTS" Cycle="C" Nature="Passage"/>
  <ORIENTATION Libelle="DUT" Cycle="C" Nature="Passage"/>
</NIVEAU></ORIENTATIONS>)");
    DefinirCheminCatalogueOrientations(FDossier.Fichier(Manquant ? "absent.xml" : "Orientations.xml"));
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
    // The call has to return normally in both passes. The failure is seen through the journal,
    // which is new for each pass so that exactly one line can be expected.
    Base.Xi().InitialiserArticlesInitiaux(&TXiOrientation::Classe(), false);
    ASSERT_EQ(Journaux->FEntrees.size(), 1u);
    EXPECT_NE(Journaux->FEntrees[0].find(u"Base|Anomalie|Catalogue des orientations inutilisable"), String::npos)
        << StringVersUtf8(Journaux->FEntrees[0]);
    auto& Orientations = *Base.Xi().Table<TXiOrientation>();
    // The file is taken in order: Licence is created, BTS is refused, and DUT after it is not
    // reached. One orientation therefore remains, not two.
    EXPECT_EQ(Orientations.NombreArticles(), Manquant ? 0u : 1u);
    if (!Manquant) {
      // Licence already has its link to the level, so an orientation is linked before the next one
      // is created, and the refusal undoes neither.
      EXPECT_EQ(Base.Xi().Table<TXiRelationOrientationNiveau>()->NombreArticles(), 1u);
    }
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
