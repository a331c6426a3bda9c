/*
 * Checks how an import format, made of the column associations of each table and the reading
 * options, is written to an XML file and read back. Most tests use a fixture that builds a view
 * with two tables, a small preview object and a temporary folder, and that replaces the global
 * message display by one that collects the texts. TImportExportSauvegardeFormat keeps a tree of
 * properties from one call to the next, so many tests make one object read and write in turn and
 * look at what remains. The correspondence passed along belongs to the active table, so
 * SetTableActive must come before associating or reading. The remaining tests take the options,
 * the encoding numbers and the initial path of the format file on their own.
 */
#include "imports/engine/ImportExportSauvegardeFormat.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/config/Registre.h"
#include "core/config/SauvegardeurProprietes.h"
#include "core/objets/Version.h"
#include "imports/engine/ImportExportChampsStd.h"
#include "imports/engine/VltImportExportOptions.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/systeme/OutilsEssai.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {
namespace {

using essai::T;
using TV = TProprietes::TypeValeurProp;

// What counts here is the declared names; no test in this file runs the import. "Nom" exists in
// both tables, so a saved name has a meaning only together with its table.
class TImportElevesFormat : public TImport {
 public:
  void DeclarerChamps() override {
    AjouterChamp(new TChampImportString(u"Nom", true));
    AjouterChamp(new TChampImportString(u"Prenom", false));
  }
  void InitialiserImport(TCorrespondanceImport&) override {}
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
};

class TImportProfesseursFormat : public TImport {
 public:
  void DeclarerChamps() override {
    AjouterChamp(new TChampImportString(u"Nom", true));
    AjouterChamp(new TChampImportString(u"Matiere", false));
  }
  void InitialiserImport(TCorrespondanceImport&) override {}
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
};

class TVueTablesFormat : public TViewImportBase {
 public:
  void DeclarerTables() override {
    // The first text is the key under which the table is saved in the file, the second the
    // accented form. The order of declaration gives the index for SetTableActive: 0 for Eleves, 1
    // for Professeurs.
    DeclarerTable(u"Eleves", u"Élèves", [] { return TImportExport::Creer<TImportElevesFormat>(); },
                  std::vector<TypeViewImportExportChamp>{{u"Nom", u"Nom", 30}, {u"Prenom", u"Prénom", 30}}, u"");
    DeclarerTable(u"Professeurs", u"Professeurs", [] { return TImportExport::Creer<TImportProfesseursFormat>(); },
                  std::vector<TypeViewImportExportChamp>{{u"Nom", u"Nom", 30}, {u"Matiere", u"Matière", 30}}, u"");
  }
};

// The preview's view as the saved format sees it: its own four keys, then the product's options.
struct TVueApercuEssai {
  // The defaults passed to Get repeat the initial values of the members, so a key absent from the
  // file resets its option instead of leaving the previous value. FEncodage is not handled here:
  // the saving object reads and writes it.
  void LireOptions(const TProprietes& A) {
    FAvecEntete = A.Get(u"AVECENTETE", true);
    FLignesEntete = A.Get(u"LIGNESENTETE", Integer(1));
    FSeparateur = A.Get(u"SEPARATEUR", Integer(9));
    FToutVoir = A.Get(u"TOUTVOIR", false);
    FOptions.LireOptions(A);
  }
  void EcrireOptions(TProprietes& A) const {
    A.Affecter(u"AVECENTETE", TV::DepuisBoolean(FAvecEntete));
    A.Affecter(u"LIGNESENTETE", TV::DepuisInteger(FLignesEntete));
    A.Affecter(u"SEPARATEUR", TV::DepuisInteger(FSeparateur));
    A.Affecter(u"TOUTVOIR", TV::DepuisBoolean(FToutVoir));
    const_cast<TOptionsFormatImportVLT&>(FOptions).EcrireOptions(A);
  }
  // Keeps the name of the table for which options are requested, so that a test can check which
  // tables were read and in what order.
  void LireOptionsTable(const TProprietes&, StringView ANomTable) { FTablesLues.emplace_back(ANomTable); }
  void EcrireOptionsTable(TProprietes&, StringView) const {}

