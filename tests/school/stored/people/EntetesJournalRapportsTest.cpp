// The print headers, the base journal, the import reports and the exit regimes on a real stored
// school base: the layout each base gets, the older journal entries read from their bytes, the
// built-in main header, the default exit regime, and a report whose external file is missing.
#include "tests/support/school/stored/core/AideBaseDor.h"
#include "tests/support/school/stored/people/AideParametresBaseDor.h"
#include "core/base/Chaines.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/communication/NetTableDor_Entete.h"
#include "school/stored/teaching/NetTableDor_InformationBase.h"
#include "school/stored/communication/NetTableDor_RapportDImport.h"
#include "school/stored/lists/NetTableDor_RegimeSortie.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "school/tables/communication/TableCP_Entete.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/teaching/TableDor_InformationBase.h"
#include "school/tables/communication/TableDor_RapportDImport.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "school/tables/parameters/Type_Support.h"

namespace qv {
namespace test {
namespace {

// Checks four stored tables on bases loaded for a given product and version: "ENTETE",
// "INFORMATIONBASE", "RAPPORTDIMPORT" and "REGIMESORTIE". Table finds the stored table, Lire
// pushes one article's bytes through it into the table in memory, and Ecrire turns a record number
// back into bytes. Round trips write from one base and read into a second one, so nothing left in
// memory can hide a loss. Other tests run the creation of the initial articles, or save a base
// file and open it again. SetUp registers the stored tables first.
class EntetesJournalRapports : public StoreTest {
 protected:
  // Names the protected article steps of the stored tables (called on the table itself).
  struct TNetXiLecture : TNetXi {
    using TNetXi::EcrireArticle;
    using TNetXi::LireArticle;
  };
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  static TNetXi& Table(TBaseDorEssai& ABase, const String& ANom) {
    // Throws instead of returning null, so callers can use the reference at once; a missing table
    // then fails the test with its name.
    TNetXi* Table = ABase.Net().TrouverNetXi(ANom);
    if (!Table) throw Exception(u"no stored table " + ANom);
    return *Table;
  }
  // Reads one article from AOctets, which it must consume whole.
  template <class T>
  static void Lire(TNetXi& ATable, const TBytes& AOctets, TRef<IErreur>& AErreur) {
    const auto Formatter = essai::Lecteur(AOctets);
    // T must be the record type of ATable's table. The article is dropped here: the read also adds
    // it to the table in memory, where the tests look for it.
    T Article{};
    (ATable.*&TNetXiLecture::LireArticle)(Formatter.get(), AErreur, &Article);
    // Catches a layout that stops short or runs on into the next article, even when the fields it
    // did read look right.
    EXPECT_EQ(essai::Position(*Formatter), static_cast<Int64>(AOctets.size()));
  }
  // The bytes come back even when AErreur is set, which lets a test check what is written in place
  // of a refused article.
  static TBytes Ecrire(TNetXi& ATable, Cardinal ANumero, TRef<IErreur>& AErreur) {
    auto Formatter = essai::Ecrivain();
    (ATable.*&TNetXiLecture::EcrireArticle)(Formatter.get(), ANumero, AErreur);
    return essai::Ecrits(*Formatter);
  }
};

TEST_F(EntetesJournalRapports, LesEnregistrementsOntLeursTaillesEtDecalagesStockes) {
  const std::pair<const TInfoType*, Integer> Tailles[] = {
      {InfoType<TypeNetEnteteCP>(), 100},
      {InfoType<TypeNetInformationBase>(), 70},
      {InfoType<TypeInfoBaseApplication>(), 32},
      {InfoType<TypeNetInformationBaseVLTAvantDorvan>(), 40},
      {InfoType<TypeNetInformationBaseVLTAvant11_0_0>(), 32},
      {InfoType<TypeNetRapportDImport>(), 25},
  };
  for (const auto& [Info, Taille] : Tailles) EXPECT_EQ(Info->FTailleStockee, Taille) << StringVersUtf8(Info->FNom);
  // Finds a stored field by its name. An unknown name gives -1, which equals none of the expected
  // offsets, so a renamed field fails too.
  const auto Decalage = [](const TInfoType* AInfo, const char16_t* ANom) {
    for (const TChampEnregistrement& C : *AInfo->FChamps)
      if (C.FNom == ANom) return static_cast<Integer>(C.FDecalageStocke);
    return -1;
  };
  EXPECT_EQ(Decalage(InfoType<TypeNetEnteteCP>(), u"Texte"), 22);
  EXPECT_EQ(Decalage(InfoType<TypeNetEnteteCP>(), u"Couleur"), 75);
  // The logo is the last field: 96 and its 4 bytes make the 100 of the whole record.
  EXPECT_EQ(Decalage(InfoType<TypeNetEnteteCP>(), u"Logo"), 96);
  EXPECT_EQ(Decalage(InfoType<TypeNetInformationBase>(), u"ApplicationInfo"), 18);
  // 18 plus the 32 bytes of TypeInfoBaseApplication gives 50, and the remaining 20 bytes complete
  // the 70.
  EXPECT_EQ(Decalage(InfoType<TypeNetInformationBase>(), u"BaseInfo"), 50);
  EXPECT_EQ(Decalage(InfoType<TypeInfoBaseApplication>(), u"TitreApplication"), 28);
  EXPECT_EQ(Decalage(InfoType<TypeNetInformationBaseVLTAvantDorvan>(), u"CodeImport"), 5);
  // The code takes 26 bytes from offset 5 and ends at 31; one byte of padding puts the date on a
  // multiple of 8.
  EXPECT_EQ(Decalage(InfoType<TypeNetInformationBaseVLTAvantDorvan>(), u"Date"), 32);
  EXPECT_EQ(Decalage(InfoType<TypeNetInformationBaseVLTAvant11_0_0>(), u"Date"), 24);
  // The set of products is a single byte at the end, hence the odd total of 25.
  EXPECT_EQ(Decalage(InfoType<TypeNetRapportDImport>(), u"ProduitsUtilisateurs"), 24);
}

TEST_F(EntetesJournalRapports, LesTablesStockeesSuiventLeGenreEtLaVersion) {
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    const char16_t* Journal;  // nullptr: not stored
    const char16_t* Rapports;
    bool FichierJournal;  // ".IBA" beside the base file
  };
  const TCas Cas[] = {
      {PQV_VELTRAC, {10, 9}, u"TNetInformationBaseVLTAvant11_0_0", nullptr, true},
      {PQV_VELTRAC, {11}, u"TNetInformationBaseVLTAvantDorvan", nullptr, false},
      {PQV_VELTRAC, {19, 5}, u"TNetInformationBaseVLTAvantDorvan", nullptr, false},
      // The one-number 20 is below 20.0.0.0, where the reports appear.
      {PQV_VELTRAC, {20}, u"TNetInformationBase", nullptr, false},
      {PQV_VELTRAC, {20, 0, 0, 1}, u"TNetInformationBase", u"TNetRapportDImport", false},
      {PQV_DORVAN, {19}, nullptr, nullptr, false},
      {PQV_DORVAN, {20, 0, 0, 0}, u"TNetInformationBase", u"TNetRapportDImport", false},
      {PQV_KRT, {16}, nullptr, nullptr, false},
      {PQV_ZQ, {9}, u"TNetInformationBase", nullptr, false},
      {PQV_ZQ, {10, 0, 0, 0}, u"TNetInformationBase", u"TNetRapportDImport", false},
      {PQV_BASEUTILISATEUR, {3}, u"TNetInformationBase", u"TNetRapportDImport", false},
  };
  // A table that isn't stored gives an empty name, so presence and layout are checked by one
  // comparison.
  const auto Classe = [](TBaseDorEssai& ABase, const char16_t* ANom) {
    TNetXi* T = ABase.Net().TrouverNetXi(ANom);
    return T ? T->ClasseObjet().NomClasse() : String();
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    // One test base object serves all the cases; a new stored base is asked for before each load.
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    EXPECT_EQ(Classe(Base, u"INFORMATIONBASE"), String(C.Journal ? C.Journal : u""));
    EXPECT_EQ(Classe(Base, u"RAPPORTDIMPORT"), String(C.Rapports ? C.Rapports : u""));
    // The separate journal file goes with the oldest layout: among these cases, just 10.9 has it.
    EXPECT_EQ(Base.Net().FichierParExtension(u".IBA") != nullptr, C.FichierJournal);
    // The print headers are always registered, appearing at 20.
    TNetXi& Entetes = Table(Base, u"ENTETE");
    EXPECT_EQ(Entetes.ClasseObjet().NomClasse(), u"TNetEntete");
    EXPECT_EQ(Entetes.GetTable(), Base.Xi().Table<TXiEntete>());
    EXPECT_EQ(VersionEnChaine(Entetes.GetVersionApparition(), u"."), u"20.0.0.0");
  }
}

TEST_F(EntetesJournalRapports, LesCodesDeLAncienJournalDonnentOperationEtResultat) {
  struct TCas {
    // An Integer and not the enumeration, so that the table can hold 200.
    Integer Provenance;
    const char16_t* Code;
    TypeInfoBaseOperation Operation;
    TypeInfoBaseResultatOperation Resultat;
    // The first three version numbers; {} leaves them at zero.
    std::array<Cardinal, 3> Version;
    const char16_t* Application;
  };
  // The meaning of a code depends on its origin: "0" is an import under DepuisAutre and undefined
  // under 200. A "-1:" marks a failure, and spaces or a second mark don't disturb it. Under
  // DepuisAncienFormat the code is a version instead: "9.0.2" gives 9, 0, 2, while "9.x.2" stops
  // at the x and gives 9, 0, 0 without an application name.
  const TCas Cas[] = {
      {DepuisVeltrac, u"-1:1123", IBO_ImportLoginsMDPProfs, IBR_Echec, {}, u""},
      {DepuisVeltrac, u"1122", IBO_NonDefini, IBR_Ok, {}, u""},
      {DepuisVeltrac, u" -1: 22 -1:", IBO_ImportAbsRetBase, IBR_Echec, {}, u""},
      {DepuisVeltrac, u"1010", IBO_ImportMotifAbsRet, IBR_Ok, {}, u""},
      {DepuisAutre, u"3", IBO_NonDefini, IBR_Ok, {}, u""},
      {DepuisAutre, u"0", IBO_ImportCOBAAbs, IBR_Ok, {}, u""},
      {DepuisKrT, u"7", IBO_ImportKRTAuto, IBR_Ok, {}, u""},
      {DepuisStsWeb, u"1", IBO_ImportSTSMaj, IBR_Ok, {}, u""},
      {DepuisSconet, u"abc", IBO_NonDefini, IBR_Ok, {}, u""},
      {200, u"0", IBO_NonDefini, IBR_Ok, {}, u""},  // an origin beyond the enumeration
      {DepuisAncienFormat, u"9.0.2", IBO_Conversion, IBR_Ok, {9, 0, 2}, u"VELTRAC"},
      {DepuisAncienFormat, u"-1:10.1.3.4", IBO_Conversion, IBR_Echec, {10, 1, 3}, u"VELTRAC"},
      {DepuisAncienFormat, u"9.x.2", IBO_Conversion, IBR_Ok, {9, 0, 0}, u""},
      {DepuisAncienFormat, u"0.5", IBO_Conversion, IBR_Ok, {0, 5, 0}, u""},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Code));
    const TypeInformationBase I =
        InformationBaseAncienne(12, static_cast<TypeGenreProvenance>(C.Provenance), C.Code, 40000.25);
    EXPECT_EQ(I.Ident, 12u);
    EXPECT_EQ(I.Date, 40000.25);
    EXPECT_EQ(I.Operation, C.Operation);
    EXPECT_EQ(I.ResultatOperation, C.Resultat);
    EXPECT_EQ(I.BaseInfo.NoVersion, C.Version[0]);
    EXPECT_EQ(I.BaseInfo.NoSousVersion, C.Version[1]);
    EXPECT_EQ(I.BaseInfo.NoRelease, C.Version[2]);
    EXPECT_EQ(I.BaseInfo.NomApplication, C.Application);
    // From here on the fields have no source in an old entry, so they must hold the same neutral
    // values whatever the code was.
    EXPECT_EQ(I.ComplementInfo, u"");
    EXPECT_EQ(I.ApplicationInfo.TypeAppli, IBTA_NonDefini);
    EXPECT_EQ(I.ApplicationInfo.PaysDistribution, IBP_FRANCE);
    EXPECT_EQ(I.ApplicationInfo.Version.NoVersion, 0u);
  }
}

