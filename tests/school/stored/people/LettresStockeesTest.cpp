// The letter templates and the sent letters on a stored school base: the layout each base gets,
// the current records read and written back alike (the persons in the table of their kind), the
// older records converted (kinds, categories, origins and options recoded, archived files made
// external files, a name leaving its folder or no file service dropping the article), and the
// built-in templates created from a folder of model files.
#include <filesystem>
#include <fstream>

#include "tests/support/school/stored/core/AideLectureEleve.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/people/ServicesConversionEssai.h"
#include "tests/support/school/tables/core/AideTableEleves.h"
#include "core/base/Chaines.h"
#include "core/systeme/QVPath.h"
#include "school/stored/communication/ConversionsLettres.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/communication/NetTableDor_LettreEnvoyee.h"
#include "school/stored/communication/NetTableDor_LettreType.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {
namespace test {
namespace {

// Checks how stored letter templates (LETTRETYPE) and sent letters (LETTREENVOYEE) are read,
// written and converted, and how built-in templates are created from model files. Charger sets the
// external files' folders, loads the product and version that choose the layout, then adds people
// and one external file for the records to refer to. Bytes come either from a TOctetsBloc written
// by hand or from a filled layout structure passed to OctetsChampParChamp, and LireArticles turns
// them into rows. Conversions of older records call the published services, so tests that need
// them declare TServicesConversionPublies before the base. Rows are then fetched by ident with
// Modele and Envoyee.
class LettresStockees : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  // A base of that kind and version whose templates (genre 2), sent letters (genre 3) and web
  // categories' pictures (genre 6) live under the test's folder, holding teacher 1, guardian 2,
  // student 3 and staff member 4 (idents).
  void Charger(TBaseDorEssai& ABase, TypeProduitQuorvale AProduit, std::initializer_list<Byte> AVersion) {
    // Folders first, then product and version, then rows. The file round trip hands Configurer and
    // Remplir over separately, which is why they are not merged into this method.
    Configurer(ABase);
    ABase.Charger(AProduit, AVersion);
    Remplir(ABase);
  }
  void TearDown() override { RetablirInstanciateursNetDor(); }
  void Configurer(TBaseDorEssai& ABase) {
    ConfigurerGenresFichiersExternes(
        ABase, {{2, Modeles()}, {3, FDossier.Chemin() / "envoyees"}, {6, FDossier.Chemin() / "images"}});
  }
  // The four people have different idents in four different tables, so a letter's kind decides
  // where its ident is looked up. Ident 2 exists among the guardians alone: a lookup in another of
  // these tables finds nobody instead of the wrong person.
  void Remplir(TBaseDorEssai& ABase) {
    TypeProfesseur Professeur{};
    Professeur.Ident = 1;
    FProfesseur = ABase.Xi().Table<TXiProfesseur>()->CreerArticleSansControle(Professeur);
    TypeResponsable Responsable{};
    Responsable.Ident = 2;
    FResponsable = ABase.Xi().Table<TXiResponsable>()->CreerArticleSansControle(Responsable);
    FEleve = CreerEleveSansControle(ABase.Xi(), 3);
    FPersonnel = PersonnelAvecLogins(ABase.Xi(), 4);
    TypeFichierExterne Fichier{};
    // Ident 30 is the file that the templates and letters of these tests refer to when they need
    // one that exists.
    Fichier.Ident = 30;
    Fichier.Genre = 2;
    Fichier.CheminRelatif = u"A.COU";
    FFichier = ABase.Xi().Table<TXiFichierExterne>()->CreerArticleSansControle(Fichier);
  }
  std::filesystem::path Modeles() const { return FDossier.Chemin() / "modeles"; }

  // Goes from the stored ident to the row number, since Lire takes a number.
  static TypeLettreTypeCP Modele(TBaseDorEssai& ABase, Cardinal AIdent) {
    const TXiLettreType& T = *ABase.Xi().Table<TXiLettreType>();
    return T.Lire(T.NumeroDeIdent(AIdent));
  }
  static TypeLettreEnvoyeeCP Envoyee(TBaseDorEssai& ABase, Cardinal AIdent) {
    const TXiLettreEnvoyee& T = *ABase.Xi().Table<TXiLettreEnvoyee>();
    return T.Lire(T.NumeroDeIdent(AIdent));
  }

