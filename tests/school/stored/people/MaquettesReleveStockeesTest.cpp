// The report templates' stored layouts: the layout each base gets, the current record written
// and read back, an older record of 76 bytes, and the built-in "Standard" template made at load.
#include "tests/support/school/stored/core/AideLectureEleve.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/assessment/NetTableDor_MaquetteReleve.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "tests/support/school/stored/people/ServicesConversionEssai.h"

namespace qv {
namespace test {
namespace {

// Takes report template records through their successive stored layouts and checks what ends up in
// the template table. Stockee finds the stored table of a loaded base, then Lire and Ecrire pass
// one record through it, using the two TNetXi members that this struct makes reachable. A record
// refers to a print header by ident and an article by number, so the headers made by Entete must
// exist before a current record is read. The built-in step, InitialiserArticlesInitiaux, then
// gives converted templates their header and finds or creates the "Standard" one.
struct TNetXiArticlesMaquettes : TNetXi {
  using TNetXi::EcrireArticle;
  using TNetXi::LireArticle;
};

// The helpers handle one record at a time, so a test can follow the error of each record
// separately.
class MaquettesReleveStockees : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  // Throws instead of returning null, so a base without the table fails with a message and the
  // callers can use the reference directly. The layout test calls TrouverNetXi itself, because
  // there an absent table is an expected answer.
  static TNetXi& Stockee(TBaseDorEssai& ABase) {
    TNetXi* Table = ABase.Net().TrouverNetXi(u"MAQUETTERELEVE");
    if (!Table) throw Exception(u"no stored report templates");
    return *Table;
  }
  // The using declarations leave the members belonging to TNetXi, so these pointers apply to
  // whatever stored table is passed, without a cast. Article only receives the record; the callers
  // look the result up in the table by ident.
  static void Lire(TNetXi& ATable, const TBytes& AOctets, TRef<IErreur>& AErreur) {
    const auto Formatter = essai::Lecteur(AOctets);
    TypeMaquetteReleve Article{};
    (ATable.*&TNetXiArticlesMaquettes::LireArticle)(Formatter.get(), AErreur, &Article);
    // The reader must stop exactly at the end of the block: a layout that skips a field or reads
    // one too many fails here even if the values checked later happen to be right.
    EXPECT_EQ(essai::Position(*Formatter), static_cast<Int64>(AOctets.size()));
  }
  // ANumero is the article's number in this base, not its ident.
  static TBytes Ecrire(TNetXi& ATable, Cardinal ANumero, TRef<IErreur>& AErreur) {
    auto Formatter = essai::Ecrivain();
    (ATable.*&TNetXiArticlesMaquettes::EcrireArticle)(Formatter.get(), ANumero, AErreur);
    return essai::Ecrits(*Formatter);
  }
  // A print header of that ident, which a template requires.
  static Cardinal Entete(TBaseDorEssai& ABase, Cardinal AIdent) {
    // Starts from the table's defaults and sets only the ident and the label. The number returned
    // is valid in ABase alone, so a test with two bases needs one header in each.
    TXiEntete& Entetes = *ABase.Xi().Table<TXiEntete>();
    TypeEnteteCP E;
    Entetes.InitialiserContenu(E);
    E.Ident = AIdent;
    E.Libelle = u"Principal";
    return Entetes.CreerArticleSansControle(E);
  }
};

TEST_F(MaquettesReleveStockees, LeLayoutSuitLeGenreEtLaVersion) {
  // A field added, removed or resized in either stored struct moves these sizes, and records
  // already written would no longer be read at the right places.
  EXPECT_EQ(InfoType<TypeNetMaquetteReleve>()->FTailleStockee, 93);
  EXPECT_EQ(InfoType<TypeNetMaquetteReleveVltAvant21_0_0_>()->FTailleStockee, 76);
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    const char16_t* Layout;  // nullptr: not stored
  };
  const TCas Cas[] = {
      {PQV_VELTRAC, {10, 9}, u"TNetMaquetteReleveVLTAvant11_0_0"},
      {PQV_VELTRAC, {11, 0, 0, 0}, u"TNetMaquetteReleveAvant12_0_0"},
      {PQV_VELTRAC, {12}, u"TNetMaquetteReleveVLTAvantDorvan"},
      {PQV_VELTRAC, {19, 9}, u"TNetMaquetteReleveVLTAvantDorvan"},
      {PQV_VELTRAC, {20}, u"TNetMaquetteReleveVltAvant21_0_0_"},
      {PQV_VELTRAC, {21}, u"TNetMaquetteReleve"},
      {PQV_KRT, {19, 9}, nullptr},
      {PQV_KRT, {20}, nullptr},  // 20 comes before 20.0.0.0
      {PQV_KRT, {20, 0, 0, 0}, u"TNetMaquetteReleveVltAvant21_0_0_"},
      {PQV_DORVAN, {19, 9}, nullptr},
      {PQV_DORVAN, {21}, u"TNetMaquetteReleve"},
      {PQV_ZQ, {9}, u"TNetMaquetteReleveVltAvant21_0_0_"},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    TNetXi* Table = Base.Net().TrouverNetXi(u"MAQUETTERELEVE");
    // Presence is compared first and stops the test on a mismatch, so the class name below is
    // never compared with a null Layout.
    ASSERT_EQ(Table != nullptr, C.Layout != nullptr);
    if (Table) { EXPECT_EQ(Table->ClasseObjet().NomClasse(), C.Layout); }
  }
}

// Every field goes out and comes back, the print header by its ident; an addressee display or an
// origin out of range is an error of the record, read as the first value.
TEST_F(MaquettesReleveStockees, LEnregistrementCourantEstReluALIdentique) {
  // The record is written from one base and read into another, so an article already in memory
  // cannot pass for one that was read.
  TBaseDorEssai Base, Relue;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  Relue.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  // Both headers have ident 6, the value that travels in the record; each base turns it into its
  // own article number.
  const Cardinal EnteteEcrite = Entete(Base, 6);
  const Cardinal EnteteRelue = Entete(Relue, 6);
  TXiMaquetteReleve& Maquettes = *Base.Xi().Table<TXiMaquetteReleve>();
  TypeMaquetteReleve M;
  Maquettes.InitialiserContenu(M);
  M.Ident = 8;
  M.OrigineCreation = OCMR_Pre_Standard;
  M.Libelle = u"Trimestre";
  M.TexteMention = u"Mention";
  M.NomCoSignataire = u"L'adjoint";
  M.AfficherDestinataire = AD_AfficherNom;
  M.AfficherMEF = M.AfficherSanction = M.AfficherNombreAbsenceInternat = M.AfficherCachetEtablissement = true;
  M.AfficherCoSignature = M.AfficherEvaluations = true;
  // The colour 0x10203 needs three bytes, so one cut down to one or two on the way would not
  // compare equal.
  M.EsthetiqueReleve[BPR_Appreciation] = {true, 0x10203};
  M.NumeroEntete = EnteteEcrite;
  TRef<IErreur> Erreur;
  const TBytes Octets = Ecrire(Stockee(Base), Maquettes.CreerArticleSansControle(M), Erreur);
  EXPECT_FALSE(Erreur);
  Lire(Stockee(Relue), Octets, Erreur);
  EXPECT_FALSE(Erreur) << (Erreur ? StringVersUtf8(MessagesErreur(Erreur.get())) : "");
  TXiMaquetteReleve& Relues = *Relue.Xi().Table<TXiMaquetteReleve>();
  // The header number is the one field allowed to differ, since it belongs to the base that read
  // the record. The comparison covers the whole struct, including the fields left at their
  // defaults.
  TypeMaquetteReleve Attendue = M;
  Attendue.NumeroEntete = EnteteRelue;
  ASSERT_NE(Relues.NumeroDeIdent(8), 0u);
  EXPECT_EQ(Relues.Lire(Relues.NumeroDeIdent(8)), Attendue);

  // Hostile bytes, and a print header that the base does not hold.
  TypeNetMaquetteReleve N{};
  // The header ident 6 exists in Relue, so only the origin 5 and the display 3 can cause the
  // error.
  N.Ident = 9;
  N.OrigineCreation = static_cast<TypeOrigineCreationMaquetteReleve>(5);
  N.AfficherDestinataire = static_cast<TypeAffichageDestinataire>(3);
  N.Libelle = u"Abimée";
  N.IdentEntete = 6;
  Erreur.Vider();
  Lire(Stockee(Relue), OctetsChampParChamp(N), Erreur);
  ASSERT_TRUE(Erreur);
  // The test does not require the record to be kept, but if it is, both fields must hold the first
  // value of their type.
  if (const Cardinal Lu = Relues.NumeroDeIdent(9)) {
    EXPECT_EQ(Relues.Lire(Lu).OrigineCreation, OCMR_Utilisateur);
    EXPECT_EQ(Relues.Lire(Lu).AfficherDestinataire, AD_NePasAfficher);
  }
  // The same record is made valid again except for its header, so the ident 77 is the only
  // possible cause of the error.
  N.Ident = 10;
  N.Libelle = u"Sans en-tête";
  N.OrigineCreation = OCMR_Utilisateur;
  N.AfficherDestinataire = AD_AfficherNom;
  N.IdentEntete = 77;
  // The previous read left an error here; without this the check below would succeed whatever the
  // new read did.
  Erreur.Vider();
  Lire(Stockee(Relue), OctetsChampParChamp(N), Erreur);
  EXPECT_TRUE(Erreur) << "the print header is required";
}

// Before 21 the origin is told by the label, the stored byte ignored; the fields the layout lacks
// stay zero, the print header until the base is read, when the template takes the main one.
TEST_F(MaquettesReleveStockees, UneMaquetteAvant21TireSonOrigineDeSonLibelle) {
  // " standard " matches after trimming and with case ignored; "Standard 2" merely begins with the
  // built-in label and stays a user's template.
  const std::pair<const char16_t*, TypeOrigineCreationMaquetteReleve> Cas[] = {
      {u" standard ", OCMR_Pre_Standard}, {u"Standard 2", OCMR_Utilisateur}};
  Cardinal Ident = 0;
  for (const auto& [Libelle, Origine] : Cas) {
    SCOPED_TRACE(StringVersUtf8(Libelle));
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {20});
    TypeNetMaquetteReleveVltAvant21_0_0_ N{};
    N.Ident = ++Ident;
    // The stored origin is deliberately the opposite of the expected one, so a reader that used
    // the byte would fail in both cases.
    N.OrigineCreation = OCMR_Pre_Standard == Origine ? OCMR_Utilisateur : OCMR_Pre_Standard;
    N.Libelle = Libelle;
    N.NomSignataire = u"Le proviseur";
    N.AfficherDestinataire = AD_AfficherAdresse;
    N.EsthetiqueReleve[BPR_VieScolaire] = {true, 0xFF};
    TRef<IErreur> Erreur;
    Lire(Stockee(Base), OctetsChampParChamp(N), Erreur);
    EXPECT_FALSE(Erreur);
    TXiMaquetteReleve& Maquettes = *Base.Xi().Table<TXiMaquetteReleve>();
    ASSERT_NE(Maquettes.NumeroDeIdent(Ident), 0u);
    const TypeMaquetteReleve Lue = Maquettes.Lire(Maquettes.NumeroDeIdent(Ident));
    EXPECT_EQ(Lue.OrigineCreation, Origine);
    // The label is kept as stored, spaces included, although it was trimmed for the comparison.
    EXPECT_EQ(Lue.Libelle, Libelle);
    EXPECT_EQ(Lue.NomSignataire, u"Le proviseur");
    EXPECT_EQ(Lue.AfficherDestinataire, AD_AfficherAdresse);
    EXPECT_TRUE(Lue.EsthetiqueReleve[BPR_VieScolaire].AvecCadre);
    EXPECT_EQ(Lue.EsthetiqueReleve[BPR_VieScolaire].CouleurFond, 0xFF);
    // This layout has no header field, and the base holds no header yet, so 0 is accepted at this
    // stage without an error.
    EXPECT_EQ(Lue.NumeroEntete, 0u);
    EXPECT_TRUE(Lue.NomCoSignataire.empty());
    // Once the base is read, it takes the main print header, which the current layout requires.
    TServicesConversionPublies Services;
    // The order counts: the header must exist and be the main one before the built-in step runs,
    // because that step copies its number into templates that have none.
    const Cardinal Principal = Entete(Base, 1);
    Base.Xi().Table<TXiEntete>()->SetNumeroEntetePrincipal(Principal);
    Base.Xi().InitialiserArticlesInitiaux(&TXiMaquetteReleve::Classe(), false);
    EXPECT_EQ(Maquettes.Lire(Maquettes.NumeroDeIdent(Ident)).NumeroEntete, Principal);
  }
}