// The older entries as their bases store them: raw 32-byte records below 11, a marker and the
// fields one by one from 11; neither layout is ever written.
TEST_F(EntetesJournalRapports, LesAnciennesEntreesSeLisentDeLeursOctets) {
  // Expects a single entry and returns it by its number, whatever its ident. With none, it returns
  // an empty record so that the checks after it fail without reading a number that doesn't exist.
  const auto Entree = [](TBaseDorEssai& ABase) {
    const auto Numeros = ABase.Xi().Table<TXiInformationBase>()->ListeNumeros();
    EXPECT_EQ(Numeros.size(), 1u);
    return Numeros.empty() ? TypeInformationBase{} : ABase.Xi().Table<TXiInformationBase>()->Lire(Numeros[0]);
  };
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 9});
    TOctetsBloc O;
    // No marker here: the raw record starts with its ident. 4 + 1 for ident and origin, 1 for the
    // length, 7 characters and 11 zeros make 24, where the date begins.
    O.C(31).Octet(DepuisVeltrac).Octet(7).Brut(TBytes{'-', '1', ':', '1', '1', '2', '3'}).Brut(TBytes(18 - 7, 0));
    O.D(39000.5);
    ASSERT_EQ(O.Octets().size(), 32u);
    TRef<IErreur> Erreur;
    TNetXi& Journal = Table(Base, u"INFORMATIONBASE");
    Lire<TypeInformationBase>(Journal, O.Octets(), Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    const TypeInformationBase I = Entree(Base);
    EXPECT_EQ(I.Ident, 31u);
    EXPECT_EQ(I.Date, 39000.5);
    // The code "-1:1123" has gone through the same translation as in the previous test: 1123 gives
    // the operation, "-1:" the failure.
    EXPECT_EQ(I.Operation, IBO_ImportLoginsMDPProfs);
    EXPECT_EQ(I.ResultatOperation, IBR_Echec);
    // Never written: the article goes out as not written, with an error.
    EXPECT_EQ(Ecrire(Journal, Journal.GetTable()->ListeNumeros()[0], Erreur), TOctetsBloc().C(CanariArticleNonEcrit).Octets());
    EXPECT_TRUE(Erreur);
  }
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {19});
    // The short string as its 26 bytes (length, then 12 UTF-16 units); no padding byte.
    TOctetsBloc O;
    // After the marker come 4 bytes of ident, 1 of origin, 2 of length, 24 of characters and 8 of
    // date: 39, one less than the 40 of the record in memory.
    O.C(CanariArticle).C(32).Octet(DepuisAncienFormat).W(5);
    for (char16_t C : std::u16string_view(u"9.0.2")) O.W(C);
    // Five units are used out of twelve, so seven remain, two bytes each.
    O.Brut(TBytes(2 * 7, 0)).D(41000);
    ASSERT_EQ(O.Octets().size(), 4u + 39u);
    TRef<IErreur> Erreur;
    Lire<TypeInformationBase>(Table(Base, u"INFORMATIONBASE"), O.Octets(), Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    const TypeInformationBase I = Entree(Base);
    EXPECT_EQ(I.Ident, 32u);
    EXPECT_EQ(I.Date, 41000);
    EXPECT_EQ(I.Operation, IBO_Conversion);
    EXPECT_EQ(I.ResultatOperation, IBR_Ok);
    // The code was a version, so it lands in the base's information and not in the application's.
    EXPECT_EQ(I.BaseInfo.NoVersion, 9u);
    EXPECT_EQ(I.BaseInfo.NoSousVersion, 0u);
    EXPECT_EQ(I.BaseInfo.NoRelease, 2u);
    EXPECT_EQ(I.BaseInfo.NomApplication, u"VELTRAC");
  }
}