  // These are row numbers, not idents, and they belong to the base filled last. A test that loads
  // several bases must compare with them before the next Charger.
  Cardinal FProfesseur = 0, FResponsable = 0, FEleve = 0, FPersonnel = 0, FFichier = 0;
};

TEST_F(LettresStockees, ChaqueBaseALeLayoutDeSonProduitEtDeSaVersion) {
  // Layouts read field by field are checked by their stored size, and the aligned ones of
  // PQV_VELTRAC before 11 by sizeof. The 55 bytes agree with the fields of LettreTypeCourante
  // after the marker, a text counting for 4: eleven fields of 4 bytes, one date of 8 and three
  // single bytes.
  EXPECT_EQ(InfoType<TypeNetLettreTypeCP>()->FTailleStockee, 55);
  EXPECT_EQ(InfoType<TypeNetLettreTypeDorAvant20_0_0>()->FTailleStockee, 51);
  EXPECT_EQ(InfoType<TypeNetLettreTypeVLTAvant12_0_0>()->FTailleStockee, 577);
  EXPECT_EQ(sizeof(TypeNetLettreTypeVLTAvant11_0_0), 312u);
  EXPECT_EQ(InfoType<TypeNetLettreTypeKRTAvant16_0_0>()->FTailleStockee, 611);
  // The same count on LettreEnvoyeeCourante gives thirteen fields of 4 bytes, one date of 8 and
  // two single bytes, so 62.
  EXPECT_EQ(InfoType<TypeNetLettreEnvoyeeCP>()->FTailleStockee, 62);
  EXPECT_EQ(InfoType<TypeNetLettreEnvoyeeVLTAvant20_0_0>()->FTailleStockee, 57);
  EXPECT_EQ(InfoType<TypeNetLettreEnvoyeeKRTAvant20_0_0>()->FTailleStockee, 60);
  EXPECT_EQ(InfoType<TypeNetLettreEnvoyeeVLTAvant12_0_0>()->FTailleStockee, 32);
  EXPECT_EQ(sizeof(TypeNetLettreEnvoyeeVLTAvant11_0_0), 96u);
  EXPECT_EQ(InfoType<TypeNetLettreEnvoyeeKRTAvant16_0_0>()->FTailleStockee, 636);
  // The limits depend on the product: PQV_KRT changes layout at 16 and 20, PQV_VELTRAC at 11, 12
  // and 20. The two tables can also differ within one base: PQV_ZQ at 8 has an old template layout
  // but the current letter layout.
  VerifierLayouts({
      {u"LETTRETYPE", PQV_KRT, {15}, u"TNetLettreTypeKRTAvant16_0_0"},
      {u"LETTRETYPE", PQV_KRT, {16}, u"TNetLettreTypeDorAvant20_0_0"},
      {u"LETTRETYPE", PQV_VELTRAC, {10, 9}, u"TNetLettreTypeVLTAvant11_0_0"},
      {u"LETTRETYPE", PQV_VELTRAC, {11}, u"TNetLettreTypeVLTAvant12_0_0"},
      {u"LETTRETYPE", PQV_VELTRAC, {19}, u"TNetLettreTypeDorAvant20_0_0"},
      {u"LETTRETYPE", PQV_VELTRAC, {20}, u"TNetLettreType"},
      {u"LETTRETYPE", PQV_ZQ, {8}, u"TNetLettreTypeDorAvant20_0_0"},
      {u"LETTRETYPE", PQV_DORVAN, {19}, u""},
      {u"LETTRETYPE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetLettreType"},
      {u"LETTREENVOYEE", PQV_KRT, {15}, u"TNetLettreEnvoyeeKRTAvant16_0_0"},
      {u"LETTREENVOYEE", PQV_KRT, {19}, u"TNetLettreEnvoyeeKRTAvant20_0_0"},
      {u"LETTREENVOYEE", PQV_KRT, {20}, u"TNetLettreEnvoyee"},
      {u"LETTREENVOYEE", PQV_VELTRAC, {10}, u"TNetLettreEnvoyeeVLTAvant11_0_0"},
      {u"LETTREENVOYEE", PQV_VELTRAC, {11, 5}, u"TNetLettreEnvoyeeVLTAvant12_0_0"},
      {u"LETTREENVOYEE", PQV_VELTRAC, {12}, u"TNetLettreEnvoyeeVLTAvant20_0_0"},
      {u"LETTREENVOYEE", PQV_VELTRAC, {21}, u"TNetLettreEnvoyee"},
      {u"LETTREENVOYEE", PQV_ZQ, {8}, u"TNetLettreEnvoyee"},
      {u"LETTREENVOYEE", PQV_DORVAN, {19}, u""},
  });
}

// A current template of ident 40 on the external file of ident 30.
TBytes LettreTypeCourante() {
  TOctetsBloc Type;
  // After the marker and ident come the origin, title and category, and the last value on this
  // line is the external file's ident, read back as the row number FFichier.
  Type.C(CanariArticle).C(40).I(OCLT_Pre_ProfMotDePasse).Chaine(u"Mot de passe").I(CM_MotDePasse).C(0).C(0).C(30);
  Type.D(45000.25).I(GIM_Professeur).I(GIM_Professeur).B(true).Octet(8).C(2).B(true).C(0);
  return Type.Octets();
}
// A current letter of ident 50, from that template, sent to guardian 2 about student 3.
TBytes LettreEnvoyeeCourante() {
  TOctetsBloc Envoi;
  Envoi.C(CanariArticle).C(50).I(GIM_Responsable).Chaine(u"DUPONT Anne").C(2).I(GIM_Eleve).Chaine(u"DUPONT Léa");
  Envoi.Chaine(u"3A").C(3).I(CM_Absence).D(45001.5).C(30).Chaine(u"Mot de passe").C(40).Octet(PQV_VELTRAC).C(0);
  // This last byte is the set of media; the value 3 holds both MLE_Lettre and MLE_Courriel, as the
  // reading test checks.
  Envoi.Octet(3);
  return Envoi.Octets();
}
// The template comes first because the letter names it by ident 40, and reading replaces that
// ident with the template's row number, which requires the row to be there.
std::vector<TArticleStocke> ArticlesLettres() {
  return {{u"LETTRETYPE", LettreTypeCourante()}, {u"LETTREENVOYEE", LettreEnvoyeeCourante()}};
}

TEST_F(LettresStockees, LesEnregistrementsCourantsSeRelisentEtSEcriventALIdentique) {
  TBaseDorEssai Base;
  Charger(Base, PQV_VELTRAC, {21});
  VerifierArticlesReecrits(Base, ArticlesLettres());
  const TypeLettreTypeCP L = Modele(Base, 40);
  EXPECT_EQ(L.Libelle, u"Mot de passe");
  // The bytes hold ident 30 and the row holds the file's number.
  EXPECT_EQ(L.NumeroFichierExterne, FFichier);
  EXPECT_TRUE(L.EstExtrait);
  EXPECT_TRUE(L.ProduitsUtilisateurs.Contient(PQV_VELTRAC));
  const Cardinal NumeroType = Base.Xi().Table<TXiLettreType>()->NumeroDeIdent(40);

  // A guardian's letter about a student, then one whose recipient's kind is unknown: its
  // recipient stays 0, its target is still found.
  const TypeLettreEnvoyeeCP E = Envoyee(Base, 50);
  EXPECT_EQ(E.NumeroDestinataire, FResponsable);
  EXPECT_EQ(E.NumeroCible, FEleve);
  EXPECT_EQ(E.NumeroLettreType, NumeroType);
  EXPECT_TRUE(E.Media.Contient(MLE_Lettre) && E.Media.Contient(MLE_Courriel));
  TRef<IErreur> Erreur;
  TOctetsBloc Inconnu;
  // Ident 2 is an existing guardian, so a recipient left at 0 shows that the unknown kind 9 stops
  // the lookup, not an absent person.
  Inconnu.C(CanariArticle).C(51).I(9).Chaine(u"?").C(2).I(GIM_Professeur).Chaine(u"").Chaine(u"").C(1).I(0);
  Inconnu.D(0).C(30).Chaine(u"").C(0).Octet(PQV_KRT).C(0).Octet(1);
  LireArticles(StockeeDe(Base, u"LETTREENVOYEE"), Inconnu.Octets(), 1, Erreur);
  EXPECT_EQ(Envoyee(Base, 51).NumeroDestinataire, 0u);
  EXPECT_EQ(Envoyee(Base, 51).NumeroCible, FProfesseur);
}

// A new base file of this product (no model file in its templates' folder) keeps a template and
// a letter sent from it, the people it names kept by ident only.
TEST_F(LettresStockees, UneBaseFichierRelitChaqueTableALIdentique) {
  TServicesConversionPublies Services;
  // Registered before the file is made, since the letter read back looks up guardian 2 and student
  // 3 in these tables.
  RecenserIdentsEssai<TXiProfesseur>(u"PROFESSEUR");
  RecenserIdentsEssai<TXiResponsable>(u"RESPONSABLE");
  RecenserIdentsEssai<TXiEleve>(u"ELEVE");
  VerifierAllerRetourFichier(
      FDossier.Fichier("lettres.vlt"), ArticlesLettres(), [this](TBaseDorEssai& B) { Configurer(B); },
      [this](TBaseDorEssai& B) { Remplir(B); },
      [](TBaseDorEssai& Relue) {
        // The numbers are compared with those of the base read back, found again by ident. The F
        // members belong to the base that was filled and may not hold for this one.
        TBaseXiVlt& X = Relue.Xi();
        const TypeLettreTypeCP L = Modele(Relue, 40);
        EXPECT_EQ(L.Libelle, u"Mot de passe");
        EXPECT_EQ(X.Table<TXiFichierExterne>()->Lire(L.NumeroFichierExterne).CheminRelatif, u"A.COU");
        const TypeLettreEnvoyeeCP E = Envoyee(Relue, 50);
        EXPECT_EQ(E.NumeroLettreType, X.Table<TXiLettreType>()->NumeroDeIdent(40));
        EXPECT_EQ(E.NumeroDestinataire, X.Table<TXiResponsable>()->NumeroDeIdent(2));
        EXPECT_EQ(E.NumeroCible, TableEleves(X)->NumeroDeIdent(3));
        EXPECT_EQ(E.NumeroFichierExterne, L.NumeroFichierExterne);
        EXPECT_EQ(E.NomCible, u"DUPONT Léa");
      });
}

// The eight-value kinds of the layouts of 16 to 19.
TEST_F(LettresStockees, LesGenresAHuitValeursSontRecodes) {
  // Stored kinds 3 and 4 both become GIM_Personnel. Values outside 0 to 7, such as 8 and -1, fall
  // back to GIM_Professeur.
  const std::pair<Integer, TypeGenreIndividuMessage> Cas[] = {
      {0, GIM_Professeur}, {1, GIM_Responsable},    {2, GIM_Eleve},        {3, GIM_Personnel}, {4, GIM_Personnel},
      {5, GIM_MaitreDeStage}, {6, GIM_IPR}, {7, GIM_RespEntreprise}, {8, GIM_Professeur}, {-1, GIM_Professeur}};
  for (const auto& [Stocke, Genre] : Cas) EXPECT_EQ(GenreIndividuDeHuitValeurs(Stocke), Genre) << Stocke;
}

// One and the same record is read under both products, so the difference in its visibility options
// comes from the product alone.
TEST_F(LettresStockees, LesModelesAvant20GardentOuTraduisentLeursOptionsSelonLeProduit) {
  TServicesConversionPublies Services;
  for (const TypeProduitQuorvale Produit : {PQV_VELTRAC, PQV_KRT}) {
    TBaseDorEssai Base;
    Charger(Base, Produit, {19});
    TypeNetLettreTypeDorAvant20_0_0 N{};
    N.Ident = 41;
    N.Libelle = u"Stage";
    N._Categorie = CM_Stage;
    N.IdentFichierExterne = 30;
    // Recoded by the eight-value table: 5 gives GIM_MaitreDeStage and the target's 2 gives
    // GIM_Eleve.
    N._GenreDestinataire = 5;
    N._GenreCible = 2;
    N._OptionsVisibilite = 45;
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"LETTRETYPE"), OctetsChampParChamp(N), 1, Erreur);
    ASSERT_FALSE(Erreur);
    const TypeLettreTypeCP L = Modele(Base, 41);
    // PQV_VELTRAC keeps 45 as stored, while PQV_KRT translates it to 36 with the function checked
    // below.
    EXPECT_EQ(L._OptionsVisibilite, Produit == PQV_KRT ? 36u : 45u);
    EXPECT_EQ(L._GenreDestinataire, GIM_MaitreDeStage);
    EXPECT_EQ(L._GenreCible, GIM_Eleve);
    EXPECT_TRUE(L.EstExtrait);
  }
  // Pairs of a stored option and its translation for PQV_KRT. A value without translation gives 0,
  // as 46 does right after the known 45.
  const std::pair<Integer, Cardinal> Options[] = {{4, 2}, {25, 12}, {34, 20}, {36, 32}, {45, 36},
                                                  {53, 41}, {70, 52}, {0, 0}, {46, 0}};
  for (const auto& [Stocke, Option] : Options) EXPECT_EQ(OptionsVisibiliteLettreTypeKRT(Stocke), Option) << Stocke;
}