  Boolean FAvecEntete = true;
  Integer FLignesEntete = 1;
  Integer FSeparateur = 9;
  Boolean FToutVoir = false;
  TOptionsFormatImportVLT FOptions;
  // Null stands for no choice made; EcrireEncodageFormat then writes the same number as for ANSI.
  const TEncoding* FEncodage = nullptr;
  std::vector<String> FTablesLues;
};

class SauvegardeFormat : public ::testing::Test {
 protected:
  void SetUp() override {
    // The display function is global. It is kept here and put back in TearDown, since the lambda
    // captures this and would otherwise be left pointing to a destroyed fixture for the next test.
    FAncienAfficheur = AfficheurMessage();
    AfficheurMessage() = [this](bool, const String& AMessage, const String&, Byte, Byte, IControleAffichage*, bool, bool) {
      FMessages.push_back(AMessage);
      // Answers at once, so no dialog holds up the run.
      return mrOk;
    };
    FVue = TViewImportExportBase::Creer<TVueTablesFormat>();
    // Champ searches the active table, so one must be active before any association is made.
    FVue->SetTableActive(0);
  }
  void TearDown() override { AfficheurMessage() = FAncienAfficheur; }

  // Gives null for a name that is not in the active table. Associer then records a column without
  // a field, which Lu leaves out.
  TChampImport* Champ(StringView ANom) { return dynamic_cast<TChampImport*>(FVue->GetTable()->ChercherChampParNomRef(ANom)); }
  // The correspondence of the active table: each pair a source column and a field.
  void Associer(TCorrespondanceImport& ACorresp, std::initializer_list<std::pair<const char16_t*, const char16_t*>> APaires) {
    // Emptying first lets one correspondence serve for both tables without carrying columns over
    // from the previous one.
    ACorresp.Vider();
    for (const auto& [Source, Nom] : APaires) ACorresp.Associer(Source, Champ(Nom));
  }
  // Writes the associations as one text in column order, such as "1=Nom;2=Prenom;". Columns
  // without a field are skipped.
  static std::string Lu(const TCorrespondanceImport& ACorresp) {
    std::string R;
    for (Integer I = 0; I < ACorresp.NbChampsSources(); ++I) {
      const String Source = ACorresp.GetChampSource(I);
      if (TChampImport* C = ACorresp.GetAssocie(Source)) R += T(Source) + "=" + T(C->Nom()) + ";";
    }
    return R;
  }
  String Fichier(const char* ANom) { return FDossier.Texte(ANom); }