// A current entry and a current header go out and come back unchanged.
TEST_F(EntetesJournalRapports, LesLayoutsCourantsSeRelisentALIdentique) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  TypeInformationBase I{};
  I.Ident = 4;
  I.Date = 45000.75;
  I.Operation = IBO_PROECOFusionDesEtablissements;
  I.ResultatOperation = IBR_Echec;
  // Six letters but seven bytes, since the accented letter takes two in UTF-8; the expected size
  // below counts bytes.
  I.ComplementInfo = u"détail";
  I.ApplicationInfo.Version = {u"VELTRAC", 21, 0, 0, 15};
  I.ApplicationInfo.IDNomProduit = u"VLT";
  I.ApplicationInfo.TypeAppli = IBTA_Dastrel;
  I.ApplicationInfo.PaysDistribution = IBP_MAROC;
  I.ApplicationInfo.TitreApplication = u"Serveur";
  I.BaseInfo = {u"VELTRAC", 20, 1, 2, 3};
  TypeEnteteCP E;
  // E is declared without an initialiser, so the table's defaults are set first and the fields
  // under test after them. The expected size also relies on the untouched texts being empty.
  Base.Xi().Table<TXiEntete>()->InitialiserContenu(E);
  E.Ident = 8;
  E.Libelle = u"Lycée";
  E.Texte[4] = u"ligne 5";
  // Both fonts are given, and their names count in the expected size: 5 and 7 bytes.
  E.Police = {u"Arial", u"Verdana"};
  E.Couleur[2] = -1;
  E.AlignementTexte = at_Droit;
  E.Logo = {1, 2, 3};

  // The second base has the same product and version, hence the same layout, but starts without
  // these records.
  TBaseDorEssai Relue;
  Relue.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  // Creates the record in Base, writes it, reads the bytes into Relue and compares the whole
  // record. ATaille leaves out the marker, whose 4 bytes are added in the check. For the header it
  // comes to 100 + 28 = 128, so 132 bytes in all.
  const auto AllerRetour = [&](const char16_t* ANom, auto* ATable, const auto& AArticle, size_t ATaille) {
    SCOPED_TRACE(StringVersUtf8(ANom));
    TRef<IErreur> Erreur;
    const TBytes Octets = Ecrire(Table(Base, ANom), ATable->CreerArticleSansControle(AArticle), Erreur);
    EXPECT_FALSE(Erreur);
    EXPECT_EQ(Octets.size(), 4 + ATaille);
    using T = std::decay_t<decltype(AArticle)>;
    Lire<T>(Table(Relue, ANom), Octets, Erreur);
    EXPECT_FALSE(Erreur);
    auto* Lue = Relue.Xi().Table<std::remove_pointer_t<decltype(ATable)>>();
    ASSERT_EQ(Lue->NombreArticles(), 1u);
    // Looked up by ident, because the record's number belongs to the base it was created in.
    EXPECT_EQ(Lue->Lire(Lue->NumeroDeIdent(AArticle.Ident)), AArticle);
  };
  // 70 bytes less the application's 2 bytes of padding, the five texts each adding its UTF-8
  // length.
  AllerRetour(u"INFORMATIONBASE", Base.Xi().Table<TXiInformationBase>(), I, 68 + 7 + 7 + 3 + 7 + 7);
  // 100 bytes, the texts and the logo adding theirs.
  AllerRetour(u"ENTETE", Base.Xi().Table<TXiEntete>(), E, 100 + 6 + 7 + 5 + 7 + 3);
}

