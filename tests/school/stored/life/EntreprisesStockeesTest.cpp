// The stored layouts of the companies, head offices, trades, domains, functions, companies'
// trades and internship tutors: the layout each base gets, the current records of a real base
// file as their byte fixtures, and the older records built by hand, whose inline addresses and
// logins become articles through the conversion services (a stand-in over the tables here),
// their old function numbers going through the base's converter, a missing one reported on the
// record and the reading going on.
#include <tuple>

#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

#include "core/systeme/ChiffrementChaine.h"
#include "school/stored/life/NetTableDor_DomaineProfessionnel.h"
#include "school/stored/people/NetTableDor_Entreprise.h"
#include "school/stored/life/NetTableDor_FonctionEntreprise.h"
#include "school/stored/life/NetTableDor_MaitreDeStage.h"
#include "school/stored/life/NetTableDor_Metier.h"
#include "school/stored/life/NetTableDor_RelationEntrepriseMetier.h"
#include "school/stored/people/NetTableDor_SiegeSocial.h"
#include "school/tables/life/TableDor_DomaineProfessionnel.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_Metier.h"
#include "school/tables/life/TableDor_RelationEntrepriseMetier.h"
#include "school/tables/people/TableDor_SiegeSocial.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_CompagnieAssurance.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"

namespace qv {
namespace test {
namespace {

// The addresses and login records made by the tables' checked creations, each recorded.
class TServicesConversionEntreprises : public TServicesConversionRefuses {
 public:
  Cardinal CreerCoordonnees(TBaseXi* ABase, const TypeCoordonnees& C) override {
    return ABase->ChercherTable<TXiCoordonnees>()->Creer(C);
  }
  Cardinal CreerAuthentifiant(TBaseXi* ABase, const TypeAuthentifiant& A) override {
    // The copy is taken before the table's own creation runs, so the list counts the requests made
    // by the conversion, whatever number the table answers.
    FAuthentifiants.push_back(A);
    return ABase->ChercherTable<TXiAuthentifiant>()->Creer(A);
  }
  // The older companies carry their town as a label, so reading one needs this service: "Lyon" in
  // the record becomes a town article, whose number goes into the address.
  Cardinal CreerVille(TBaseXi* ABase, const TypeVille& V) override { return ABase->ChercherTable<TXiVille>()->Creer(V); }
  // Grows for the whole life of the fixture. A test that reads several records in turn must clear
  // it between them before comparing its size.
  std::vector<TypeAuthentifiant> FAuthentifiants;
};

class EntreprisesStockees : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The five tables listed here are the five that Remplir fills. A table added to Remplir
    // probably belongs here too; the functions and companies that some tests make are not in the
    // list.
    RecenserIdentsEssai<TXiCoordonnees>(u"COORDONNEES");
    RecenserIdentsEssai<TXiCompagnieAssurance>(u"COMPAGNIEASSURANCE");
    RecenserIdentsEssai<TXiCivilite>(u"CIVILITE");
    RecenserIdentsEssai<TXiAuthentifiant>(u"AUTHENTIFIANT");
    RecenserIdentsEssai<TXiPays>(u"PAYS");
    // The published object is the one FServices holds, which is how a test can look at the
    // credentials a conversion asked for.
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  void TearDown() override {
    // The dictionary is reached through static calls and outlives the fixture, so an entry left
    // behind would still be found by the next test.
    TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID);
    StoreTest::TearDown();
  }
  // Address 20, insurer 21, civility 22 "M." and 23 blank, login record 30, country 24.
  static void Remplir(TBaseDorEssai& B) {
    ArticleEssai<TXiCoordonnees>(B, 20);
    ArticleEssai<TXiCompagnieAssurance>(B, 21, [](TypeCompagnieAssurance& C) { C.Nom = u"Assur"; });
    ArticleEssai<TXiCivilite>(B, 22, [](TypeCivilite& C) { C.Nom = u"M."; });
    // Two spaces rather than an empty text: a check for emptiness alone would keep this civility,
    // whereas the 746-byte company naming 23 must end with civility 0.
    ArticleEssai<TXiCivilite>(B, 23, [](TypeCivilite& C) { C.Nom = u"  "; });
    ArticleEssai<TXiAuthentifiant>(B, 30, [](TypeAuthentifiant& A) { A.Login.SetValeur(u"trente"); });
    ArticleEssai<TXiPays>(B, 24, [](TypePays& P) { P.Nom = u"France"; });
  }
  // The base's converter of the old function numbers, 9 naming the function of ident 3.
  static void ConvertisseurFonctions(TBaseDorEssai& B, const char16_t* ATable) {
    // The converters belong to one stored table, so ATable must be the table about to be read:
    // ENTREPRISE for companies, MAITREDESTAGE for tutors.
    TDictionnaireConvertisseurs* D = StockeeDe(B, ATable).GetConvertisseurs();
    // A failed ASSERT leaves this helper only; the calling test goes on, without the translation
    // and without function 3.
    ASSERT_NE(D, nullptr);
    D->AjouterTranslateurCardinal(u"FonctionVltAvantDorvan");
    D->AjouterTranslation(u"FonctionVltAvantDorvan", 9, 3);
    // The translation yields an ident, so the article must exist as well: a record holding 9 is
    // expected to end with the article number of the function of ident 3.
    ArticleEssai<TXiFonctionEntreprise>(B, 3, [](TypeFonctionEntreprise& F) { F.Nom = u"Gérant"; });
  }
  // N is an article number as a converted record holds it, such as NumeroCoordonnees, and not an
  // ident from the bytes.
  TypeCoordonnees Adresse(TBaseDorEssai& B, Cardinal N) { return B.Xi().Table<TXiCoordonnees>()->Lire(N); }
  TypeAuthentifiant Login(TBaseDorEssai& B, Cardinal N) { return B.Xi().Table<TXiAuthentifiant>()->Lire(N); }