TEST_F(LettresStockees, LesModelesAvant12RetrouventOrigineCategorieEtFichier) {
  TServicesConversionPublies Services;
  TBaseDorEssai Base;
  Charger(Base, PQV_VELTRAC, {11});
  {
    // The stream is a temporary closed at the end of the statement, so the six bytes are on disk
    // before the conversion asks for the file's size. This is the one model file written in this
    // test.
    std::ofstream(Modeles() / "MDP.COU", std::ios::binary) << "modele";
  }
  // Builds one record of the layout before 12, whose title and file name are short texts of at
  // most 20 and 255 characters. Fields not set here stay at zero.
  auto Ancien = [](Cardinal AIdent, const String& ALibelle, Byte ACategorie, const String& AFichier) {
    TypeNetLettreTypeVLTAvant12_0_0 N{};
    N.Ident = AIdent;
    N.Libelle = TypeChaineCourte20(ALibelle);
    N.Categorie = ACategorie;
    N.NomDuFichier = TypeChaineCourte255(AFichier);
    N.DateCreation = 44000;
    return OctetsChampParChamp(N);
  };
  TOctetsBloc O;
  // Templates 1 and 2 share category 11 but end differently: the first is recognised as the
  // built-in password template, the second becomes a user's template in CM_Divers. The spaces
  // around MDP.COU must be gone from the external file's path.
  O.Brut(Ancien(1, u"Mot de passe", 11, u" MDP.COU ")).Brut(Ancien(2, u"Convocation", 11, u"CONV.COU"));
  // Template 3 is the plain case of another category, 21, which becomes CM_Stage. Template 4
  // climbs out of the folder with parent steps, and template 5 below does so with an absolute
  // path.
  O.Brut(Ancien(3, u"Stage", 21, u"STAGE.COU")).Brut(Ancien(4, u"Hors", 0, u"..\\..\\HORS.COU"));
  O.Brut(Ancien(5, u"Absolu", 0, u"/etc/passwd"));
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"LETTRETYPE"), O.Octets(), 5, Erreur);

  const TypeLettreTypeCP MotDePasse = Modele(Base, 1);
  EXPECT_EQ(MotDePasse._OrigineCreation, OCLT_Pre_ProfMotDePasse);
  EXPECT_EQ(MotDePasse._Categorie, CM_MotDePasse);
  EXPECT_EQ(MotDePasse._GenreDestinataire, GIM_Professeur);
  // Nothing in the old record sets the options; they come from the conversion, as do the recipient
  // kind and the product.
  EXPECT_EQ(MotDePasse._OptionsVisibilite, 4u);
  EXPECT_TRUE(MotDePasse.ProduitsUtilisateurs.Contient(PQV_VELTRAC));
  // The model file is in the templates' folder: its external file takes its size.
  EXPECT_TRUE(MotDePasse.FichierPresent);
  const TypeFichierExterne Fichier = Base.Xi().Table<TXiFichierExterne>()->Lire(MotDePasse.NumeroFichierExterne);
  EXPECT_EQ(Fichier.CheminRelatif, u"MDP.COU");
  EXPECT_EQ(Fichier.Genre, 2u);
  EXPECT_EQ(Fichier.Taille, 6);

  const TypeLettreTypeCP Autre = Modele(Base, 2);
  EXPECT_EQ(Autre._OrigineCreation, OCLT_Utilisateur);
  EXPECT_EQ(Autre._Categorie, CM_Divers);
  // CONV.COU was not written on disk: the template is kept and its file marked as not present.
  EXPECT_FALSE(Autre.FichierPresent);
  const TypeLettreTypeCP Stage = Modele(Base, 3);
  EXPECT_EQ(Stage._Categorie, CM_Stage);
  EXPECT_EQ(Stage._GenreDestinataire, GIM_MaitreDeStage);
  EXPECT_EQ(Stage._GenreCible, GIM_Eleve);
  EXPECT_EQ(Stage._OptionsVisibilite, 34u);
  // Names leaving the templates' folder: no file asked for, the templates dropped.
  EXPECT_EQ(Base.Xi().Table<TXiLettreType>()->NombreArticles(), 3);
  // The service was asked for MDP.COU, CONV.COU and STAGE.COU, whether or not the file exists, and
  // not for the two names outside the folder.
  EXPECT_EQ(Services->FFichiersExternes.size(), 3u);
}