// The main header: found by its origin or created as "Principal"; a received copy creates none.
TEST_F(EntetesJournalRapports, LEntetePrincipalEstTrouveOuCreeSaufDansUneCopieRecue) {
  // Crees counts the headers added by both runs together, so 1 also proves that the second run
  // added none.
  struct TCas {
    const char* Nom;
    bool Existant;
    bool Recue;
    size_t Crees;
    const char16_t* Libelle;  // of the main header; nullptr: none
  };
  const TCas Cas[] = {
      {"new base", false, false, 1, u"Principal"},
      {"received copy", false, true, 0, nullptr},
      {"base holding one", true, false, 0, u"Maison"},
      {"received copy holding one", true, true, 0, u"Maison"},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
    TXiEntete& Entetes = *Base.Xi().Table<TXiEntete>();
    TypeEnteteCP E;
    // A plain header is put in first in all four cases. It must not be mistaken for the main one,
    // which is known by its origin and not by its place or label.
    Entetes.InitialiserContenu(E);
    E.Ident = 3;
    E.Libelle = u"Utilisateur";
    Entetes.CreerArticleSansControle(E);
    if (C.Existant) {
      // E is reused: the ident, the label and the origin change, the rest stays as set above.
      E.Ident = 5;
      E.Libelle = u"Maison";
      E.OrigineCreation = OCE_Pre_Principal;
      Entetes.CreerArticleSansControle(E);
    }
    // Taken after the test's own headers are in, so that just those made by the initialisation are
    // counted.
    const size_t Avant = Entetes.NombreArticles();
    // Twice: the second run finds what the first made.
    for (int Passage = 0; Passage < 2; ++Passage) Base.Xi().InitialiserArticlesInitiaux(&TXiEntete::Classe(), C.Recue);
    EXPECT_EQ(Entetes.NombreArticles() - Avant, C.Crees);
    const Cardinal Principal = Entetes.NumeroEntetePrincipal();
    if (!C.Libelle) {
      EXPECT_EQ(Principal, 0u);
      continue;
    }
    ASSERT_NE(Principal, 0u);
    const TypeEnteteCP P = Entetes.Lire(Principal);
    EXPECT_EQ(P.Libelle, C.Libelle);
    EXPECT_EQ(P.OrigineCreation, OCE_Pre_Principal);
    // Holds for a main header the base already had as well as for a created one.
    EXPECT_FALSE(Entetes.EstSupprimable(Principal));
    if (!C.Existant) {
      TypeEnteteCP Defaut;
      Entetes.InitialiserContenu(Defaut);
      // The ident is copied since the table chose it. With the origin and the label set too, any
      // other difference from the defaults makes the comparison fail.
      Defaut.Ident = P.Ident;
      Defaut.OrigineCreation = OCE_Pre_Principal;
      Defaut.Libelle = u"Principal";
      EXPECT_EQ(P, Defaut) << "the table's defaults";
    }
  }
}

