// The text import's run on the served base (program/CommandeImportTexte.h), with an import of
// classes of the test's own: one outer level for the whole run (an exception or an interrupt
// leaves the base as it was), a refused row that does not stop the file, the secret values of a
// row masked in what the run writes, the command line's faults refused before any change, and the
// changes sent to a connected client at the commit and found again once the server is started
// anew over the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "imports/engine/ImportAvecRapport.h"
#include "imports/engine/ImportExportChampsStd.h"
#include "imports/product/UtilitaireDor_Import.h"
#include "program/BaseServie.h"
#include "program/CommandeImportTexte.h"
#include "school/stored/core/BasesXiVlt.h"
#include "store/ListeNetBases.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "store/NetFichier.h"
#include "tests/program/bases/AideEcoleServieReseau.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

QV_RESOURCESTRING(SClasseCreeEssai, u"Une classe a été ajoutée")
QV_RESOURCESTRING(SClassesCreeesEssai, u"%d classes ont été ajoutées")

// A field that refuses a value holding "!", quoting it (as the standard kinds quote a value too
// long or not a number).
class TChampCitantEssai : public TChampImportString {
 public:
  using TChampImportString::TChampImportString;
  void SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) override {
    if (AVal.find(u'!') != String::npos) throw EExceptionImportExport(u"La valeur \"" + AVal + u"\" est refusée");
    TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
  }
};

// Classes by name (NOM, required), with a password and a login that quote their refused values;
// a class named "PANNE" raises, as a fault that ends the run.
class TImportClassesEssai : public TImportAvecRapport {
 public:
  void DeclarerChamps() override {
    AjouterChamp(FNom = new TChampImportString(u"NOM", true, 30));
    AjouterChamp(FMdp = new TChampCitantEssai(u"MDP", false, 12));
    AjouterChamp(FLogin = new TChampCitantEssai(u"UID", false, 32));
    AjouterChamp(new TChampImportComposite(u"COMPOSE", false, {new TChampImportString(u"PARTIE", false)}));
  }
  void InitialiserImport(TCorrespondanceImport& ACorresp) override {
    TImportAvecRapport::InitialiserImport(ACorresp);
    InitialiserTexteRapport({{u"Classe", &SClasseCreeEssai, &SClassesCreeesEssai, nullptr, nullptr}});
  }
  Boolean ValiderTuple(Integer, TCorrespondanceImport&, const TypeHandlerImportExport&) override {
    if (FNom->FVal == u"PANNE") throw Exception(u"panne de l'import");
    Boolean Cree = false;
    if (ChercherOuCreerClasseImport(FNom->FVal, Cree) != 0 && Cree) AjouterCreationEntite(u"Classe", true);
    return true;
  }
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}

  TChampImportString* FNom = nullptr;
  TChampImportString* FMdp = nullptr;
  TChampImportString* FLogin = nullptr;
};

class ImportTexteBaseServie : public essai::EcoleServieTest {
 protected:
  // The school bases by number, as the program keeps them (the imports read the current base).
  void SetUp() override {
    GetListeBases().SetMajGlobalesTablesXi(TRef<IMajGlobalesTablesXi>(Creer<TMajGlobalesTablesXiVeltrac>().get()));
    EcoleServieTest::SetUp();
  }
  void TearDown() override {
    EcoleServieTest::TearDown();
    GetListeBases().SetMajGlobalesTablesXi({});
  }
  // The options over the text ATexte (the standard input's way), columns 1, 2, 3 bound to NOM, MDP
  // and UID, no header line, ";" between columns.
  static TOptionsImportTexte Options(const String& ATexte) {
    TOptionsImportTexte O;
    O.Table = u"ClassesEssai";
    O.Fichier = u"-";
    O.Texte = ATexte;
    O.Separateur = u';';
    O.Entete = 0;
    O.Colonnes = {{1, u"NOM"}, {2, u"MDP"}, {3, u"UID"}};
    return O;
  }
  static TConduiteImportTexte Conduite() {
    TConduiteImportTexte C;
    C.Creer = [] { return std::unique_ptr<TImportAvecRapport>(TImport::Creer<TImportClassesEssai>()); };
    return C;
  }
  bool ClasseExiste(StringView ANom) { return Xi().Table<TXiClasse>()->ChercherParNomExact(String(ANom)) != 0; }
  std::string Fichier() {
    for (Integer I = 0; I < FEnv->FBase->NombreFichiers(); ++I)
      if (TNetFichier* F = FEnv->FBase->GetFichier(I); F->BesoinFlush()) F->Flush();
    std::ifstream F(StringVersUtf8(FNom), std::ios::binary);
    return {std::istreambuf_iterator<char>(F), std::istreambuf_iterator<char>()};
  }
};