TEST_F(LettresStockees, LesModelesDesPlusAnciennesBasesSontConvertis) {
  TServicesConversionPublies Services;
  {
    // This product below 11: aligned, ANSI texts.
    TBaseDorEssai Base;
    // Version 10 has no marker before the ident, so the block starts with ident 7.
    Charger(Base, PQV_VELTRAC, {10});
    TOctetsBloc O;
    O.C(7);
    // The ident takes 4 bytes and the text 21 with its length, so the category and two zero bytes
    // bring the next field to offset 28, a multiple of 4. The 5 is the delay checked at the end of
    // this block.
    ChaineCourteAnsi<20>(O, u"Site internet").Octet(12).Octet(0).Octet(0).C(0).C(5);
    // The file name fills 256 bytes from offset 36 to 292, and the C(0) after it moves the date to
    // 296, a multiple of 8.
    ChaineCourteAnsi<255>(O, u"INTERNET.COU").C(0).D(43000).B(true).B(false);
    // The two booleans end at 306, and six bytes of padding complete the 312 of the aligned
    // structure. Without them the block would be shorter than one record.
    for (int I = 0; I < 6; ++I) O.Octet(0);
    ASSERT_EQ(O.Octets().size(), 312u);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"LETTRETYPE"), O.Octets(), 1, Erreur);
    const TypeLettreTypeCP L = Modele(Base, 7);
    EXPECT_EQ(L._OrigineCreation, OCLT_Pre_RespSiteInternet);
    EXPECT_EQ(L._Categorie, CM_ResponsableSansEleve);
    EXPECT_EQ(L._GenreCible, GIM_Responsable);
    EXPECT_EQ(L._OptionsVisibilite, 25u);
    EXPECT_EQ(L.DelaiLettreTypeSuivante, 5u);
  }
  {
    // The timetabling product below 15: raw bytes; the councils' letter to guardians.
    TBaseDorEssai Base;
    // Version 14 falls under the layout before 16, which has neither marker nor padding.
    Charger(Base, PQV_KRT, {14});
    TOctetsBloc O;
    O.C(8);
    ChaineCourte<40>(O, u"Convocations aux conseils").Octet(2).Octet(1);
    ChaineCourte<255>(O, u"RESP_CONSEIL.COU").D(43000).B(false).B(true).B(true);
    // Texts take two bytes per character here, length included: 4 + 82 + 2 + 512 + 8 + 3 = 611.
    ASSERT_EQ(O.Octets().size(), 611u);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"LETTRETYPE"), O.Octets(), 1, Erreur);
    const TypeLettreTypeCP L = Modele(Base, 8);
    EXPECT_EQ(L._OrigineCreation, OCLT_Pre_RespConvocationsConseils);
    EXPECT_EQ(L._Categorie, CM_Conseil);
    EXPECT_EQ(L._GenreDestinataire, GIM_Responsable);
    EXPECT_EQ(L._GenreCible, GIM_Eleve);
    // The options are not in the bytes; they follow from the recognised built-in letter.
    EXPECT_EQ(L._OptionsVisibilite, 45u);
    EXPECT_TRUE(L.ProposeeParDefaut);
    EXPECT_TRUE(L.ProduitsUtilisateurs.Contient(PQV_KRT));
  }
}