TEST_F(EntetesJournalRapports, LeGestionnaireNeSertQuUneBaseScolaire) {
  // A base that creates no tables and is not a school base.
  struct TBaseNue : TBaseXi {
    using TBaseXi::TBaseXi;
    void CreerTables() override {}
  };
  const auto Base = TBaseXi::Creer<TBaseNue>(0);
  // The refusal comes when the manager is built, before it could be asked to create an article.
  EXPECT_THROW(Creer<TGestionnaireArticlesInitiauxEntete>(Base.get()), EInvalidCast);
}

// A new base file gets its main header, written and read back with the base.
TEST_F(EntetesJournalRapports, UneBaseCreeeGardeSonEntetePrincipalALaRelecture) {
  const String Nom = FDossier.Fichier("entetes.vlt");
  {
    // The inner block destroys the first base before the file is opened again, so what is read
    // next comes from the file.
    TBaseParametresDor Base;
    Base.Creer(Nom);
    const TXiEntete& Entetes = *Base.Xi().Table<TXiEntete>();
    ASSERT_EQ(Entetes.NombreArticles(), 1u);
    EXPECT_NE(Entetes.NumeroEntetePrincipal(), 0u);
    Base.Enregistrer();
  }
  TBaseParametresDor Relue;
  Relue.Ouvrir(Nom);
  const TXiEntete& Entetes = *Relue.Xi().Table<TXiEntete>();
  // Still one: opening the file found the saved header and did not add a second.
  ASSERT_EQ(Entetes.NombreArticles(), 1u);
  ASSERT_NE(Entetes.NumeroEntetePrincipal(), 0u);
  EXPECT_EQ(Entetes.Lire(Entetes.NumeroEntetePrincipal()).Libelle, u"Principal");
}