// Before 21 the stored origin byte is not read at all: one outside its type is no error.
TEST_F(MaquettesReleveStockees, UneMaquetteAvant21NeLitPasSonOctetDOrigine) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {20});
  TypeNetMaquetteReleveVltAvant21_0_0_ N{};
  N.Ident = 3;
  // In the current layout an origin out of range is an error. Here 9 must pass unnoticed, and the
  // label "Trimestre" alone makes the template a user's one.
  N.OrigineCreation = static_cast<TypeOrigineCreationMaquetteReleve>(9);
  N.Libelle = u"Trimestre";
  TRef<IErreur> Erreur;
  Lire(Stockee(Base), OctetsChampParChamp(N), Erreur);
  EXPECT_FALSE(Erreur) << (Erreur ? StringVersUtf8(MessagesErreur(Erreur.get())) : "");
  TXiMaquetteReleve& Maquettes = *Base.Xi().Table<TXiMaquetteReleve>();
  ASSERT_NE(Maquettes.NumeroDeIdent(3), 0u);
  EXPECT_EQ(Maquettes.Lire(Maquettes.NumeroDeIdent(3)).OrigineCreation, OCMR_Utilisateur);
}

// This product's older templates: below 11 from the table's defaults, the address shown giving
// the addressee's name and the first name before the name the reverse order, the older flags
// under their names of now; from 11 the short texts, the foot blocks (3 unused bytes after the
// frame at 11), the origin from the label; the fields a layout lacks stay zero.
TEST_F(MaquettesReleveStockees, LesMaquettesAnciennesSontConvertiesDepuisLeursOctets) {
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    // The two turns write idents 1 and 2 in the same base. They differ by the label, which decides
    // the origin, and by the address flag, which decides the addressee display.
    for (const bool Adresse : {true, false}) {
      TOctetsBloc O;
      ChaineCourteAnsi<16>(O.C(Adresse ? 1 : 2), Adresse ? u" standard " : u"Trimestre").B(true).B(Adresse).B(true);
      // Only two of the twenty flags are set, so a conversion shifted by one place would light the
      // wrong field and leave the expected one off.
      for (int I = 0; I < 20; ++I) O.B(I == 5 || I == 9);  // AfficherAbsences, AfficherDate
      TRef<IErreur> Erreur;
      Lire(Stockee(Base), O.Octets(), Erreur);
      EXPECT_FALSE(Erreur) << (Erreur ? StringVersUtf8(MessagesErreur(Erreur.get())) : "");
      TXiMaquetteReleve& Maquettes = *Base.Xi().Table<TXiMaquetteReleve>();
      TypeMaquetteReleve Defauts;
      Maquettes.InitialiserContenu(Defauts);
      const TypeMaquetteReleve M = Maquettes.Lire(Maquettes.NumeroDeIdent(Adresse ? 1 : 2));
      EXPECT_EQ(M.OrigineCreation, Adresse ? OCMR_Pre_Standard : OCMR_Utilisateur);
      // Without the address flag the display is not forced to a value: it stays at the table's
      // default.
      EXPECT_EQ(M.AfficherDestinataire, Adresse ? AD_AfficherNom : Defauts.AfficherDestinataire);
      EXPECT_FALSE(M.DestinataireNomPlusPrenom);
      EXPECT_TRUE(M.AfficherAbsence);
      EXPECT_TRUE(M.AfficherDateDevoir);
      // The old AfficherDate flag now feeds AfficherDateDevoir. The field that bears the old name
      // today must keep its default, which shows that the flag was not copied by name.
      EXPECT_EQ(M.AfficherDate, Defauts.AfficherDate);
      EXPECT_EQ(M.TitreReleve, Defauts.TitreReleve);
    }
  }
  // One version on each side of 12, as the layouts change there; the first byte of the version
  // tells which of them is being built.
  for (const std::initializer_list<Byte> Version : {std::initializer_list<Byte>{11, 5}, {15}}) {
    const bool Avant12 = *Version.begin() == 11;
    SCOPED_TRACE(Avant12 ? "11" : "15");
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, Version);
    TOctetsBloc O;
    // The nested calls write from the inside out: canary, ident 3, "Brevet", "Relevé", a flag,
    // then "Lycée". The sizes 16, 40 and 30 are part of the layout and must match it.
    ChaineCourte<30>(ChaineCourte<40>(ChaineCourte<16>(O.C(CanariArticle).C(3), u"Brevet"), u"Relevé").B(true), u"Lycée");
    // The blank runs cover fields that this test does not set. Their lengths differ by layout, 11
    // or 12 bytes here and 19 or 23 further on, and a wrong length would move all that follows as
    // well as the end position checked in Lire.
    O.Brut(TBytes(Avant12 ? 11 : 12)).Octet(AD_AfficherAdresse).Brut(TBytes(4));
    ChaineCourte<40>(O, u"Mention");
    O.Brut(TBytes(Avant12 ? 19 : 23));
    if (!Avant12) ChaineCourte<40>(O, u"Le proviseur");
    // The first foot block is left empty and the second gets a frame and a colour. The second is
    // the one read back as BPR_Appreciation, so swapped blocks would be noticed.
    for (int B = 0; B < 2; ++B) {
      O.B(B == 1);
      // The filler is 7 and not 0, so that a reader taking these bytes for part of the colour
      // would not find 0xABCD.
      if (Avant12) O.Octet(7).Octet(7).Octet(7);
      O.C(B == 1 ? 0xABCDu : 0u);
    }
    TRef<IErreur> Erreur;
    Lire(Stockee(Base), O.Octets(), Erreur);
    EXPECT_FALSE(Erreur) << (Erreur ? StringVersUtf8(MessagesErreur(Erreur.get())) : "");
    TXiMaquetteReleve& Maquettes = *Base.Xi().Table<TXiMaquetteReleve>();
    const TypeMaquetteReleve M = Maquettes.Lire(Maquettes.NumeroDeIdent(3));
    EXPECT_EQ(M.OrigineCreation, OCMR_Utilisateur);
    EXPECT_EQ(M.TitreReleve, u"Relevé");
    EXPECT_EQ(M.NomEntete, u"Lycée");
    EXPECT_EQ(M.AfficherDestinataire, AD_AfficherAdresse);
    EXPECT_EQ(M.TexteMention, u"Mention");
    // The layout of 11 has no signatory, so the name stays empty there instead of taking text from
    // a neighbouring field.
    EXPECT_EQ(M.NomSignataire, Avant12 ? u"" : u"Le proviseur");
    EXPECT_TRUE(M.EsthetiqueReleve[BPR_Appreciation].AvecCadre);
    EXPECT_EQ(M.EsthetiqueReleve[BPR_Appreciation].CouleurFond, 0xABCD);
    EXPECT_FALSE(M.AfficherCompetences);
  }
}