// No TServicesConversionPublies is declared here, unlike in the other conversion tests. The
// archived file cannot become an external file, and the letter is then dropped instead of being
// kept without its file.
TEST_F(LettresStockees, SansServiceDeFichiersLAncienArticleNEstPasLu) {
  TBaseDorEssai Base;
  Charger(Base, PQV_VELTRAC, {11});
  TypeNetLettreEnvoyeeVLTAvant12_0_0 N{};
  N.Ident = 60;
  N.IdentRessource = 1;
  N.GenreRessource = 1;
  N.NomFichierArchive = u"LETTRE.DOC";
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"LETTREENVOYEE"), OctetsChampParChamp(N), 1, Erreur);
  EXPECT_EQ(Base.Xi().Table<TXiLettreEnvoyee>()->NombreArticles(), 0);
}

TEST_F(LettresStockees, LesLettresAvant20RecodentLeursPersonnes) {
  TServicesConversionPublies Services;
  // Generic on N because the two products' layouts share these field names but are different
  // types. N is taken by reference, so what the caller set before, such as ProduitEnvoyeur, stays
  // in place from one letter to the next.
  auto Lettre = [](auto& N, Cardinal AIdent, Integer AGenreDestinataire, Cardinal AIdentDestinataire, Integer AGenreCible,
                   Cardinal AIdentCible) {
    N.Ident = AIdent;
    N._GenreDestinataire = AGenreDestinataire;
    N.IdentDestinataire = AIdentDestinataire;
    N._GenreCible = AGenreCible;
    N.IdentCible = AIdentCible;
    N.IdentFichierExterne = 30;
    N.NomCible = u"Nom";
    return OctetsChampParChamp(N);
  };
  {
    TBaseDorEssai Base;
    Charger(Base, PQV_VELTRAC, {18});
    TypeNetLettreEnvoyeeVLTAvant20_0_0 N{};
    N.ProduitEnvoyeur = PQV_VELTRAC;
    TRef<IErreur> Erreur;
    // Recipient kind 4 with ident 4 is the staff member, target kind 1 with ident 2 the guardian.
    LireArticles(StockeeDe(Base, u"LETTREENVOYEE"), Lettre(N, 70, 4, 4, 1, 2), 1, Erreur);
    EXPECT_FALSE(Erreur);
    const TypeLettreEnvoyeeCP E = Envoyee(Base, 70);
    EXPECT_EQ(E._GenreDestinataire, GIM_Personnel);
    EXPECT_EQ(E.NumeroDestinataire, FPersonnel);
    EXPECT_EQ(E.NumeroCible, FResponsable);
    // The record sets no medium; the conversion marks the letter as sent on paper.
    EXPECT_TRUE(E.Media.Contient(MLE_Lettre));
    // Kind 3 means nothing in this product.
    LireArticles(StockeeDe(Base, u"LETTREENVOYEE"), Lettre(N, 71, 3, 4, 0, 1), 1, Erreur);
    // Asserted because MessagesErreur is then given this pointer.
    ASSERT_TRUE(Erreur);
    EXPECT_NE(MessagesErreur(Erreur.get()).find(u"Genre destinataire inexistant !"), String::npos);
    // The error does not drop the letter: it stays with recipient 0, and its target, teacher 1, is
    // still resolved.
    EXPECT_EQ(Envoyee(Base, 71).NumeroDestinataire, 0u);
    EXPECT_EQ(Envoyee(Base, 71).NumeroCible, FProfesseur);
  }
  {
    // The timetabling product: the sending product on four bytes, council presidents through
    // their converter (none here: 0, no error).
    TBaseDorEssai Base;
    Charger(Base, PQV_KRT, {17});
    // This layout takes 60 bytes against 57 for the other product; a sending product on four bytes
    // instead of one accounts for the 3.
    TypeNetLettreEnvoyeeKRTAvant20_0_0 N{};
    N.ProduitEnvoyeur = PQV_KRT;
    TRef<IErreur> Erreur;
    // Ident 9 is no staff ident but that of a council president, which the converter has to
    // translate.
    LireArticles(StockeeDe(Base, u"LETTREENVOYEE"), Lettre(N, 72, 3, 9, 2, 3), 1, Erreur);
    EXPECT_FALSE(Erreur);
    const TypeLettreEnvoyeeCP E = Envoyee(Base, 72);
    EXPECT_EQ(E._GenreDestinataire, GIM_Personnel);
    EXPECT_EQ(E.NumeroDestinataire, 0u);
    EXPECT_EQ(E.NumeroCible, FEleve);
    EXPECT_EQ(E.ProduitEnvoyeur, PQV_KRT);
    // With the council converters the base registers for the older staff layouts: the president
    // and the other participant by the staff members recorded for them.
    TDictionnaireConvertisseurs* D = StockeeDe(Base, u"LETTREENVOYEE").GetConvertisseurs();
    // The dictionary and both converters are asserted before translations are added, so that an
    // absent one stops the test here.
    ASSERT_TRUE(D);
    ASSERT_TRUE(D->Get(CNomPresidentsConseilsKRTAvantDorvan));
    ASSERT_TRUE(D->Get(CNomAutresParticipantsConseilsKRTAvantDorvan));
    // Two separate dictionaries serve two kinds: kind 3 looks up 9 among the presidents and kind 4
    // looks up 8 among the other participants. Both lead to the same staff member, whose own ident
    // is 4.
    D->AjouterTranslation(CNomPresidentsConseilsKRTAvantDorvan, 9, FPersonnel);
    D->AjouterTranslation(CNomAutresParticipantsConseilsKRTAvantDorvan, 8, FPersonnel);
    LireArticles(StockeeDe(Base, u"LETTREENVOYEE"), Lettre(N, 74, 3, 9, 4, 8), 1, Erreur);
    EXPECT_FALSE(Erreur);
    EXPECT_EQ(Envoyee(Base, 74).NumeroDestinataire, FPersonnel);
    EXPECT_EQ(Envoyee(Base, 74).NumeroCible, FPersonnel);
  }
}