// The exit regimes: the layout and appearance by product and version, a current regime written
// and read back, an older 524-byte regime read from its bytes.
TEST_F(EntetesJournalRapports, LesRegimesDeSortieSuiventLaVersionEtSeRelisent) {
  EXPECT_EQ(InfoType<TypeNetRegimeSortie>()->FTailleStockee, 12);
  // 4 bytes of ident, then two short strings, each with a 2-byte length: 2 + 2 * 3 for the code
  // and 2 + 2 * 255 for the label, so 4 + 8 + 512.
  EXPECT_EQ(InfoType<TypeNetRegimeSortieDorAvant2000>()->FTailleStockee, 524);
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    const char16_t* Layout;
    const char16_t* Apparition;  // nullptr: every version
  };
  // Appearance and layout are separate: at 12.1 PQV_VELTRAC already has the table but still in the
  // older layout. PQV_ZQ has the older one at 9.
  const TCas Cas[] = {
      {PQV_VELTRAC, {12, 1}, u"TNetRegimeSortieDorAvant2000", u"12.0.0.0"},
      {PQV_VELTRAC, {21, 0, 0, 15}, u"TNetRegimeSortie", u"12.0.0.0"},
      {PQV_DORVAN, {20, 0, 0, 1}, u"TNetRegimeSortie", u"20.0.0.0"},
      {PQV_ZQ, {9}, u"TNetRegimeSortieDorAvant2000", nullptr},
  };
  for (const TCas& C : Cas) {
    TBaseDorEssai Base;
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(StringVersUtf8(C.Layout));
    TNetXi& Regimes = Table(Base, u"REGIMESORTIE");
    EXPECT_EQ(Regimes.ClasseObjet().NomClasse(), C.Layout);
    EXPECT_EQ(Regimes.GetTable(), Base.Xi().Table<TXiRegimeSortie>());
    // Without an expected version there is nothing to compare, and the check is left out.
    if (C.Apparition) {
      EXPECT_EQ(VersionEnChaine(Regimes.GetVersionApparition(), u"."), C.Apparition);
    }
  }

  // Base writes and Relue reads; equal versions give them the same layout.
  TBaseDorEssai Base, Relue;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  Relue.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  const TypeRegimeSortie R{6, u"EXT", u"Externe libre"};
  TRef<IErreur> Erreur;
  const TBytes Octets =
      Ecrire(Table(Base, u"REGIMESORTIE"), Base.Xi().Table<TXiRegimeSortie>()->CreerArticleSansControle(R), Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(Octets.size(), 4u + 12u + 3u + 13u);  // the marker, the record, the texts' UTF-8
  Lire<TypeRegimeSortie>(Table(Relue, u"REGIMESORTIE"), Octets, Erreur);
  EXPECT_FALSE(Erreur);
  TXiRegimeSortie& Lus = *Relue.Xi().Table<TXiRegimeSortie>();
  ASSERT_EQ(Lus.NombreArticles(), 1u);
  EXPECT_EQ(Lus.Lire(Lus.NumeroDeIdent(6)), R);

  // The older record: a damaged code length reads no further than its room.
  TBaseDorEssai Ancienne;
  Ancienne.Charger(PQV_VELTRAC, {19});
  TOctetsBloc O;
  // The announced length is 200 while the code has room for 3 units. Believing it would carry the
  // read into the label; the result expected below is "DP4".
  O.C(CanariArticle).C(9).W(200);
  for (char16_t Car : std::u16string_view(u"DP4")) O.W(Car);
  // Eleven units: the ten of the literal and the final e written apart. The zeros after them fill
  // the label's room of 255, 488 bytes.
  O.W(11);
  for (char16_t Car : std::u16string_view(u"Demi-pensé")) O.W(Car);
  O.W(u'e').Brut(TBytes(2 * (255 - 11), 0));
  ASSERT_EQ(O.Octets().size(), 4u + 524u);
  Lire<TypeRegimeSortie>(Table(Ancienne, u"REGIMESORTIE"), O.Octets(), Erreur);
  EXPECT_FALSE(Erreur);
  TXiRegimeSortie& Anciens = *Ancienne.Xi().Table<TXiRegimeSortie>();
  ASSERT_EQ(Anciens.NombreArticles(), 1u);
  EXPECT_EQ(Anciens.Lire(Anciens.NumeroDeIdent(9)), (TypeRegimeSortie{9, u"DP4", u"Demi-pensée"}));
}