TEST_F(ImportTexteBaseServie, UneLigneRefuseeNArretePasLeFichierEtRienDeSecretNestEcrit) {
  const TBilanImportTexte Bilan = ImporterTexteBaseServie(
      Options(u"6B;Secret!1;\r\n;mdp;\r\n6C;ok;Martin!X\r\n6D;;\r\n6B;;\r\n"), Conduite());
  const std::string Rapport = StringVersUtf8(Bilan.Rapport);
  EXPECT_FALSE(Bilan.Interrompu);
  EXPECT_EQ(Bilan.Lignes, 5);
  EXPECT_EQ(Bilan.Refusees, 3) << Rapport;
  // The rows refused at their place (the first and the third by a value of their password and
  // login), the others imported: 6D, and 6B by its second row.
  EXPECT_TRUE(ClasseExiste(u"6D"));
  EXPECT_TRUE(ClasseExiste(u"6B"));
  EXPECT_FALSE(ClasseExiste(u"6C"));
  EXPECT_NE(Rapport.find("- 2 classes ont été ajoutées"), std::string::npos) << Rapport;
  for (const char* Ligne : {"Ligne 1 refusée : La valeur \"***\" est refusée", "Ligne 2 refusée : Le champ obligatoire \"NOM\" est vide",
                            "Ligne 3 refusée : La valeur \"***\" est refusée"})
    EXPECT_NE(Rapport.find(Ligne), std::string::npos) << Ligne << "\n" << Rapport;
  for (const char* Secret : {"Secret!1", "SECRET!1", "Martin!X", "MARTIN!X"})
    EXPECT_EQ(Rapport.find(Secret), std::string::npos) << Secret;
}

// A fault that ends the run, and an interrupt after the first row: the classes the run had made
// are gone, the file holds what it held.
TEST_F(ImportTexteBaseServie, UneExceptionOuUneInterruptionAnnuleToutLImport) {
  const std::string Avant = Fichier();
  try {
    ImporterTexteBaseServie(Options(u"5A;;\r\n5B;;\r\nPANNE;;\r\n5C;;\r\n"), Conduite());
    ADD_FAILURE() << "the fault is not raised";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"panne de l'import");
  }
  for (const char16_t* Nom : {u"5A", u"5B", u"5C"}) EXPECT_FALSE(ClasseExiste(Nom)) << StringVersUtf8(Nom);

  TConduiteImportTexte C = Conduite();
  Integer Vues = 0;
  C.ApresLigne = [&](Integer) { ++Vues; };
  C.Arret = [&] { return Vues >= 1; };
  const TBilanImportTexte Bilan = ImporterTexteBaseServie(Options(u"5A;;\r\n5B;;\r\n"), C);
  EXPECT_TRUE(Bilan.Interrompu);
  EXPECT_EQ(Bilan.Rapport, Texte(SImportInterrompu));
  EXPECT_FALSE(ClasseExiste(u"5A"));
  EXPECT_EQ(Fichier(), Avant);
}

// What the command line names wrongly is refused before the base changes.
TEST_F(ImportTexteBaseServie, LesFautesDeLaCommandeSontRefuseesAvantToutChangement) {
  const struct {
    const char* Cas;
    std::function<void(TOptionsImportTexte&)> Changer;
    const char16_t* Debut;
  } Cas[] = {
      {"colonne deux fois", [](TOptionsImportTexte& O) { O.Colonnes.push_back({3, u"NOM"}); },
       u"La colonne 3 est associée deux fois."},
      {"champ inconnu", [](TOptionsImportTexte& O) { O.Colonnes = {{1, u"NOM"}, {2, u"PRENOM"}}; },
       u"Champ inconnu de la table ClassesEssai : PRENOM"},
      {"champ deux fois", [](TOptionsImportTexte& O) { O.Colonnes = {{1, u"NOM"}, {2, u"nom"}}; },
       u"Le champ nom ne prend qu'une colonne."},
      {"champ composé", [](TOptionsImportTexte& O) { O.Colonnes = {{1, u"NOM"}, {2, u"COMPOSE"}}; },
       u"Le champ COMPOSE est composé : une colonne va à l'un de ses champs (COMPOSE~<champ>)."},
      {"colonne absente", [](TOptionsImportTexte& O) { O.Colonnes.push_back({9, u"NOM"}); },
       u"La colonne 9 n'existe pas : la première ligne importée en a 3."},
      {"obligatoire sans colonne", [](TOptionsImportTexte& O) { O.Colonnes = {{2, u"MDP"}}; },
       u"Champs obligatoires sans colonne : NOM"},
      {"aucune ligne", [](TOptionsImportTexte& O) { O.Texte.clear(); }, u"Le fichier à importer n'a aucune ligne de données."},
      {"l'en-tête seul", [](TOptionsImportTexte& O) { O.Entete = 1; }, u"Le fichier à importer n'a aucune ligne de données."},
  };
  for (const auto& C : Cas) {
    TOptionsImportTexte O = Options(u"4A;;\r\n");
    C.Changer(O);
    try {
      ImporterTexteBaseServie(O, Conduite());
      ADD_FAILURE() << C.Cas;
    } catch (const Exception& E) {
      EXPECT_TRUE(E.Message().starts_with(C.Debut)) << C.Cas << ": " << StringVersUtf8(E.Message());
    }
    EXPECT_FALSE(ClasseExiste(u"4A")) << C.Cas;
  }
  // A table the tree cannot import yet, and an unknown one.
  TOptionsImportTexte O = Options(u"4A;;\r\n");
  O.Table = u"Inconnue";
  try {
    ImporterTexteBaseServie(O);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_TRUE(E.Message().starts_with(u"Table d'import inconnue : Inconnue (tables : Matieres, Enseignants, Classes,"))
        << StringVersUtf8(E.Message());
  }
}