// A letter below 20 reports its persons' errors before its file's: an unknown recipient kind,
// then a file the base lacks (the letter kept, its file 0).
TEST_F(LettresStockees, LesLettresAvant20SignalentLeursPersonnesAvantLeurFichier) {
  TServicesConversionPublies Services;
  TBaseDorEssai Base;
  Charger(Base, PQV_VELTRAC, {18});
  TypeNetLettreEnvoyeeVLTAvant20_0_0 N{};
  N.Ident = 73;
  // Kind 3 has no meaning for PQV_VELTRAC, and file 99 does not exist since Remplir creates file
  // 30 alone. The one record thus causes both errors.
  N._GenreDestinataire = 3;
  N.IdentDestinataire = 4;
  N._GenreCible = 0;
  N.IdentCible = 1;
  N.IdentFichierExterne = 99;
  N.ProduitEnvoyeur = PQV_VELTRAC;
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"LETTREENVOYEE"), OctetsChampParChamp(N), 1, Erreur);
  ASSERT_TRUE(Erreur);
  const String Messages = MessagesErreur(Erreur.get());
  const size_t Genre = Messages.find(u"Genre destinataire inexistant !");
  const size_t Fichier = Messages.find(u"TXiFichierExterne");
  ASSERT_NE(Genre, String::npos) << StringVersUtf8(Messages);
  // Needed before the comparison: npos is the largest size_t, so an absent file message would
  // satisfy EXPECT_LT.
  ASSERT_NE(Fichier, String::npos) << StringVersUtf8(Messages);
  EXPECT_LT(Genre, Fichier);
  const TypeLettreEnvoyeeCP E = Envoyee(Base, 73);
  EXPECT_EQ(E.NumeroFichierExterne, 0u);
  // The target comes from the teacher table in spite of the two errors, so neither of them ends
  // the conversion early.
  EXPECT_EQ(E.NumeroCible, FProfesseur);
}