// The built-in "Standard" template: found by origin, else by label (which takes the origin, on a
// read-only base in memory), else created; nothing created read only; a second run changes
// nothing.
TEST_F(MaquettesReleveStockees, LaMaquetteStandardEstTrouveeOuCreee) {
  // Existantes are created with idents 1, 2 and so on in the order listed. Standard is the label
  // expected on the template found, which need not be "Standard".
  struct TCas {
    const char* Nom;
    std::vector<std::pair<const char16_t*, TypeOrigineCreationMaquetteReleve>> Existantes;
    bool LectureSeule;
    std::vector<std::pair<const char16_t*, TypeOrigineCreationMaquetteReleve>> Attendues;  // in ident order
    const char16_t* Standard;  // nullptr: none
  };
  // The renamed case shows that the origin is searched before the label: "Mon relevé" is
  // recognised and no second template is made. The last case shows that a read-only base still
  // lets the origin change on the article in memory.
  const TCas Cas[] = {
      {"new base", {}, false, {{u"Standard", OCMR_Pre_Standard}}, u"Standard"},
      {"a user's Standard", {{u"Brevet", OCMR_Utilisateur}, {u"Standard", OCMR_Utilisateur}}, false,
       {{u"Brevet", OCMR_Utilisateur}, {u"Standard", OCMR_Pre_Standard}}, u"Standard"},
      {"built-in renamed", {{u"Mon relevé", OCMR_Pre_Standard}}, false, {{u"Mon relevé", OCMR_Pre_Standard}},
       u"Mon relevé"},
      {"read only, none", {{u"Brevet", OCMR_Utilisateur}}, true, {{u"Brevet", OCMR_Utilisateur}}, nullptr},
      {"read only, by label", {{u"Standard", OCMR_Utilisateur}}, true, {{u"Standard", OCMR_Pre_Standard}}, u"Standard"},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TServicesConversionPublies Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    // The main header is set first because a template needs one, including the template that the
    // built-in step may create.
    Base.Xi().Table<TXiEntete>()->SetNumeroEntetePrincipal(Entete(Base, 1));
    TXiMaquetteReleve& Maquettes = *Base.Xi().Table<TXiMaquetteReleve>();
    Cardinal Ident = 0;
    for (const auto& [Libelle, Origine] : C.Existantes) {
      TypeMaquetteReleve M;
      Maquettes.InitialiserContenu(M);
      M.Ident = ++Ident;
      M.Libelle = Libelle;
      M.OrigineCreation = Origine;
      Maquettes.CreerArticleSansControle(M);
    }
    // The idents above were given by hand, so the counter is brought up to the last one used: 2
    // for the user's "Standard", 0 for the new base.
    Maquettes.SetCompteurIdent(Ident);
    // The checks are inside the loop, so the second run must give exactly the same list as the
    // first.
    for (int Fois = 0; Fois < 2; ++Fois) {
      Base.Xi().InitialiserArticlesInitiaux(&TXiMaquetteReleve::Classe(), C.LectureSeule);
      std::vector<std::pair<String, TypeOrigineCreationMaquetteReleve>> Lues;
      for (Cardinal N : Maquettes.ListeNumerosParIdent()) Lues.emplace_back(Maquettes.Lire(N).Libelle, Maquettes.Lire(N).OrigineCreation);
      // The expected labels are copied into String because the cases hold pointers, and comparing
      // pointers would compare addresses instead of text.
      std::vector<std::pair<String, TypeOrigineCreationMaquetteReleve>> Attendues;
      for (const auto& [Libelle, Origine] : C.Attendues) Attendues.emplace_back(Libelle, Origine);
      EXPECT_EQ(Lues, Attendues);
      const Cardinal Standard = Maquettes.GetNumeroMaquetteStandard();
      // Number 0 means no standard template. When one is expected, 0 is turned into an empty
      // label, so the comparison fails without reading an article that does not exist.
      if (C.Standard)
        EXPECT_EQ(Standard != 0 ? Maquettes.Lire(Standard).Libelle : String(), C.Standard);
      else
        EXPECT_EQ(Standard, 0u);
    }
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
