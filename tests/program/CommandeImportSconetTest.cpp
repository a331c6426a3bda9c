// quorvale-admin importer-sconet as the README writes it, over the committed SCONET export with a
// zipped copy of its students' file: the run recorded and its summary printed; the files refused
// by the screen's rules (no students' file, guardians without addresses, a file of no kind)
// leave the base byte for byte, as does a cancelled correspondence of classes, which an answers'
// file then validates; wrong command lines are refused.
#include <csignal>
#include <fstream>
#include <set>
#include <sstream>

#include "admin/LecteurZip.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/teaching/TableDor_InformationBase.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/program/AideProgramme.h"

namespace qv {
namespace {

fs::path DossierSconetDepot() {
  const char* Dossier = std::getenv("QV_DONNEES_NATIONALES");
  return fs::path(Dossier ? Dossier : "") / "sconet" / "donnees";
}

class ImportSconetParLaCommande : public Programme {
 protected:
  void SetUp() override {
    Programme::SetUp();
    if (HasFatalFailure()) return;
    FBase = BaseCreeeParLaCommande([](TVltNetBaseServeur&) {});
  }
  std::string F(const char* ANom) { return (DossierSconetDepot() / ANom).string(); }
  std::string Sortie(const char* ANom) { return Lire(Racine() / ANom); }
  // The base's regime of that long label, and its SCONET operations recorded.
  std::pair<bool, Integer> Contenu() {
    std::pair<bool, Integer> R{false, 0};
    test::TEnvironnementBasesServeur Environnement;
    TVltNetBaseServeur* Servie = Environnement.Servie();
    if (!Servie) return R;
    TRef<IErreur> Erreur;
    Servie->Ouvrir(Utf8VersString(FBase.string()), {GOF_LectureSeule}, Erreur);
    if (Erreur && Erreur->EstErreur()) return R;
    TBaseXiVlt& Xi = *Servie->GetBaseXiVlt();
    R.first = Xi.Table<TXiRegimeEleve>()->ChercherParLibelleLong(u"EXTERNE LIBRE") != 0;
    TXiInformationBase& J = *Xi.Table<TXiInformationBase>();
    for (Cardinal N : J.ListeNumeros())
      if (J.Lire(N).Operation == IBO_CreationSCO) ++R.second;
    Servie->Fermer(false, 0, nullptr, 0);
    return R;
  }
  fs::path FBase;
};

TEST_F(ImportSconetParLaCommande, LExportAvecUneArchiveEstImporteEtInscrit) {
  const fs::path Zip = Racine() / "eleves.zip";
  {
    std::ifstream E(F("Eleves.xml"), std::ios::binary);
    std::stringstream S;
    S << E.rdbuf();
    TEcrivainZip Ecrivain(Utf8VersString(Zip.string()));
    Ecrivain.AjouterOctets(u"ElevesSansAdresses.xml", S.str());
    Ecrivain.Terminer();
  }
  ASSERT_EQ(Administrer({"importer-sconet", FBase.string(), Zip.string(), F("Nomenclature.xml"), F("Commun.xml"),
                         F("Geographie.xml"), F("Etablissements.xml"), "--nouveaux-eleves", "2026-09-01", "--mise-a-jour"},
                        "sconet.txt"),
            0)
      << Sortie("sconet.txt");
  const std::string S = Sortie("sconet.txt");
  EXPECT_NE(S.find("Le traitement a réussi."), std::string::npos) << S;
  // The export's three students are new in the base, with the regime of the nomenclature that has
  // a long label and the one the students' records name: the summary says so.
  EXPECT_NE(S.find("Données importées depuis SCONET : \n3 élèves\n"), std::string::npos) << S;
  EXPECT_NE(S.find("\n2 régimes élève\n"), std::string::npos) << S;
  EXPECT_NE(S.find("mise à jour depuis SCONET"), std::string::npos) << S;
  const auto [Regime, Operations] = Contenu();
  EXPECT_TRUE(Regime);
  EXPECT_EQ(Operations, 1);
}

TEST_F(ImportSconetParLaCommande, FichiersRefusesOuCorrespondanceAnnuleeLaissentLaBase) {
  const std::string Avant = Lire(FBase);
  // The guardians' file without its addresses.
  std::string Responsables = Lire(DossierSconetDepot() / "Responsables.xml");
  for (size_t P = Responsables.find("ADRESSE"); P != std::string::npos; P = Responsables.find("ADRESSE", P + 4))
    Responsables.replace(P, 7, "LIEU");
  const fs::path SansAdresses = Racine() / "resp.xml";
  std::ofstream(SansAdresses, std::ios::binary) << Responsables;
  const fs::path Notes = Racine() / "notes.xml";
  std::ofstream(Notes) << "<?xml version=\"1.0\"?><AUTRE/>";
  struct Cas {
    const char* Nom;
    std::vector<std::string> Fichiers;
    const char* Message;
  } const Table[] = {
      {"students' file required", {F("Nomenclature.xml")},
       "Import impossible !\r\nLe fichier xml contenant les élèves est obligatoire."},
      {"guardians without addresses", {F("Eleves.xml"), SansAdresses.string()},
       "Le fichier des responsables doit comporter les adresses."},
      {"a file of no kind", {F("Eleves.xml"), Notes.string()}, "n'est pas un fichier de l'export SCONET utilisable"},
  };
  for (const Cas& C : Table) {
    std::vector<std::string> L{"importer-sconet", FBase.string()};
    L.insert(L.end(), C.Fichiers.begin(), C.Fichiers.end());
    L.push_back("--mise-a-jour");
    EXPECT_EQ(Administrer(L, "refus.txt"), 1) << C.Nom;
    EXPECT_NE(Sortie("refus.txt").find(C.Message), std::string::npos) << C.Nom << ": " << Sortie("refus.txt");
    EXPECT_TRUE(Lire(FBase) == Avant) << C.Nom;
  }

  // The divisions the base lacks: cancelled without answers, each printed as a line to fill.
  const std::vector<std::string> Commande{"importer-sconet", FBase.string(), F("Eleves.xml"), F("Structures.xml"),
                                          F("Nomenclature.xml"), "--mise-a-jour"};
  EXPECT_EQ(Administrer(Commande, "annule.txt"), 1);
  EXPECT_TRUE(Lire(FBase) == Avant);
  std::string Reponses;
  std::istringstream Lignes(Sortie("annule.txt"));
  for (std::string L; std::getline(Lignes, L);)
    if (L.find("6B;") != std::string::npos && !L.empty() && L.back() == ';') Reponses += L + "\n";
  ASSERT_FALSE(Reponses.empty()) << Sortie("annule.txt");
  const fs::path FichierReponses = Racine() / "reponses-classes.txt";
  std::ofstream(FichierReponses) << Reponses;
  std::vector<std::string> AvecReponses = Commande;
  AvecReponses.insert(AvecReponses.end(), {"--correspondances", FichierReponses.string()});
  EXPECT_EQ(Administrer(AvecReponses, "valide.txt"), 0) << Sortie("valide.txt");
  EXPECT_EQ(Contenu().second, 0);  // update only: not a creation
}

// A base student under another first name holding the export's SCONET ident of Paul MARTIN: the
// matcher pairs them; the pair is printed, and only --accepter-correspondances makes the base
// student Paul (without it the export's Paul is left out and the base student unchanged).
class ImportSconetAppariement : public ImportSconetParLaCommande {
 protected:
  void SetUp() override {
    Programme::SetUp();
    if (HasFatalFailure()) return;
    FBase = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
      TBaseXiVlt& Xi = *AServie.GetBaseXiVlt();
      test::AjouterClasseEtEleve(Xi);
      auto* Eleves = test::TableEleves(Xi);
      ASSERT_EQ(Eleves->ListeNumeros().size(), 1u);
      const Cardinal N = Eleves->ListeNumeros().front();
      TypeEleve E = Eleves->Lire(N);
      E.Nom = u"MARTIN";
      E.Prenom = u"Pierre";
      E.IdentSconet = 1002;
      ASSERT_TRUE(Eleves->ModifierArticleSansControle(N, E));
    });
  }
  // The base's students: first name and SCONET ident, of those named MARTIN.
  std::multiset<std::pair<std::string, Cardinal>> Martins(const fs::path& ABase) {
    std::multiset<std::pair<std::string, Cardinal>> R;
    test::TEnvironnementBasesServeur Environnement;
    TVltNetBaseServeur* Servie = Environnement.Servie();
    TRef<IErreur> Erreur;
    if (!Servie) return R;
    Servie->Ouvrir(Utf8VersString(ABase.string()), {GOF_LectureSeule}, Erreur);
    if (Erreur && Erreur->EstErreur()) return R;
    TXiEleve& T = *Servie->GetBaseXiVlt()->Table<TXiEleve>();
    for (Cardinal N : T.ListeNumeros())
      if (T.Lire(N).Nom == u"MARTIN") R.emplace(StringVersUtf8(T.Lire(N).Prenom), T.Lire(N).IdentSconet);
    Servie->Fermer(false, 0, nullptr, 0);
    return R;
  }
};