  DossierTemporaire FDossier;
  std::unique_ptr<TVueTablesFormat> FVue;
  TVueApercuEssai FApercu;
  std::vector<String> FMessages;
  TAfficheurMessage FAncienAfficheur;
};

TEST_F(SauvegardeFormat, DeuxTablesEnregistreesLUneApresLAutreSontGardees) {
  // The first object is destroyed at the end of the inner block, so the reading part can rely on
  // nothing but the file.
  const String Nom = Fichier("format.xml");
  {
    TImportExportSauvegardeFormat Format;
    TCorrespondanceImport Corresp(false);
    Associer(Corresp, {{u"1", u"Nom"}, {u"2", u"Prenom"}});
    Format.EcrireLesParametresDImport(Nom, FVue.get(), &FApercu, &Corresp);
    // Changing table comes before associating: Matiere exists in Professeurs and would not be
    // found in Eleves.
    FVue->SetTableActive(1);
    Associer(Corresp, {{u"3", u"Matiere"}});
    // The second write concerns the other table and must leave the sub-tree of the first one in
    // the file.
    Format.EcrireLesParametresDImport(Nom, FVue.get(), &FApercu, &Corresp);
  }
  // Read again by another object, as the next opening of the dialog does.
  TImportExportSauvegardeFormat Format;
  TCorrespondanceImport Corresp(false);
  FVue->SetTableActive(0);
  // A null result means no error. The final false says that this is not the initialisation, so a
  // message would be shown if something went wrong.
  EXPECT_FALSE(Format.LireLesParametresDImport(Nom, FVue.get(), &FApercu, &Corresp, false));
  EXPECT_EQ(Lu(Corresp), "1=Nom;2=Prenom;");
  FVue->SetTableActive(1);
  // No file name is passed: the second table comes from the tree loaded by the call above.
  Format.LireLaCorrespondance(FVue.get(), &FApercu, &Corresp);
  EXPECT_EQ(Lu(Corresp), "3=Matiere;");
  // One request per table read. The two writes made earlier add nothing to this list.
  EXPECT_EQ(FApercu.FTablesLues, (std::vector<String>{u"Eleves", u"Professeurs"}));
  EXPECT_TRUE(FMessages.empty());
}

// The file as written: the root, the declaration, "GENERAL" with every key, the active table's
// correspondence, and the sub-trees of the other tables kept as they were read.
TEST_F(SauvegardeFormat, LeFichierEcritEstCeluiAttendu) {
  const String Nom = Fichier("format.xml");
  // Each section prepares one check: Eleves has a column 9 that must disappear, Professeurs is
  // known but not active, Stages matches no table of the view, and GENERAL holds a key that is no
  // longer written.
  FDossier.Ecrire("format.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<IMPORT>
  <Proprietes nom="Eleves"><String nom="9">Nom</String></Proprietes>
  <Proprietes nom="Professeurs">
    <String nom="1">Nom</String>
    <String nom="DernierFichier">profs.csv</String>
  </Proprietes>
  <Proprietes nom="Stages"><String nom="3">Entreprise</String></Proprietes>
  <Proprietes nom="GENERAL"><Integer nom="ANCIENNE" val="1"/></Proprietes>
</IMPORT>
)");
  TImportExportSauvegardeFormat Format;
  TCorrespondanceImport Corresp(false);
  // Reading first puts the sections of the other tables into the tree; without it the write below
  // would have nothing of them to keep.
  Format.LireLesParametresDImport(Nom, FVue.get(), &FApercu, &Corresp, true);
  // Given in the order 2 then 1, while the file must list 1 before 2: keys are written sorted.
  Associer(Corresp, {{u"2", u"Prenom"}, {u"1", u"Nom"}});
  // Ends up beside the associations of the table, under DernierFichier.
  FVue->ViewTable()->FNomFichier = u"eleves.csv";
  FApercu.FLignesEntete = 2;
  // Saved as the number of the character: ';' becomes 59.
  FApercu.FSeparateur = u';';
  FApercu.FOptions.FDureeEnDecimal = true;
  FApercu.FOptions.FOptionListe = tfelUneParLigne;
  FApercu.FOptions.FSeparateurListe = u';';
  FApercu.FEncodage = &TEncoding::UTF8();
  Format.EcrireLesParametresDImport(Nom, FVue.get(), &FApercu, &Corresp);
  // Compares the whole text, so indentation and order count as well. The sub-tree of the active
  // table is replaced, not merged: column 9 is gone. ANCIENNE is gone from GENERAL, which is
  // rebuilt in full. Stages stays although no table bears that name. True is written as -1,
  // tfelUneParLigne as 2 and UTF-8 as 0.
  EXPECT_EQ(FDossier.Lire("format.xml"), R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<IMPORT>
  <Proprietes nom="Eleves">
    <String nom="1">Nom</String>
    <String nom="2">Prenom</String>
    <String nom="DernierFichier">eleves.csv</String>
  </Proprietes>
  <Proprietes nom="GENERAL">
    <Boolean nom="AVECENTETE" val="-1"/>
    <Boolean nom="DUREEENDECIMAL" val="-1"/>
    <Integer nom="ENCODAGE" val="0"/>
    <Boolean nom="FERMERAPRESACTION" val="0"/>
    <Integer nom="FORMATCIBLE" val="0"/>
    <Integer nom="LIGNESENTETE" val="2"/>
    <Integer nom="MODEDEPLOIEMENTLISTE" val="2"/>
    <Integer nom="SEPARATEUR" val="59"/>
    <Integer nom="SEPARATEURLISTE" val="59"/>
    <Boolean nom="TOUTVOIR" val="0"/>
  </Proprietes>
  <Proprietes nom="Professeurs">
    <String nom="1">Nom</String>
    <String nom="DernierFichier">profs.csv</String>
  </Proprietes>
  <Proprietes nom="Stages">
    <String nom="3">Entreprise</String>
  </Proprietes>
</IMPORT>
)");
}

TEST_F(SauvegardeFormat, SansLesClesDuProduitLesOptionsSontCellesParDefaut) {
  const String Nom = Fichier("format.xml");
  FDossier.Ecrire("format.xml", "<IMPORT><Proprietes nom=\"GENERAL\"><Integer nom=\"SEPARATEUR\" val=\"44\"/></Proprietes></IMPORT>");
  // Each option is moved away from its default before the read. If the read skipped an absent key
  // instead of resetting it, the old value would show in the checks below.
  TOptionsFormatImportVLT& O = FApercu.FOptions;
  O.FTypeFormat = ieFormatXML;
  O.FDureeEnDecimal = true;
  O.FOptionListe = tfelEnListe;
  O.FSeparateurListe = u'|';
  O.FFermerApresAction = true;
  FApercu.FEncodage = &TEncoding::UTF8();
  TImportExportSauvegardeFormat Format;
  // A null correspondence is accepted when just the options are wanted.
  Format.LireLesParametresDImport(Nom, FVue.get(), &FApercu, nullptr, false);
  // The one key present in the file is taken as it stands, which shows that the resets below are
  // not due to a failed read.
  EXPECT_EQ(FApercu.FSeparateur, 44);
  EXPECT_EQ(O.FTypeFormat, ieFormatString);
  EXPECT_FALSE(O.FDureeEnDecimal);
  EXPECT_EQ(O.FOptionListe, tfelValeurUnique);
  EXPECT_EQ(O.FSeparateurListe, u',');
  EXPECT_FALSE(O.FFermerApresAction);
  // The encodings are shared objects, so comparing addresses is enough.
  EXPECT_EQ(FApercu.FEncodage, &TEncoding::ANSI());
  // A new object holds the same.
  const TOptionsFormatImportVLT Nouveau;
  EXPECT_EQ(Nouveau.FSeparateurListe, u',');
  EXPECT_EQ(Nouveau.FOptionListe, tfelValeurUnique);
}

TEST(OptionsFormatImportVLT, ValeursLues) {
  // One key per row, followed by the three options expected after reading. A number outside the
  // known ones (7 or -1 for the list, 3 for the format) gives the default, and so does a text "2"
  // where an integer is expected. 0x10041 does not fit in 16 bits: cut down it would become 0x41,
  // the letter A, so the default comma is expected instead.
  const struct {
    const char16_t* Cle;
    TV Valeur;
    Integer Format, Liste;
    WideChar Separateur;
  } Cas[] = {
      {u"MODEDEPLOIEMENTLISTE", TV::DepuisInteger(7), ieFormatString, tfelValeurUnique, u','},
      {u"MODEDEPLOIEMENTLISTE", TV::DepuisInteger(3), ieFormatString, tfelEnListe, u','},
      {u"MODEDEPLOIEMENTLISTE", TV::DepuisInteger(-1), ieFormatString, tfelValeurUnique, u','},
      {u"MODEDEPLOIEMENTLISTE", TV::DepuisString(u"2"), ieFormatString, tfelValeurUnique, u','},
      {u"FORMATCIBLE", TV::DepuisInteger(2), ieFormatXML, tfelValeurUnique, u','},
      {u"FORMATCIBLE", TV::DepuisInteger(3), ieFormatString, tfelValeurUnique, u','},
      {u"SEPARATEURLISTE", TV::DepuisInteger(59), ieFormatString, tfelValeurUnique, u';'},
      {u"SEPARATEURLISTE", TV::DepuisInteger(0x10041), ieFormatString, tfelValeurUnique, u','},
  };
  for (const auto& C : Cas) {
    TProprietes P;
    P.Ajouter(C.Cle, C.Valeur);
    TOptionsFormatImportVLT O;
    // A mode that no row expects, so a read that left the option untouched would fail in every
    // case.
    O.FOptionListe = tfelUneParColonne;
    O.LireOptions(P);
    EXPECT_EQ(O.FTypeFormat, C.Format) << T(C.Cle);
    EXPECT_EQ(O.FOptionListe, C.Liste) << T(C.Cle);
    EXPECT_EQ(O.FSeparateurListe, C.Separateur) << T(C.Cle);
  }
}

TEST(EncodageFormat, NumerosDesEncodages) {
  // Null and ANSI share number 2, so a null encoding does not survive the round trip: it is read
  // back as ANSI.
  const std::pair<const TEncoding*, Integer> Cas[] = {
      {&TEncoding::UTF8(), 0}, {&TEncoding::Unicode(), 1}, {&TEncoding::ANSI(), 2}, {nullptr, 2}};
  for (const auto& [Encodage, Code] : Cas) {
    TProprietes P;
    EcrireEncodageFormat(P, Encodage);
    // The default -1 is not an encoding number, so a key that was not written would fail here.
    EXPECT_EQ(P.Get(u"ENCODAGE", Integer(-1)), Code);
    EXPECT_EQ(LireEncodageFormat(P), Encodage ? Encodage : &TEncoding::ANSI());
  }
  TProprietes P;
  EXPECT_EQ(LireEncodageFormat(P), &TEncoding::ANSI());
  // 9 matches no encoding and gives ANSI, as an absent key does.
  P.Ajouter(u"ENCODAGE", TV::DepuisInteger(9));
  EXPECT_EQ(LireEncodageFormat(P), &TEncoding::ANSI());
}

TEST_F(SauvegardeFormat, UnFichierAbsentALInitialisationNeDitRienEtGardeLArbre) {
  const String Nom = Fichier("format.xml");
  TImportExportSauvegardeFormat Format;
  TCorrespondanceImport Corresp(false);
  Associer(Corresp, {{u"4", u"Nom"}});
  Format.EcrireLesParametresDImport(Nom, FVue.get(), &FApercu, &Corresp);
  // Changes the correspondence but not the tree, which still holds 4=Nom from the write above. The
  // two must differ for the check after the failed read to mean anything.
  Associer(Corresp, {{u"7", u"Prenom"}});

  // The final true marks the initialisation: the error is returned to the caller and no message is
  // shown.
  TRef<IErreurStatut> E = Format.LireLesParametresDImport(Fichier("absent.xml"), FVue.get(), &FApercu, &Corresp, true);
  ASSERT_TRUE(E);
  EXPECT_EQ(E->Statut(), 132);
  EXPECT_TRUE(FMessages.empty());
  // The failed read still refills the correspondence from the tree, so 7=Prenom is replaced by
  // 4=Nom.
  EXPECT_EQ(Lu(Corresp), "4=Nom;");

  // Outside the initialisation the message is shown.
  Format.LireLesParametresDImport(Fichier("absent.xml"), FVue.get(), &FApercu, &Corresp, false);
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(T(FMessages[0]), T(u"Le fichier " + Fichier("absent.xml") + u" n'existe pas ou ne se trouve pas dans ce répertoire."));
  EXPECT_EQ(Lu(Corresp), "4=Nom;");
}

// A file refused whole: its message shown, the tree as it was before.
TEST_F(SauvegardeFormat, UnFichierRefuseLaisseLArbreTelQuel) {
  const String Bon = Fichier("bon.xml");
  TImportExportSauvegardeFormat Format;
  TCorrespondanceImport Corresp(false);
  Associer(Corresp, {{u"1", u"Nom"}});
  Format.EcrireLesParametresDImport(Bon, FVue.get(), &FApercu, &Corresp);
  // Reference text: writing again after each refused file must give exactly this.
  const std::string Avant = FDossier.Lire("bon.xml");

  // The cases fail at different stages: a document type declaration, a missing closing tag, an
  // element name that is not known, a plain value where a section is expected, and a file over the
  // size bound. The last one is marked by an empty Contenu and gets its size after being written.
  const struct {
    const char* Nom;
    std::string Contenu;
    const char* Attendu;  // in the message
  } Cas[] = {
      {"doctype.xml",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE IMPORT [<!ENTITY e \"Prenom\">]>\n<IMPORT><Proprietes nom=\"Eleves\"><String "
       "nom=\"1\">&e;</String></Proprietes></IMPORT>",
       "DOCTYPE"},
      {"casse.xml", "<IMPORT><Proprietes nom=\"Eleves\"></IMPORT>", "Erreur lors du chargement du fichier"},
      {"genre.xml", "<IMPORT><Machin nom=\"Eleves\"/></IMPORT>", "n'est pas valide"},
      {"valeur.xml", "<IMPORT><Integer nom=\"Eleves\" val=\"3\"/></IMPORT>", "n'est pas valide"},
      {"trop-grand.xml", "", "trop volumineux"},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Nom);
    FDossier.Ecrire(C.Nom, C.Contenu);
    // Over the bound without writing it: the size is looked at first.
    if (C.Contenu.empty()) std::filesystem::resize_file(FDossier.Chemin() / C.Nom, 17u * 1024 * 1024);
    // Emptied for each case, so that the single message counted next belongs to this file.
    FMessages.clear();
    Format.LireLesParametresDImport(Fichier(C.Nom), FVue.get(), &FApercu, &Corresp, false);
    ASSERT_EQ(FMessages.size(), 1u);
    EXPECT_NE(T(FMessages[0]).find(C.Attendu), std::string::npos) << T(FMessages[0]);
    // The association comes from the tree. Had the content of doctype.xml been accepted, column 1
    // would have led to Prenom.
    EXPECT_EQ(Lu(Corresp), "1=Nom;");
    // Writing the tree out again shows all of it, not just the active table. The same object
    // serves for every case, so something left behind by one refused file would also show in the
    // following ones.
    Format.EcrireLesParametresDImport(Bon, FVue.get(), &FApercu, &Corresp);
    EXPECT_EQ(FDossier.Lire("bon.xml"), Avant);
  }
}

TEST_F(SauvegardeFormat, UneAutreRacineEstIgnoreeSansMessage) {
  const String Nom = Fichier("format.xml");
  TImportExportSauvegardeFormat Format;
  TCorrespondanceImport Corresp(false);
  Associer(Corresp, {{u"1", u"Nom"}});
  Format.EcrireLesParametresDImport(Nom, FVue.get(), &FApercu, &Corresp);
  FDossier.Ecrire("export.xml", "<EXPORT><Proprietes nom=\"Eleves\"><String nom=\"2\">Prenom</String></Proprietes></EXPORT>");
  // The result is an error even though nothing is shown, so a caller can still tell that the file
  // was not taken.
  EXPECT_TRUE(Format.LireLesParametresDImport(Fichier("export.xml"), FVue.get(), &FApercu, &Corresp, false));
  EXPECT_TRUE(FMessages.empty());
  // Column 2 of the other file was not read: the tree keeps its earlier association.
  EXPECT_EQ(Lu(Corresp), "1=Nom;");
}

TEST_F(SauvegardeFormat, UnEchecDEcritureEstMontreEtNeLaisseAucunFichier) {
  // The folder "absent" does not exist, which makes the write fail.
  const String Nom = Fichier("absent/format.xml");
  TImportExportSauvegardeFormat Format;
  TCorrespondanceImport Corresp(false);
  EXPECT_TRUE(Format.EcrireLesParametresDImport(Nom, FVue.get(), &FApercu, &Corresp));
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_NE(T(FMessages[0]).find("format.xml"), std::string::npos) << T(FMessages[0]);
  // The write must not create the missing folder in order to succeed.
  EXPECT_FALSE(std::filesystem::exists(FDossier.Chemin() / "absent"));
}

TEST(FichierFormatImport, LaValeurDeSessionSinonLeFichierPresDeLaBase) {
  // Opened for this test and closed at its end; the calls that store and read the path all lie
  // between the two.
  InitialiserRegistre(TypeVersion{{21, 0}, u"Serveur"}, 20);
  MemoriserFichierFormatImport(u"");
  // The folder of the base is kept and its file name replaced: /srv/bases/college.vlt leads to
  // /srv/bases/DefautImport.xml.
  EXPECT_EQ(T(FichierFormatImportInitial(u"/srv/bases/college.vlt")), "/srv/bases/DefautImport.xml");
  MemoriserFichierFormatImport(u"/home/secretariat/formats/eleves.xml");
  // A stored path comes back whole, and the folder of the base no longer plays a part.
  EXPECT_EQ(T(FichierFormatImportInitial(u"/srv/bases/college.vlt")), "/home/secretariat/formats/eleves.xml");
  MemoriserFichierFormatImport(u"");
  FinaliserRegistre();
}

}  // namespace
}  // namespace qv