// The default exit regime, of empty code: created once on a writable base (a second run finds
// it), looked for only on a read-only base, kept when the base already holds one.
TEST_F(EntetesJournalRapports, LeRegimeDeSortieParDefautEstTrouveOuCreeSaufEnLectureSeule) {
  // Existant puts a default regime in beforehand, LectureSeule goes to the initialisation, Crees
  // counts the additions of both runs, and ParDefaut tells whether a default must be found
  // afterwards.
  struct TCas {
    const char* Nom;
    bool Existant;
    bool LectureSeule;
    size_t Crees;
    bool ParDefaut;
  };
  const TCas Cas[] = {
      {"new base", false, false, 1, true},
      {"read-only base", false, true, 0, false},
      {"base holding one", true, false, 0, true},
      {"read-only base holding one", true, true, 0, true},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
    TXiRegimeSortie& Regimes = *Base.Xi().Table<TXiRegimeSortie>();
    // An ordinary regime, present in all the cases, which must not be taken for the default.
    Regimes.CreerArticleSansControle(TypeRegimeSortie{3, u"INT", u"Interne"});
    // Stays 0 when the case holds no default beforehand.
    Cardinal Existant = 0;
    if (C.Existant) Existant = Regimes.CreerArticleSansControle(TypeRegimeSortie{5, u"", u"Libre"});
    const size_t Avant = Regimes.NombreArticles();
    for (int Passage = 0; Passage < 2; ++Passage)
      Base.Xi().InitialiserArticlesInitiaux(&TXiRegimeSortie::Classe(), C.LectureSeule);
    EXPECT_EQ(Regimes.NombreArticles() - Avant, C.Crees);
    const Cardinal ParDefaut = Regimes.NumeroRegimeSortieParDefaut();
    // A read-only base without a default stays without one, and the lookup answers 0. There is
    // then no record to read.
    if (!C.ParDefaut) {
      EXPECT_EQ(ParDefaut, 0u);
      continue;
    }
    ASSERT_NE(ParDefaut, 0u);
    if (C.Existant) {
      // The same number as before: the regime was kept, not replaced by a new one.
      EXPECT_EQ(ParDefaut, Existant);
    }
    EXPECT_EQ(Regimes.Lire(ParDefaut).Code, u"");
    EXPECT_FALSE(Regimes.EstSupprimable(ParDefaut));
  }
}

// A new base file gets its default exit regime, written and found again at the next load.
TEST_F(EntetesJournalRapports, UneBaseCreeeRetrouveSonRegimeDeSortieParDefaut) {
  const String Nom = FDossier.Fichier("regimes.vlt");
  // Declared outside the block because it must outlive the first base.
  Cardinal Ident = 0;
  {
    TBaseParametresDor Base;
    Base.Creer(Nom);
    const TXiRegimeSortie& Regimes = *Base.Xi().Table<TXiRegimeSortie>();
    ASSERT_EQ(Regimes.NombreArticles(), 1u);
    ASSERT_NE(Regimes.NumeroRegimeSortieParDefaut(), 0u);
    // The ident is kept rather than the number, as it is part of the stored record and can be
    // compared between two loads.
    Ident = Regimes.Lire(Regimes.NumeroRegimeSortieParDefaut()).Ident;
    Base.Enregistrer();
  }
  TBaseParametresDor Relue;
  Relue.Ouvrir(Nom);
  const TXiRegimeSortie& Regimes = *Relue.Xi().Table<TXiRegimeSortie>();
  // One regime after the load: the saved default was found and no other was created beside it.
  ASSERT_EQ(Regimes.NombreArticles(), 1u);
  ASSERT_NE(Regimes.NumeroRegimeSortieParDefaut(), 0u);
  EXPECT_EQ(Regimes.Lire(Regimes.NumeroRegimeSortieParDefaut()).Ident, Ident);
}