TEST_F(ImportSconetAppariement, ConfirmeSeulementAvecLOption) {
  const fs::path Copie = Racine() / "copie.vlt";
  fs::copy_file(FBase, Copie);
  const auto Commande = [&](const fs::path& ABase) {
    return std::vector<std::string>{"importer-sconet", ABase.string(), F("Eleves.xml"), "--nouveaux-eleves",
                                    "2026-09-01", "--mise-a-jour"};
  };
  ASSERT_EQ(Administrer(Commande(FBase), "sans.txt"), 0) << Sortie("sans.txt");
  EXPECT_NE(Sortie("sans.txt").find("Élèves à mettre en correspondance, non appliqués"), std::string::npos)
      << Sortie("sans.txt");
  EXPECT_NE(Sortie("sans.txt").find("- MARTIN Paul"), std::string::npos) << Sortie("sans.txt");
  EXPECT_EQ(Martins(FBase), (std::multiset<std::pair<std::string, Cardinal>>{{"Pierre", 1002}}));

  std::vector<std::string> Avec = Commande(Copie);
  Avec.push_back("--accepter-correspondances");
  ASSERT_EQ(Administrer(Avec, "avec.txt"), 0) << Sortie("avec.txt");
  EXPECT_NE(Sortie("avec.txt").find("Élèves mis en correspondance :"), std::string::npos) << Sortie("avec.txt");
  EXPECT_EQ(Martins(Copie), (std::multiset<std::pair<std::string, Cardinal>>{{"Paul", 1002}}));
}