// The product's sixteen tables in their declared order, the meals included (the command acts as
// the supervisor); each name gives its table's import, its fields declared over the current base,
// whatever the case the name is written in.
TEST_F(ImportTexteBaseServie, ChaqueTableDeLaListeDonneSonImport) {
  EmpilerBaseCourante();
  SetNumeroBaseCourante(0);
  const std::vector<String> Attendu = {u"Matieres",   u"Enseignants",   u"Classes",     u"Groupes",    u"Etudiants",  u"GroupeElv",
                                       u"Responsable", u"Inspecteur",   u"Personnel",   u"MaitreDeStage", u"Entreprises", u"Stagiaires",
                                       u"Service",    u"Appreciation", u"Menu",        u"Competence"};
  EXPECT_EQ(NomsTablesImportTexte(), Attendu);
  for (const String& Nom : NomsTablesImportTexte()) {
    const std::unique_ptr<TImportAvecRapport> Import = CreerImportTexte(MajusculesAscii(Nom));
    ASSERT_NE(Import, nullptr) << StringVersUtf8(Nom);
    EXPECT_GT(Import->GetNbChamps(), 0) << StringVersUtf8(Nom);
  }
  DepilerBaseCourante();
}

// Imported on the server's loop while two clients are logged in: the other one hears of the new
// class at the commit; the server started anew over the file finds it.
TEST_F(ImportTexteBaseServie, AtteintUnClientConnecteEtSurvitAuRedemarrage) {
  TypeOrdreDecode Notification;
  TBilanImportTexte Bilan;
  const TBytes Proxies = essai::TEnvironnementServeurEssai::RequeteProxies(FEnv->FBase->GetListeProxies()->IdentifiantReseau(), 2);
  FEnv->AvecClient(
      [&] {
        essai::TDeuxClients C;
        for (essai::TClientEssaiServeur* Client : {&C.A, &C.B}) {
          Client->Connecter(FEnv->FPort);
          essai::TEnvironnementServeurEssai::Loguer(*Client);
        }
        C.Proxies = C.Appeler(Proxies);
        FEnv->Pret();
        FEnv->AttendreVerification();
        Notification = C.Notification();
      },
      [&] { Bilan = ImporterTexteBaseServie(Options(u"3Z;;\r\n"), Conduite()); });
  EXPECT_NE(StringVersUtf8(Bilan.Rapport).find("Une classe a été ajoutée"), std::string::npos) << StringVersUtf8(Bilan.Rapport);
  EXPECT_TRUE(ClasseExiste(u"3Z"));
  const TBytes Nom = essai::ChaineFormatter("3Z");
  EXPECT_NE(std::search(Notification.Donnees.begin(), Notification.Donnees.end(), Nom.begin(), Nom.end()),
            Notification.Donnees.end());

  FEnv.reset();
  FInstanciateur = Creer<essai::TInstanciateurEcoleServieEssai>();
  FEnv = std::make_unique<essai::TEnvironnementServeurEssai>(FDossier.Fichier("Redemarrage.profils"),
                                                             TRef<TCustomInstanciateurBase>(FInstanciateur.get()), false,
                                                             [this](TNetBase&) {
                                                               PublierServicesConversionNet();
                                                               OuvrirBaseServie(FNom);
                                                               RetirerServicesConversionNet();
                                                             });
  EXPECT_TRUE(ClasseExiste(u"3Z"));
}

}  // namespace
}  // namespace qv