// A report whose external file is missing is still read, with number 0 and one error gathered
// under the table's name; one whose file exists gets its number, and writes back alike.
TEST_F(EntetesJournalRapports, UnRapportSansFichierExterneEstGardeAvecUneErreur) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  TXiFichierExterne::TEnregistrement Fichier{};
  Fichier.Ident = 7;
  // The reports in the bytes name this file by its ident 7; once loaded they must hold this number
  // instead.
  const Cardinal NumeroFichier = Base.Xi().Table<TXiFichierExterne>()->CreerArticleSansControle(Fichier);
  ASSERT_NE(NumeroFichier, 0u);
  // Builds one report: marker, ident, label, date, creator 9, the external file's ident and the
  // set of products. The set has one bit per product, and 0x14 sets bits 2 and 4. The lambda's
  // auto return type makes a copy of the bytes, so they outlive the local block O.
  const auto Rapport = [](Cardinal AIdent, Cardinal AFichier) {
    TOctetsBloc O;
    O.C(CanariArticle).C(AIdent).Chaine(u"Import").D(45000);
    return O.C(9).C(AFichier).Octet(0x14).Octets();  // PQV_KRT and PQV_ZQ
  };
  // Fetched before the next line, whose local variable Table hides the fixture's method of that
  // name for the rest of the test.
  TNetXi& Rapports = Table(Base, u"RAPPORTDIMPORT");
  TXiRapportDImport& Table = *Base.Xi().Table<TXiRapportDImport>();

  // Read through the table's read loop.
  TBytes Deux = Rapport(1, 0);
  // The valid report comes second, so reading it proves that the error of the first did not stop
  // the loop.
  const TBytes Second = Rapport(2, 7);
  Deux.insert(Deux.end(), Second.begin(), Second.end());
  const auto Formatter = essai::Lecteur(Deux);
  Rapports.SetNombreArticlesLus(2);
  TRef<IErreur> Erreur;
  // This goes through DeserialiserContenu and not Lire, since the gathering of errors under the
  // table's name is what is checked.
  Rapports.DeserialiserContenu(Formatter.get(), Erreur);
  ASSERT_TRUE(Erreur);
  const String Messages = MessagesErreur(Erreur.get());
  EXPECT_NE(Messages.find(u"LireDonnee RAPPORTDIMPORT : Erreur chargement"), String::npos) << StringVersUtf8(Messages);
  EXPECT_NE(Messages.find(u"Article inexistant TXiFichierExterne - IDENT = 0"), String::npos);
  EXPECT_EQ(Messages.find(u"IDENT = 7"), String::npos) << "one error only";
  // The faulty report counts too: it keeps its other fields and loses just the link.
  ASSERT_EQ(Table.NombreArticles(), 2u);
  const TypeRapportDImport Sans = Table.Lire(Table.NumeroDeIdent(1));
  EXPECT_EQ(Sans.NumeroFichierExterne, 0u);
  EXPECT_EQ(Sans.Libelle, u"Import");
  EXPECT_EQ(Sans.Createur, 9u);
  EXPECT_EQ(Sans.ProduitsUtilisateurs, (TypeProduitsMessage{PQV_KRT, PQV_ZQ}));
  const Cardinal Avec = Table.NumeroDeIdent(2);
  EXPECT_EQ(Table.Lire(Avec).NumeroFichierExterne, NumeroFichier);

  // Written back: the file's ident, or 0 and a conversion error when the report has none.
  EXPECT_EQ(Ecrire(Rapports, Avec, Erreur), Second);
  // The variable still held the read's error when it was passed in, so a successful write leaves
  // it empty.
  EXPECT_FALSE(Erreur);
  // The bytes are ignored, as the error is what matters. It names a Numero where the read named an
  // IDENT: writing starts from the number in memory, reading from the stored ident.
  Ecrire(Rapports, Table.NumeroDeIdent(1), Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(MessagesErreur(Erreur.get()).find(u"Article inexistant TXiFichierExterne - Numero = 0"), String::npos);
}

}  // namespace
}  // namespace test
}  // namespace qv