// A base built from the committed STS_EDT file, then its pupils brought in from the committed
// SCONET set with a zipped students' file: the three students written and both operations in the
// base's history; the same import stopped at its latch by SIGKILL leaves the base byte for byte.
TEST_F(ImportSconetParLaCommande, ApresUneConstructionDepuisSTSWEB) {
  const char* Donnees = std::getenv("QV_DONNEES_NATIONALES");
  ASSERT_NE(Donnees, nullptr);
  const fs::path Sts = fs::path(Donnees) / "stsweb" / "donnees" / "sts_emp_0750001A_2026.xml";
  const fs::path Base = Racine() / "depuis-sts.vlt";
  ASSERT_EQ(Administrer({"importer-sts", Base.string(), Sts.string(), "--construction"}, "sts.txt"), 0) << Sortie("sts.txt");
  const fs::path Zip = Racine() / "eleves.zip";
  {
    std::ifstream E(F("Eleves.xml"), std::ios::binary);
    std::stringstream S;
    S << E.rdbuf();
    TEcrivainZip Ecrivain(Utf8VersString(Zip.string()));
    Ecrivain.AjouterOctets(u"Eleves.xml", S.str());
    Ecrivain.Terminer();
  }
  const std::vector<std::string> Commande{"importer-sconet", Base.string(), Zip.string(), F("Nomenclature.xml"),
                                          F("Commun.xml"), F("Geographie.xml"), F("Etablissements.xml"),
                                          "--nouveaux-eleves", "2026-09-01", "--mise-a-jour"};
  // Stopped at its latch, the run committed in memory and the base not yet written.
  const std::string Avant = Lire(Base);
  const fs::path Point = Racine() / "point-sconet";
  FEnvironnementEnPlus = {"QV_POINT_ARRET_IMPORT=sconet:" + Point.string()};
  const pid_t Pid = LancerProgramme((fs::path(FProgramme).parent_path() / "quorvale-admin").string(), Commande, "arret.txt");
  ASSERT_GT(Pid, 0);
  for (int I = 0; I < 6000 && !fs::exists(Point); ++I) ::usleep(20'000);
  ASSERT_TRUE(fs::exists(Point)) << Sortie("arret.txt");
  ::kill(Pid, SIGKILL);
  Attendre(Pid);
  FEnvironnementEnPlus.clear();
  EXPECT_TRUE(Lire(Base) == Avant) << "base changed";

  ASSERT_EQ(Administrer(Commande, "sconet.txt"), 0) << Sortie("sconet.txt");
  EXPECT_NE(Sortie("sconet.txt").find("Données importées depuis SCONET : \n3 élèves\n"), std::string::npos)
      << Sortie("sconet.txt");
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = Environnement.Servie();
  ASSERT_NE(Servie, nullptr);
  TRef<IErreur> Erreur;
  Servie->Ouvrir(Utf8VersString(Base.string()), {GOF_LectureSeule}, Erreur);
  ASSERT_FALSE(Erreur && Erreur->EstErreur());
  TBaseXiVlt& Xi = *Servie->GetBaseXiVlt();
  EXPECT_EQ(Xi.Table<TXiEleve>()->NombreArticles(), 3u);
  Integer CreationsSts = 0, CreationsSconet = 0;
  TXiInformationBase& J = *Xi.Table<TXiInformationBase>();
  for (Cardinal N : J.ListeNumeros()) {
    CreationsSts += J.Lire(N).Operation == IBO_CreationSTS;
    CreationsSconet += J.Lire(N).Operation == IBO_CreationSCO;
  }
  EXPECT_EQ(CreationsSts, 1);
  EXPECT_EQ(CreationsSconet, 1);
  Servie->Fermer(false, 0, nullptr, 0);
}

// On a terminal the articles read are counted on one line rewritten in place, ended before the
// report.
TEST_F(ImportSconetParLaCommande, UneLigneDeProgressionSurUnTerminal) {
  const int Maitre = OuvrirTerminal();
  if (Maitre < 0) GTEST_SKIP() << "no pseudo-terminal on this machine";
  FErreurSurTerminal = true;
  const pid_t P = LancerProgramme((fs::path(FProgramme).parent_path() / "quorvale-admin").string(),
                                  {"importer-sconet", FBase.string(), F("Nomenclature.xml"), F("Eleves.xml"), "--mise-a-jour"},
                                  "terminal.txt");
  FTerminal.clear();
  FErreurSurTerminal = false;
  ASSERT_GT(P, 0);
  const std::string Lu = LireTerminal(Maitre, "\n");
  EXPECT_NE(Lu.find("\r\x1b[KArticles lus : 1"), std::string::npos) << Lu;
  EXPECT_EQ(Attendre(P), 0) << Lire(Racine() / "terminal.txt");
  EXPECT_EQ(Lire(Racine() / "terminal.txt").find("Articles lus"), std::string::npos);
  ::close(Maitre);
}

TEST_F(ImportSconetParLaCommande, LignesDeCommandeRefusees) {
  const std::string B = FBase.string(), E = F("Eleves.xml");
  for (const std::vector<std::string>& L : std::vector<std::vector<std::string>>{
           {"importer-sconet", B, E},
           {"importer-sconet", B, "--mise-a-jour"},
           {"importer-sconet", B, E, "--nouveaux-eleves", "2026-13-01"},
           {"importer-sconet", B, E, "--nouveaux-eleves", "01/09/2026"},
           {"importer-sconet", B, E, "--mise-a-jour", "--inconnue"}}) {
    EXPECT_EQ(Administrer(L, "refus.txt"), 2) << L.size();
  }
}

}  // namespace
}  // namespace qv