  // Built with the fixture, hence before SetUp publishes it, and new for each test because the
  // framework makes a fixture per test.
  TRef<TServicesConversionEntreprises> FServices{Construire<TServicesConversionEntreprises>()};
};

TEST_F(EntreprisesStockees, LeLayoutSuitLeProduitEtLaVersion) {
  // An empty name means that the base gets no layout for the table. The number is the record's
  // size without its marker and with its variable texts empty, each still costing a 4-byte length:
  // the tutor's 42 is 4 for the ident, 8 for two lengths, 2 for two flags and 28 for seven
  // references. The unassigned product follows this product's older company layout at 11.5 but has
  // the current tutor layout at 15.0, so one table's rule can't be carried over to another.
  VerifierLayouts({
      {u"ENTREPRISE", PQV_VELTRAC, {10, 5}, u"TNetEntrepriseVLTAvant11_0_0", 300},
      {u"ENTREPRISE", PQV_VELTRAC, {11, 5}, u"TNetEntrepriseVLTAvant12_0_0", 746},
      {u"ENTREPRISE", PQV_NONASSIGNE, {11, 5}, u"TNetEntrepriseVLTAvant12_0_0", 746},
      {u"ENTREPRISE", PQV_VELTRAC, {15, 0}, u"TNetEntrepriseVLTAvantDorvan", 88},
      {u"ENTREPRISE", PQV_KRT, {19, 9}, u""},
      {u"ENTREPRISE", PQV_DORVAN, {19, 9}, u""},
      {u"ENTREPRISE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetEntreprise", 81},
      {u"MAITREDESTAGE", PQV_VELTRAC, {10, 5}, u"TNetMaitreDeStageVLTAvant11_0_0", 260},
      {u"MAITREDESTAGE", PQV_VELTRAC, {11, 5}, u"TNetMaitreDeStageVLTAvant12_0_0", 579},
      {u"MAITREDESTAGE", PQV_VELTRAC, {15, 0}, u"TNetMaitreDeStageVLTAvantDorvan", 213},
      {u"MAITREDESTAGE", PQV_NONASSIGNE, {15, 0}, u"TNetMaitreDeStage", 42},
      {u"MAITREDESTAGE", PQV_KRT, {19, 9}, u""},
      {u"MAITREDESTAGE", PQV_VELTRAC, {21}, u"TNetMaitreDeStage", 42},
      {u"FONCTIONENTREPRISE", PQV_KRT, {15, 9}, u""},
      {u"FONCTIONENTREPRISE", PQV_KRT, {16, 0, 0, 0}, u"TNetFonctionEntrepriseDorAvant20_0_0", 68},
      {u"FONCTIONENTREPRISE", PQV_VELTRAC, {11, 5}, u""},
      {u"FONCTIONENTREPRISE", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetFonctionEntrepriseDorAvant20_0_0", 68},
      {u"FONCTIONENTREPRISE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetFonctionEntreprise", 8},
      {u"DOMAINEPROFESSIONNEL", PQV_VELTRAC, {10, 5}, u"TNetDomaineProfessionnelVLTAvant11_0_0", 52},
      {u"DOMAINEPROFESSIONNEL", PQV_VELTRAC, {11, 5}, u"TNetDomaineProfessionnelDorAvant2000", 96},
      {u"DOMAINEPROFESSIONNEL", PQV_KRT, {16, 0, 0, 0}, u"TNetDomaineProfessionnelDorAvant2000", 96},
      {u"DOMAINEPROFESSIONNEL", PQV_DORVAN, {19, 9}, u""},
      {u"DOMAINEPROFESSIONNEL", PQV_DORVAN, {20, 0, 0, 0}, u"TNetDomaineProfessionnel", 8},
      {u"SIEGESOCIAL", PQV_VELTRAC, {19, 9}, u""},
      {u"SIEGESOCIAL", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetSiegeSocial", 28},
      {u"METIER", PQV_NONASSIGNE, {19, 9}, u""},
      {u"METIER", PQV_NONASSIGNE, {20, 0, 0, 0}, u"TNetMetier", 8},
      {u"RELATIONENTREPRISEMETIER", PQV_KRT, {19, 9}, u""},
      {u"RELATIONENTREPRISEMETIER", PQV_KRT, {20, 0, 0, 0}, u"TNetRelationEntrepriseMetier", 12},
  });
}

// A new base file keeps each current record as its bytes (a string as its UTF-8 length and
// bytes); read again, each names its articles, the two flags of a tutor in their places.
TEST_F(EntreprisesStockees, UneBaseFichierRelitLesEntreprisesALIdentique) {
  // The idents tie the records together: the company names domain 2, function 3 and head office 5,
  // the link names company 6 and trade 4, the tutor names company 6 and function 3. Idents from 20
  // up come from Remplir.
  TOctetsBloc Domaine, Fonction, Metier, Siege, Entreprise, Lien, Maitre;
  Domaine.C(CanariArticle).C(2).Chaine(u"Commerce");
  Fonction.C(CanariArticle).C(3).Chaine(u"Gérant");
  Metier.C(CanariArticle).C(4).Chaine(u"Boulanger");
  Siege.C(CanariArticle).C(5).Chaine(u"Siège").C(20).Chaine(u"123").Chaine(u"456").C(21).Chaine(u"P1");
  Entreprise.C(CanariArticle).C(6).C(20).Chaine(u"Lenoir SA").C(2).C(22).Chaine(u"Roux").Chaine(u"Paul").C(3);
  Entreprise.Chaine(u"0102").Chaine(u"0103").Chaine(u"p@lenoir.fr").Chaine(u"Note").Chaine(u"S").Chaine(u"U");
  Entreprise.Chaine(u"A").C(21).Chaine(u"P2").B(true).Chaine(u"612").Chaine(u"+33").C(5);
  Lien.C(CanariArticle).C(7).C(6).C(4);
  // The two flags differ on purpose: exchanged in the reading, they would fail the checks on the
  // letter and the bulletin below.
  Maitre.C(CanariArticle).C(8).Chaine(u"Durand").Chaine(u"Anne").B(false).B(true).C(30).C(30).C(0).C(22).C(20);
  Maitre.C(6).C(3);
  ASSERT_EQ(Domaine.Octets().size(), 4u + 8u + 8u);
  // Each sum is the marker, the layout's size, then the UTF-8 bytes of the texts. "Siège" counts 6
  // for its five letters, since the accented one takes two bytes.
  ASSERT_EQ(Siege.Octets().size(), 4u + 28u + 6u + 3u + 3u + 2u);
  // The 81 bytes are 7 idents (28), 13 text lengths (52) and one flag; the terms after it are the
  // 13 texts in the order they were written.
  ASSERT_EQ(Entreprise.Octets().size(), 4u + 81u + 9u + 4u + 4u + 4u + 4u + 11u + 4u + 1u + 1u + 1u + 2u + 3u + 3u);
  ASSERT_EQ(Lien.Octets().size(), 4u + 12u);
  ASSERT_EQ(Maitre.Octets().size(), 4u + 42u + 6u + 4u);
  // The tables are listed so that an article comes after those it names: the company after its
  // head office and function, the link and the tutor after the company.
  VerifierAllerRetourFichier(
      FDossier.Fichier("entreprises.vlt"),
      {{u"DOMAINEPROFESSIONNEL", Domaine.Octets()},
       {u"FONCTIONENTREPRISE", Fonction.Octets()},
       {u"METIER", Metier.Octets()},
       {u"SIEGESOCIAL", Siege.Octets()},
       {u"ENTREPRISE", Entreprise.Octets()},
       {u"RELATIONENTREPRISEMETIER", Lien.Octets()},
       {u"MAITREDESTAGE", Maitre.Octets()}},
      [](TBaseDorEssai&) {}, &Remplir,
      [](TBaseDorEssai& Relue) {
        const TypeEntreprise E = LuParIdent<TXiEntreprise>(Relue, 6);
        EXPECT_EQ(E.RaisonSociale, u"Lenoir SA");
        // The file holds ident 5, the article in memory holds an article number, and the two need
        // not be equal; hence the lookup on the expected side.
        EXPECT_EQ(E.NumeroSiegeSocial, NumeroDeIdentEssai<TXiSiegeSocial>(Relue, 5));
        EXPECT_EQ(E.NumeroFonctionResponsable, NumeroDeIdentEssai<TXiFonctionEntreprise>(Relue, 3));
        // In the bytes the number comes first and the dialling prefix second, "612" then "+33";
        // these two checks pin that order.
        EXPECT_EQ(E.TelephoneMobileResponsable.Numero, u"612");
        EXPECT_EQ(E.TelephoneMobileResponsable.Indicatif, u"+33");
        EXPECT_TRUE(E.Hebergement && E.EstExtrait);
        const TypeMaitreDeStage M = LuParIdent<TXiMaitreDeStage>(Relue, 8);
        EXPECT_FALSE(M.DestinataireLettre);
        EXPECT_TRUE(M.DestinataireBulletin && M.EstExtrait);
        EXPECT_EQ(M.NumeroEntreprise, NumeroDeIdentEssai<TXiEntreprise>(Relue, 6));
        EXPECT_EQ(M.NumeroAuthentifiantENT, NumeroDeIdentEssai<TXiAuthentifiant>(Relue, 30));
        const TypeRelationEntrepriseMetier L = LuParIdent<TXiRelationEntrepriseMetier>(Relue, 7);
        EXPECT_EQ(L.NumeroMetier, NumeroDeIdentEssai<TXiMetier>(Relue, 4));
      });
}

// EstExtrait is not stored: a creation is extracted, a replayed modification keeps the flag.
TEST_F(EntreprisesStockees, LExtractionSuitLeMode) {
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  // The cast to a reference throws if the base gives another layout, so the version loaded above
  // must be one that gets the current layouts of both tables.
  auto& Entreprises = dynamic_cast<TNetEntreprise&>(StockeeDe(Base, u"ENTREPRISE"));
  auto& Maitres = dynamic_cast<TNetMaitreDeStage&>(StockeeDe(Base, u"MAITREDESTAGE"));
  for (const Integer Mode : {0, 1}) {
    // Declared inside the loop so that each mode starts from a value-initialised flag. Shared
    // between turns, the true left by mode 0 would still be there in mode 1, where false is
    // expected.
    TypeEntreprise E{};
    TypeMaitreDeStage M{};
    TRef<IErreur> Erreur;
    Entreprises.ConvertirNetEnXi(TypeNetEntreprise{}, E, Erreur, Mode);
    Maitres.ConvertirNetEnXi(TypeNetMaitreDeStage{}, M, Erreur, Mode);
    EXPECT_EQ(E.EstExtrait, Mode == 0) << Mode;
    EXPECT_EQ(M.EstExtrait, Mode == 0) << Mode;
  }
}

// A flag's byte other than 0 and 1 reads true and is written back as 1.
TEST_F(EntreprisesStockees, UnOctetDeDrapeauHostileSeLitVrai) {
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  Remplir(Base);
  // The records below name company 6, which Remplir does not make.
  ArticleEssai<TXiEntreprise>(Base, 6);
  TOctetsBloc Hostile, Propre;
  // Both records come from the same statements and differ in their two flag bytes alone, 7 and
  // 0xFF against 1 and 1, so Propre is exactly what writing the first one back must give.
  for (auto [O, Lettre, Bulletin] : {std::tuple{&Hostile, Byte(7), Byte(0xFF)}, std::tuple{&Propre, Byte(1), Byte(1)}}) {
    O->C(CanariArticle).C(8).Chaine(u"Durand").Chaine(u"Anne").Octet(Lettre).Octet(Bulletin).C(30).C(30).C(0).C(0);
    O->C(0).C(6).C(0);
  }
  LireSansErreur(Base, u"MAITREDESTAGE", Hostile.Octets());
  const TypeMaitreDeStage M = LuParIdent<TXiMaitreDeStage>(Base, 8);
  EXPECT_TRUE(M.DestinataireLettre && M.DestinataireBulletin);
  EXPECT_EQ(EcrireArticle(StockeeDe(Base, u"MAITREDESTAGE"), NumeroDeIdentEssai<TXiMaitreDeStage>(Base, 8)),
            Propre.Octets());
}

// This product's older companies: the address made from the inline fields, its town from its
// label, the fax its other telephone, neither SMS nor e-mail allowed; none without any address
// field; below 12 a civility kept only when filled in and the old function number through the
// converter, from 12 both plain references.
TEST_F(EntreprisesStockees, LesEntreprisesAnciennesCreentLeurAdresse) {
  struct TCas {
    const char* Nom;
    // A copied initializer_list shares its array instead of owning one. The arrays live as long as
    // Cas here; a case copied out of this scope would keep a dangling Version.
    std::initializer_list<Byte> Version;
    bool Adresse, Fax;
    Cardinal Civilite;
  } Cas[] = {
      {"746 octets", {11, 5}, true, true, 23},
      {"746 octets sans adresse", {11, 5}, false, false, 22},
      {"300 octets", {10, 5}, true, false, 22},
      {"88 octets", {15, 0}, true, true, 23},
  };
  for (const TCas& K : Cas) {
    SCOPED_TRACE(K.Nom);
    // A new base for each case, which lets ident 40 be used again and keeps an earlier case's
    // address and town out of the next one.
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, K.Version);
    Remplir(Base);
    // Needed by the 15.0 case as well, although its record holds 3 and not 9: the helper also
    // makes function 3, which that record names directly.
    ConvertisseurFonctions(Base, u"ENTREPRISE");
    // The first version byte picks the record's form: 10 gives the ANSI one, 15 the one with
    // variable texts, and 11, for which both flags are false, the one with short UTF-16 texts.
    const bool Avant11 = *K.Version.begin() < 11, AvantDorvan = *K.Version.begin() >= 12;
    // Without an address, the lines, the town and the fax must all be empty, like the other
    // address fields, which are written empty in every case.
    const String L1 = K.Adresse ? u"1 rue Haute" : u"", L2 = K.Adresse ? u"Bât. B" : u"";
    const String Ville = K.Adresse ? u"Lyon" : u"", Fax = K.Fax ? u"0478" : u"";
    TOctetsBloc O;
    if (AvantDorvan) {
      // From 12: the function an ident, a blank civility kept.
      O.C(CanariArticle).C(40).Chaine(u"Lenoir").Chaine(L1).Chaine(L2).Chaine(u"").Chaine(u"").Chaine(u"");
      O.Chaine(Ville).C(0).Chaine(u"").Chaine(Fax).C(0).C(K.Civilite).Chaine(u"Roux").Chaine(u"Paul").C(3);
      O.Chaine(u"0401").Chaine(u"0402").Chaine(u"").Chaine(u"").Chaine(u"").Chaine(u"");
    } else if (Avant11) {
      // This form has no marker, and an ANSI short text takes one byte more than its capacity: 4 +
      // 51 + 4 x 33 + 11 + 34 + 12 + 2 x 26 + 4 = 300. The town's capacity is 33 here, against 32
      // in the next form.
      ChaineCourteAnsi<50>(O.C(40), u"Lenoir");
      ChaineCourteAnsi<32>(O, L1);
      ChaineCourteAnsi<32>(O, L2);
      ChaineCourteAnsi<32>(O, u"");
      ChaineCourteAnsi<32>(O, u"");
      ChaineCourteAnsi<10>(O, u"");
      ChaineCourteAnsi<33>(O, Ville);
      O.C(0).C(0).C(K.Civilite);
      ChaineCourteAnsi<25>(O, u"Roux");
      ChaineCourteAnsi<25>(O, u"Paul");
      O.C(9);
      ASSERT_EQ(O.Octets().size(), 300u);
    } else {
      // A UTF-16 short text takes 2 bytes plus 2 per unit of capacity, 102 for 50 units and 66 for
      // 32. After the marker the sum is 4 + 102 + 5 x 66 + 22 + 4 + 2 x 42 + 8 + 2 x 52 + 4 + 2 x
      // 42 = 746.
      ChaineCourte<50>(O.C(CanariArticle).C(40), u"Lenoir");
      ChaineCourte<32>(O, L1);
      ChaineCourte<32>(O, L2);
      ChaineCourte<32>(O, u"");
      ChaineCourte<32>(O, u"");
      ChaineCourte<10>(O, u"");
      ChaineCourte<32>(O, Ville);
      ChaineCourte<20>(O.C(0), u"");
      ChaineCourte<20>(O, Fax);
      O.C(0).C(K.Civilite);
      ChaineCourte<25>(O, u"Roux");
      ChaineCourte<25>(O, u"Paul");
      ChaineCourte<20>(O.C(9), u"0401");
      ChaineCourte<20>(O, u"0402");
      ASSERT_EQ(O.Octets().size(), 4u + 746u);
    }
    LireSansErreur(Base, u"ENTREPRISE", O.Octets());
    const TypeEntreprise E = LuParIdent<TXiEntreprise>(Base, 40);
    EXPECT_EQ(E.RaisonSociale, u"Lenoir");
    EXPECT_EQ(E.NomResponsable, u"Roux");
    EXPECT_TRUE(E.EstExtrait);
    // The condition groups as (22 or from 12) before the question mark. Civility 23 therefore
    // gives 0 in the 746-byte case and its article in the 88-byte one.
    EXPECT_EQ(E.NumeroCiviliteResponsable,
              K.Civilite == 22 || AvantDorvan ? NumeroDeIdentEssai<TXiCivilite>(Base, K.Civilite) : 0u);
    EXPECT_EQ(E.NumeroFonctionResponsable, NumeroDeIdentEssai<TXiFonctionEntreprise>(Base, 3));
    // The 300-byte record ends at the function number and has no place for these two telephones,
    // so they come out empty.
    EXPECT_EQ(E.TelephoneFixeResponsable, Avant11 ? u"" : u"0401");
    EXPECT_EQ(E.FaxResponsable, Avant11 ? u"" : u"0402");
    ASSERT_EQ(E.NumeroCoordonnees != 0, K.Adresse);
    // The number is 0 here, so there is no address to read; the assertion above has already
    // checked that none was made.
    if (!K.Adresse) continue;
    const TypeCoordonnees C = Adresse(Base, E.NumeroCoordonnees);
    EXPECT_EQ(C.Adresse1, u"1 rue Haute");
    EXPECT_EQ(C.Adresse2, u"Bât. B");
    // No town exists before the reading, so a number other than 0 shows that the label went
    // through CreerVille.
    EXPECT_NE(C.NumeroVille, 0u);
    EXPECT_EQ(C.AutreTelephone, Fax);
    EXPECT_FALSE(C.SMSAutorise || C.EmailAutorise);
  }
}

// This product's older tutors, one record of each layout.
class MaitresDeStageAnciens : public EntreprisesStockees {
 protected:
  struct TAncien {
    Cardinal Ident = 50;
    String Nom = u"Durand";
    String Login = u"adurand", MotDePasse = u"Secret9", LoginCAS = u"cas.durand";
    // False by default, so that a permission found true after reading a record below 12 comes from
    // the conversion and not from the bytes.
    bool SMS = false;
    Cardinal Civilite = 22;
  };
  // Writes the block shared by the two layouts from 11 on: the password's 28 ciphered bytes, its
  // flag, then 68 bytes for each login, 165 in all with the CAS one. The order is part of the
  // layout.
  static void LoginsCryptes(TOctetsBloc& O, const TAncien& A, bool ACAS) {
    TypeMotDePasseCrypte M;
    M.SetValeur(A.MotDePasse);
    O.Brut(TBytes(M.FValeurCryptee.begin(), M.FValeurCryptee.end())).B(true);
    // A null pointer stands for a CAS login that is not wanted and is skipped, leaving no bytes in
    // its place.
    for (const String* L : {&A.Login, ACAS ? &A.LoginCAS : nullptr}) {
      if (!L) continue;
      TypeLoginCrypte Login;
      Login.SetValeur(*L);
      O.Brut(TBytes(Login.FValeurCryptee.begin(), Login.FValeurCryptee.end()));
    }
  }
  // The 579-byte record (from 11 to 12) and the 213-byte one (from 12 to 20) of tutor 50 of
  // company 40, e-mail "a@d.fr", no phone, the fax "0478".
  static TBytes Avant12(const TAncien& A) {
    TOctetsBloc O;
    ChaineCourte<25>(O.C(CanariArticle).C(A.Ident), A.Nom);
    ChaineCourte<25>(O, u"Anne");
    // The 9 is an old function number that needs the converter, whereas AvantDorvan writes 3, the
    // function's own ident.
    ChaineCourte<60>(O.C(A.Civilite).C(9), u"a@d.fr");
    for (int I = 0; I < 3; ++I) ChaineCourte<20>(O, u"");
    O.B(A.SMS).C(40).B(false).B(true).B(true);
    LoginsCryptes(O, A, true);
    ChaineCourte<20>(O, u"0478");
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value.
    EXPECT_EQ(O.Octets().size(), 4u + 579u);
    return O.Octets();
  }
  static TBytes AvantDorvan(const TAncien& A) {
    TOctetsBloc O;
    O.C(CanariArticle).C(A.Ident).Chaine(A.Nom).Chaine(u"Anne").C(A.Civilite).C(3).Chaine(u"a@d.fr").Chaine(u"");
    O.Chaine(u"").Chaine(u"").B(A.SMS).C(40).B(false).B(true).B(true);
    LoginsCryptes(O, A, true);
    O.Chaine(u"0478");
    return O.Octets();
  }
  // The 260-byte record (below 11): ANSI texts, the password and login in their older forms.
  static TBytes Avant11(const TAncien& A) {
    TOctetsBloc O;
    ChaineCourteAnsi<20>(O.C(A.Ident), A.Nom);
    ChaineCourteAnsi<26>(O, u"Anne");
    ChaineCourteAnsi<50>(O.C(A.Civilite).C(9), u"a@d.fr");
    for (int I = 0; I < 3; ++I) ChaineCourteAnsi<20>(O, u"");
    // The zero byte between the SMS flag and the company's ident belongs to the record: without it
    // the ident and all that follows would shift by one and the size would be 259.
    O.B(A.SMS).Octet(0).C(40).B(false).B(true).B(true);
    // Fixed widths in this layout, 16 bytes for the password and 36 for the login, so a text put
    // in TAncien must fit them once in UTF-8. LoginCAS is not written, which is why this form
    // leads to two credentials instead of three.
    TBytes MotDePasse(16), Login(36);
    const std::string M = StringVersUtf8(A.MotDePasse), L = StringVersUtf8(A.Login);
    Chiffrer(M.data(), static_cast<Integer>(M.size()), MotDePasse.data(), true, 16);
    Chiffrer(L.data(), static_cast<Integer>(L.size()), Login.data(), true, 36);
    O.Brut(MotDePasse).B(false).Brut(Login);
    ChaineCourteAnsi<23>(O, u"0478");
    EXPECT_EQ(O.Octets().size(), 260u);
    return O.Octets();
  }
  // Tutor 50 read in a base of this product of that version, company 40 and function 3 there.
  TypeMaitreDeStage Lire(TBaseDorEssai& B, std::initializer_list<Byte> AVersion, const TBytes& AOctets,
                         TRef<IErreur>& AErreur) {
    // The base is loaded first, since its version decides which layout and converters it has, and
    // then filled with what the record names before the bytes are read.
    B.Charger(PQV_VELTRAC, AVersion);
    Remplir(B);
    ArticleEssai<TXiEntreprise>(B, 40);
    // Both branches leave function 3 in the base; the first adds the translation from 9 that the
    // records below 12 rely on.
    if (*AVersion.begin() < 12)
      ConvertisseurFonctions(B, u"MAITREDESTAGE");
    else
      ArticleEssai<TXiFonctionEntreprise>(B, 3, [](TypeFonctionEntreprise& F) { F.Nom = u"Gérant"; });
    // The error is handed back instead of being checked here, so that each test decides what it
    // expects. The lookup that follows is by ident 50, so the record must keep TAncien's default
    // ident.
    LireArticles(StockeeDe(B, u"MAITREDESTAGE"), AOctets, 1, AErreur);
    return LuParIdent<TXiMaitreDeStage>(B, 50);
  }
};

// Three credentials (the own one's login and password as stored, the workspace one's password
// drawn, the CAS one's login only), the address with SMS allowed below 12 whatever was stored.
TEST_F(MaitresDeStageAnciens, LesLoginsEtLAdresseSontCrees) {
  struct TCas {
    const char* Nom;
    std::initializer_list<Byte> Version;
    // The builder that matches the version: a record built for another layout would be cut at the
    // wrong places.
    TBytes (*Octets)(const TAncien&);
    bool SMS, CAS;
    Cardinal Civilite;
  } Cas[] = {
      {"579 octets", {11, 5}, &Avant12, true, true, 22},
      {"213 octets", {15, 0}, &AvantDorvan, false, true, 23},
      {"260 octets", {10, 5}, &Avant11, true, false, 22},
  };
  for (const TCas& K : Cas) {
    SCOPED_TRACE(K.Nom);
    FServices->FAuthentifiants.clear();
    TBaseDorEssai Base;
    TAncien A;
    A.Civilite = K.Civilite;
    TRef<IErreur> Erreur;
    const TypeMaitreDeStage M = Lire(Base, K.Version, K.Octets(A), Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
    EXPECT_EQ(M.Nom, u"Durand");
    EXPECT_EQ(M.NumeroEntreprise, NumeroDeIdentEssai<TXiEntreprise>(Base, 40));
    EXPECT_EQ(M.NumeroFonctionEntreprise, NumeroDeIdentEssai<TXiFonctionEntreprise>(Base, 3));
    EXPECT_EQ(M.NumeroCivilite, NumeroDeIdentEssai<TXiCivilite>(Base, K.Civilite));  // 23 is blank
    EXPECT_TRUE(M.DestinataireBulletin && M.DestinataireLettre && M.EstExtrait);
    const TypeAuthentifiant Propre = Login(Base, M.NumeroAuthentifiant), ENT = Login(Base, M.NumeroAuthentifiantENT);
    EXPECT_EQ(Propre.GenreAuthentifiant, GAut_Dorvan);
    EXPECT_EQ(Propre.GenreConnexion, GConnex_MaitresStages);
    EXPECT_EQ(Propre.Login.GetValeur(), u"ADURAND");
    EXPECT_EQ(Propre.MotDePasse.GetValeur(), u"Secret9");  // the older form's case kept
    // Agrees with the byte the builders put after the password: true in LoginsCryptes, false in
    // Avant11.
    EXPECT_EQ(Propre.MasquerMDP, K.Version.begin()[0] >= 11);
    EXPECT_EQ(ENT.GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(ENT.GenreConnexion, GConnex_MaitresStages);
    // The record has no workspace credential to compare with, so the test asks only that the login
    // and password be filled in.
    EXPECT_FALSE(ENT.Login.GetValeur().empty());
    EXPECT_FALSE(ENT.MotDePasse.GetValeur().empty());
    // Fatal on a mismatch, since the number is used to read the CAS credential just after.
    ASSERT_EQ(M.NumeroAuthentifiantCAS != 0, K.CAS);
    if (K.CAS) {
      const TypeAuthentifiant CAS = Login(Base, M.NumeroAuthentifiantCAS);
      EXPECT_EQ(CAS.GenreAuthentifiant, GAut_CAS);
      EXPECT_EQ(CAS.Login.GetValeur(), u"CAS.DURAND");
      EXPECT_TRUE(CAS.MotDePasse.GetValeur().empty());
    }
    // Counts the requests themselves, which would reveal a credential created twice or one that no
    // field of the tutor refers to.
    EXPECT_EQ(FServices->FAuthentifiants.size(), K.CAS ? 3u : 2u);
    const TypeCoordonnees C = Adresse(Base, M.NumeroCoordonnees);
    EXPECT_EQ(C.Email, u"a@d.fr");
    EXPECT_TRUE(C.EmailAutorise);
    EXPECT_EQ(C.AutreTelephone, u"0478");
    // The records all hold false: the 11.5 and 10.5 cases expect true all the same, and the 15.0
    // case keeps the stored value.
    EXPECT_EQ(C.SMSAutorise, K.SMS);
  }
}

// A tutor with neither login nor password gets his workspace credential only, its password
// never the empty one; without e-mail, phones and fax, no address.
TEST_F(MaitresDeStageAnciens, SansLoginNiMotDePasse) {
  TBaseDorEssai Base;
  TAncien A;
  A.Login = A.MotDePasse = A.LoginCAS = u"";
  TBytes Octets = AvantDorvan(A);
  TRef<IErreur> Erreur;
  const TypeMaitreDeStage M = Lire(Base, {15, 0}, Octets, Erreur);
  EXPECT_EQ(M.NumeroAuthentifiant, 0u);
  EXPECT_EQ(M.NumeroAuthentifiantCAS, 0u);
  ASSERT_NE(M.NumeroAuthentifiantENT, 0u);
  EXPECT_FALSE(Login(Base, M.NumeroAuthentifiantENT).MotDePasse.GetValeur().empty());
  // Fatal, because the next line reads the first element.
  ASSERT_EQ(FServices->FAuthentifiants.size(), 1u);
  EXPECT_EQ(FServices->FAuthentifiants[0].GenreAuthentifiant, GAut_ENT);
}

// Without the converter of the old function numbers, the function stays 0, the record carries
// an error naming the converter, and the next record is read.
TEST_F(MaitresDeStageAnciens, SansConvertisseurDesFonctions) {
  TBaseDorEssai Base;
  // The base is prepared by hand because Lire would install the very converter whose absence is
  // tested.
  Base.Charger(PQV_VELTRAC, {11, 5});
  Remplir(Base);
  ArticleEssai<TXiEntreprise>(Base, 40);
  TAncien A;
  TBytes Octets = Avant12(A);
  // The same structure serves for the second tutor, with another ident, name and logins so that
  // the two records stay distinct; both still carry the old function number 9.
  A.Ident = 51;
  A.Nom = u"Petit";
  A.Login = u"lpetit";
  A.LoginCAS = u"cas.petit";
  const TBytes Second = Avant12(A);
  // Records follow one another with no separator, each beginning with its own marker; the 2 given
  // to LireArticles must match the number joined here.
  Octets.insert(Octets.end(), Second.begin(), Second.end());
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"MAITREDESTAGE"), Octets, 2, Erreur);
  EXPECT_NE(MessagesDe(Erreur).find(u"FonctionVltAvantDorvan"), String::npos) << StringVersUtf8(MessagesDe(Erreur));
  EXPECT_EQ(LuParIdent<TXiMaitreDeStage>(Base, 50).NumeroFonctionEntreprise, 0u);
  // A workspace credential on tutor 51 shows that the second record was converted, beyond its
  // article merely being present.
  EXPECT_NE(LuParIdent<TXiMaitreDeStage>(Base, 51).NumeroAuthentifiantENT, 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