TEST_F(LettresStockees, LesLettresAvant12PrennentLeurCibleDeLaRessource) {
  TServicesConversionPublies Services;
  TBaseDorEssai Base;
  Charger(Base, PQV_VELTRAC, {11});
  // Before 12 a letter stores one person, the resource, and a comment in place of a recipient and
  // a target. The archive's name derives from the ident, 80 giving L80.DOC.
  auto Ancienne = [](Cardinal AIdent, Word AGenre, Cardinal AIdentRessource, Word ACategorie, const String& ACommentaire) {
    TypeNetLettreEnvoyeeVLTAvant12_0_0 N{};
    N.Ident = AIdent;
    N.GenreRessource = AGenre;
    N.IdentRessource = AIdentRessource;
    N.Date = 45000;
    N.Commentaire = ACommentaire;
    N.NomFichierArchive = u"L" + IntToStr(AIdent) + u".DOC";
    N.CategorieCourrier = ACategorie;
    return OctetsChampParChamp(N);
  };
  TOctetsBloc O;
  // Resource kinds are numbered differently from the eight-value kinds: here 0 is a student, 2 a
  // guardian and 4 a staff member. The categories 22, 17 and 12 become CM_Infirmerie, CM_Divers
  // and CM_ResponsableSansEleve.
  O.Brut(Ancienne(80, 0, 3, 22, u"Aux parents")).Brut(Ancienne(81, 4, 4, 17, u"")).Brut(Ancienne(82, 2, 2, 12, u""));
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"LETTREENVOYEE"), O.Octets(), 3, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));

  const TypeLettreEnvoyeeCP Eleve = Envoyee(Base, 80);
  EXPECT_EQ(Eleve._GenreCible, GIM_Eleve);
  EXPECT_EQ(Eleve.NumeroCible, FEleve);
  EXPECT_EQ(Eleve._Categorie, CM_Infirmerie);
  // A letter about a student goes to a guardian, whom the record does not identify. The
  // recipient's kind is therefore set, its name is taken from the comment and its number stays 0.
  EXPECT_EQ(Eleve._GenreDestinataire, GIM_Responsable);
  EXPECT_EQ(Eleve.NomDestinataire, u"Aux parents");
  EXPECT_EQ(Eleve.NumeroDestinataire, 0u);
  EXPECT_EQ(Eleve.ProduitEnvoyeur, PQV_VELTRAC);
  const TypeFichierExterne Fichier = Base.Xi().Table<TXiFichierExterne>()->Lire(Eleve.NumeroFichierExterne);
  // Genre 3 is the folder of sent letters set by Configurer; a template's file has genre 2.
  EXPECT_EQ(Fichier.Genre, 3u);
  EXPECT_EQ(Fichier.CheminRelatif, u"L80.DOC");

  const TypeLettreEnvoyeeCP Personnel = Envoyee(Base, 81);
  EXPECT_EQ(Personnel.NumeroCible, FPersonnel);
  // For a staff member the resource is both the person concerned and the recipient, unlike the
  // student's letter above.
  EXPECT_EQ(Personnel.NumeroDestinataire, FPersonnel);
  EXPECT_EQ(Personnel._Categorie, CM_Divers);
  EXPECT_EQ(Envoyee(Base, 82)._Categorie, CM_ResponsableSansEleve);
}

TEST_F(LettresStockees, LesLettresLesPlusAnciennesSontConverties) {
  TServicesConversionPublies Services;
  {
    // The timetabling product below 15, raw: a guardian's absence letter concerns a student
    // that the record does not name.
    TBaseDorEssai Base;
    Charger(Base, PQV_KRT, {14});
    TOctetsBloc O;
    // Ident 90, then resource kind 1 (a guardian in this layout), category 7, which becomes
    // CM_Absence, and the guardian's ident 2.
    O.C(90).Octet(1).Octet(7).C(2).D(45000);
    ChaineCourte<50>(O, u"commentaire");
    ChaineCourte<255>(O, u"ABS.DOC").C(0);
    // Raw sizes with two bytes per character: 18 for the fields up to the date, 102 and 512 for
    // the texts, 4 for the last field, so 636.
    ASSERT_EQ(O.Octets().size(), 636u);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"LETTREENVOYEE"), O.Octets(), 1, Erreur);
    EXPECT_FALSE(Erreur);
    const TypeLettreEnvoyeeCP E = Envoyee(Base, 90);
    EXPECT_EQ(E._GenreDestinataire, GIM_Responsable);
    EXPECT_EQ(E.NumeroDestinataire, FResponsable);
    EXPECT_EQ(E._Categorie, CM_Absence);
    EXPECT_EQ(E._GenreCible, GIM_Eleve);
    EXPECT_EQ(E.NomCible, u"");
    EXPECT_EQ(E.NumeroCible, 0u);
    EXPECT_EQ(E.ProduitEnvoyeur, PQV_KRT);
  }
  {
    // This product below 11: aligned, ANSI texts; a teacher's letter.
    TBaseDorEssai Base;
    Charger(Base, PQV_VELTRAC, {10});
    TOctetsBloc O;
    // Here the ident is the second field, and kind 1 is a teacher, where the other product's
    // layout above has a guardian. The three zero bytes after the kind align the person's ident at
    // 12, which puts the date at 16, a multiple of 8.
    O.I(0).C(91).Octet(1).Octet(0).Octet(0).Octet(0).C(1).D(45000).C(0);
    ChaineCourteAnsi<50>(O, u"");
    ChaineCourteAnsi<12>(O, u"PROF.DOC").Octet(11).Octet(0).Octet(0).Octet(0);
    // The fields before the texts take 28 bytes, the texts 51 and 13, and the category with its
    // three padding bytes 4, so 96.
    ASSERT_EQ(O.Octets().size(), 96u);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"LETTREENVOYEE"), O.Octets(), 1, Erreur);
    const TypeLettreEnvoyeeCP E = Envoyee(Base, 91);
    EXPECT_EQ(E.NumeroCible, FProfesseur);
    EXPECT_EQ(E.NumeroDestinataire, FProfesseur);
    EXPECT_EQ(E._GenreDestinataire, GIM_Professeur);
    EXPECT_EQ(E._Categorie, CM_Divers);
  }
}

// The fixture folder of this product's 27 model files.
void EcrireModeles(const std::filesystem::path& ADossier, const std::vector<TLettreTypeInitiale>& ALignes) {
  // A file's content is its own name, which gives it a known content that a test can later
  // replace.
  for (const TLettreTypeInitiale& L : ALignes)
    std::ofstream(ADossier / StringVersUtf8(L.Fichier), std::ios::binary) << StringVersUtf8(L.Fichier);
}

// A user's template with the title and recipient kind of a built-in one of the timetabling
// product: its number.
Cardinal CreerConvocationsAuxConseils(TXiLettreType& ATable) {
  TypeLettreTypeCP Existant{};
  Existant.Ident = 100;  // above the idents the checked creations give
  Existant.Libelle = u"Convocations aux conseils";
  Existant._GenreDestinataire = GIM_Responsable;
  return ATable.CreerArticleSansControle(Existant);
}

TEST_F(LettresStockees, LesModelesPredefinisSontCreesDepuisLeDossierDesModeles) {
  TServicesConversionPublies Services;
  TBaseDorEssai Base;
  Charger(Base, PQV_VELTRAC, {21});
  EcrireModeles(Modeles(), LettresTypesInitialesVLT());
  // The count is fixed here so that a line added to the list also makes someone look at the
  // figures below.
  ASSERT_EQ(LettresTypesInitialesVLT().size(), 27u);
  TXiLettreType& Table = *Base.Xi().Table<TXiLettreType>();
  Base.Xi().InitialiserArticlesInitiaux(&TXiLettreType::Classe(), false);
  ASSERT_EQ(Table.NombreArticles(), 27);
  Cardinal Numero = 0;
  for (const TLettreTypeInitiale& Ligne : LettresTypesInitialesVLT()) {
    // Relies on an empty table at the start: the rows are then numbered from 1 in the order of the
    // list, so row 1 is its first line.
    const TypeLettreTypeCP L = Table.Lire(++Numero);
    EXPECT_EQ(L.Libelle, Texte(*Ligne.Libelle));
    EXPECT_EQ(L._OrigineCreation, Ligne.Origine);
    EXPECT_EQ(L._OptionsVisibilite, Ligne.Options);
    EXPECT_TRUE(L.ProposeeParDefaut);
    EXPECT_EQ(L.IdentLettreTypeSuivante, 0u);
    EXPECT_TRUE(L.FichierPresent);
    EXPECT_TRUE(Table.EstLettreTypePredefinie(Numero));
  }
  // A second initialisation finds them by title and recipient kind.
  Base.Xi().InitialiserArticlesInitiaux(&TXiLettreType::Classe(), false);
  EXPECT_EQ(Table.NombreArticles(), 27);
  // Still 27 after two passes: the service was not asked to create again what was found, and
  // unchanged files are not described again.
  EXPECT_EQ(Services->FLettresTypes.size(), 27u);
  EXPECT_TRUE(Services->FFichiersExternesModifies.empty());
  // A model file changed on disk is described again.
  std::ofstream(Modeles() / "TIG.COU", std::ios::binary) << "autre contenu";
  // TIG.COU held its own name, 7 bytes, and now holds 13. It alone is reported as modified, the
  // other 26 files being as they were.
  Base.Xi().InitialiserArticlesInitiaux(&TXiLettreType::Classe(), false);
  EXPECT_EQ(Services->FFichiersExternesModifies.size(), 1u);
}

TEST_F(LettresStockees, EnLectureSeuleOuSansDossierDesModelesAucunNEstCreeMaisLesTrouvesSontPredefinis) {
  // Either condition is enough to prevent creation: a read-only base that has its model files, and
  // a writable one without the folder.
  const struct {
    bool LectureSeule;
    bool AvecDossier;
  } Cas[] = {{true, true}, {false, false}};
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.LectureSeule ? "read only" : "no folder of models");
    TServicesConversionPublies Services;
    TBaseDorEssai Base;
    Charger(Base, PQV_KRT, {21});
    // Removed in both cases, so that the folder's presence depends on AvecDossier alone.
    std::filesystem::remove_all(Modeles());
    if (C.AvecDossier) {
      std::filesystem::create_directories(Modeles());
      EcrireModeles(Modeles(), LettresTypesInitialesKRT());
    }
    TXiLettreType& Table = *Base.Xi().Table<TXiLettreType>();
    const Cardinal Numero = CreerConvocationsAuxConseils(Table);
    Base.Xi().InitialiserArticlesInitiaux(&TXiLettreType::Classe(), C.LectureSeule);
    EXPECT_EQ(Table.NombreArticles(), 1);
    EXPECT_TRUE(Services->FLettresTypes.empty());
    // A template found by title and recipient kind counts as built-in even when nothing may be
    // created, so this status depends on the search and not on creation.
    EXPECT_EQ(Table.LettresTypesPredefinies(), std::set<Cardinal>{Numero});
    // Not read only, with the folder (made since when there was none): the eight others.
    std::filesystem::create_directories(Modeles());
    // The product's list has nine templates. The user's one is reused, so eight are created: 9
    // rows in all, and 8 calls to the service.
    EcrireModeles(Modeles(), LettresTypesInitialesKRT());
    Base.Xi().InitialiserArticlesInitiaux(&TXiLettreType::Classe(), false);
    EXPECT_EQ(Table.NombreArticles(), 9);
    EXPECT_EQ(Table.LettresTypesPredefinies().size(), 9u);
    EXPECT_EQ(Services->FLettresTypes.size(), 8u);
  }
}

TEST_F(LettresStockees, UneBaseDAutreProduitNARienDePredefini) {
  TServicesConversionPublies Services;
  TBaseDorEssai Base;
  Charger(Base, PQV_DORVAN, {21});
  // The model files are there and the base is writable, so the empty table can be explained by the
  // product alone.
  EcrireModeles(Modeles(), LettresTypesInitialesVLT());
  Base.Xi().InitialiserArticlesInitiaux(&TXiLettreType::Classe(), false);
  EXPECT_EQ(Base.Xi().Table<TXiLettreType>()->NombreArticles(), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
