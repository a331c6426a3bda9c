// quorvale-admin importer-sts as the README writes it, over the committed STS_EDT file: a base
// built with the expected teachers, subject, division, group and service and its history entry;
// a failed build leaves no base file and never writes over one; an update whose correspondence is
// cancelled, fails or is interrupted at its latch leaves the base byte for byte, and one answered
// from --correspondances is written.
#include <csignal>
#include <cstdlib>
#include <fstream>

#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_InformationBase.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/program/AideProgramme.h"

namespace qv {
namespace {

fs::path FichierStsDepot() {
  const char* Dossier = std::getenv("QV_DONNEES_NATIONALES");
  return fs::path(Dossier ? Dossier : "") / "stsweb" / "donnees" / "sts_emp_0750001A_2026.xml";
}

// What the tests read back from a base.
struct TContenuSts {
  bool Lue = false;
  Cardinal Coeurderoy = 0, Martin = 0, Durand = 0, Anglais = 0, Classe3A = 0, Groupe = 0, PrincipalDe3A = 0;
  Integer Services = 0, Creations = 0, MisesAJour = 0;
};

class ImportStsParLaCommande : public Programme {
 protected:
  void SetUp() override {
    Programme::SetUp();
    if (HasFatalFailure()) return;
    // The server's users base and start-up base, as an installation has them.
    FDemarrage = BaseCreeeParLaCommande([](TVltNetBaseServeur&) {});
    FBase = Racine() / "sts.vlt";
  }
  TContenuSts Contenu(const fs::path& ABase) {
    TContenuSts C;
    test::TEnvironnementBasesServeur Environnement;
    TVltNetBaseServeur* Servie = Environnement.Servie();
    if (!Servie) return C;
    TRef<IErreur> Erreur;
    Servie->Ouvrir(Utf8VersString(ABase.string()), {GOF_LectureSeule}, Erreur);
    if (Erreur && Erreur->EstErreur()) return C;
    TBaseXiVlt& Xi = *Servie->GetBaseXiVlt();
    C.Lue = true;
    TXiProfesseur& P = *Xi.Table<TXiProfesseur>();
    C.Coeurderoy = P.ChercherParNomPrenom(u"C\u0152URDEROY", u"Am\u00E9lie");
    C.Martin = P.ChercherParNomPrenom(u"MARTIN", u"");
    C.Durand = P.ChercherParNomPrenom(u"DURAND", u"Paul");
    C.Anglais = Xi.Table<TXiMatiere>()->ChercherParLibelleCode(u"ANGLAIS LV1", u"ANGL1");
    C.Classe3A = Xi.Table<TXiClasse>()->ChercherParNomExact(u"3A");
    if (C.Classe3A) C.PrincipalDe3A = Xi.Table<TXiClasse>()->Lire(C.Classe3A).NumeroProfPrincipal;
    C.Groupe = Xi.Table<TXiGroupe>()->ChercherParNom(u"G_ANG");
    C.Services = Integer(Xi.Table<TXiService>()->NombreArticles());
    TXiInformationBase& J = *Xi.Table<TXiInformationBase>();
    for (Cardinal N : J.ListeNumeros()) {
      if (J.Lire(N).Operation == IBO_CreationSTS) ++C.Creations;
      if (J.Lire(N).Operation == IBO_ImportSTSMaj) ++C.MisesAJour;
    }
    Servie->Fermer(false, 0, nullptr, 0);
    return C;
  }
  // The committed file with one more teacher, DURAND Paul, whom a built base does not know.
  fs::path FichierAvecDurand() {
    std::string Texte = Lire(FichierStsDepot());
    const std::string Fin = "</INDIVIDUS>";
    Texte.insert(Texte.find(Fin), "<INDIVIDU ID=\"13\" TYPE=\"LOCAL\"><NOM_USAGE>DURAND</NOM_USAGE><PRENOM>Paul</PRENOM></INDIVIDU>");
    const fs::path F = Racine() / "sts_durand.xml";
    std::ofstream(F, std::ios::binary) << Texte;
    return F;
  }
  std::string Sortie(const char* ANom) { return Lire(Racine() / ANom); }
  fs::path FDemarrage, FBase;
};

TEST_F(ImportStsParLaCommande, ConstructionPuisRefusSurUnFichierExistant) {
  ASSERT_EQ(Administrer({"importer-sts", FBase.string(), FichierStsDepot().string(), "--construction"}, "sts.txt"), 0)
      << Sortie("sts.txt");
  const std::string S = Sortie("sts.txt");
  EXPECT_NE(S.find("Le traitement a réussi."), std::string::npos) << S;
  EXPECT_NE(S.find("Base " + FBase.string() + " créée depuis STSWEB"), std::string::npos) << S;
  // The group's service names an individual the export does not list: a warning.
  EXPECT_NE(S.find("WARNING : TArticleDbStsWebSTSEDTServiceVLT - Erreur lors du transfert vers DadivoriZIR"), std::string::npos)
      << S;
  const TContenuSts C = Contenu(FBase);
  ASSERT_TRUE(C.Lue);
  EXPECT_NE(C.Coeurderoy, 0u);
  EXPECT_NE(C.Martin, 0u);
  EXPECT_NE(C.Anglais, 0u);
  EXPECT_NE(C.Classe3A, 0u);
  EXPECT_EQ(C.PrincipalDe3A, C.Coeurderoy);
  EXPECT_NE(C.Groupe, 0u);
  EXPECT_EQ(C.Services, 1);
  EXPECT_EQ(C.Creations, 1);

  // Never over a file that exists.
  const std::string Avant = Lire(FBase);
  EXPECT_EQ(Administrer({"importer-sts", FBase.string(), FichierStsDepot().string(), "--construction"}, "encore.txt"), 1);
  EXPECT_NE(Sortie("encore.txt").find("existe déjà"), std::string::npos) << Sortie("encore.txt");
  EXPECT_TRUE(Lire(FBase) == Avant) << "base changed";
}

TEST_F(ImportStsParLaCommande, UneConstructionEchoueeNeLaissePasDeBase) {
  // A file cut in its middle: the reading fails, and the new base goes again.
  std::string Coupe = Lire(FichierStsDepot());
  Coupe.resize(Coupe.find("<DIVISIONS>"));
  const fs::path F = Racine() / "coupe.xml";
  std::ofstream(F, std::ios::binary) << Coupe;
  EXPECT_EQ(Administrer({"importer-sts", FBase.string(), F.string(), "--construction"}, "coupe.txt"), 1) << Sortie("coupe.txt");
  EXPECT_NE(Sortie("coupe.txt").find("Traitement impossible !"), std::string::npos) << Sortie("coupe.txt");
  EXPECT_NE(Sortie("coupe.txt").find("n'a pas été créée"), std::string::npos) << Sortie("coupe.txt");
  for (const auto& E : fs::directory_iterator(Racine()))
    EXPECT_EQ(E.path().filename().string().find("sts"), std::string::npos) << E.path();
}

TEST_F(ImportStsParLaCommande, MiseAJourAnnuleeEchoueeOuInterrompueLaisseLaBaseOctetPourOctet) {
  ASSERT_EQ(Administrer({"importer-sts", FBase.string(), FichierStsDepot().string(), "--construction"}, "sts.txt"), 0)
      << Sortie("sts.txt");
  const std::string Avant = Lire(FBase);
  const fs::path Durand = FichierAvecDurand();

  // Headless without --correspondances: the teachers' correspondence is cancelled, DURAND printed.
  EXPECT_EQ(Administrer({"importer-sts", FBase.string(), Durand.string(), "--recuperation"}, "annule.txt"), 1);
  // The unpaired teacher as a line of the answers' file, its base name left empty.
  EXPECT_NE(Sortie("annule.txt").find("1;DURAND;Paul;"), std::string::npos) << Sortie("annule.txt");
  EXPECT_NE(Sortie("annule.txt").find("n'a pas été modifiée"), std::string::npos) << Sortie("annule.txt");
  EXPECT_TRUE(Lire(FBase) == Avant) << "base changed";

  // A correspondence file naming a teacher the base does not hold is refused whole.
  const fs::path Faux = Racine() / "correspondances-fausses.txt";
  std::ofstream(Faux) << "1;DURAND;Paul;PERSONNE Inconnu\n";
  EXPECT_EQ(Administrer({"importer-sts", FBase.string(), Durand.string(), "--recuperation", "--correspondances", Faux.string()},
                        "faux.txt"),
            1)
      << Sortie("faux.txt");
  EXPECT_TRUE(Lire(FBase) == Avant) << "base changed";

  // Stopped at its latch, the run committed in memory, the base not yet written: by SIGINT (the
  // command's own cancel) or SIGKILL.
  for (const int Signal : {SIGINT, SIGKILL}) {
    const fs::path Point = Racine() / ("point-sts-" + std::to_string(Signal));
    FEnvironnementEnPlus = {"QV_POINT_ARRET_IMPORT=sts:" + Point.string()};
    const pid_t Pid = LancerProgramme((fs::path(FProgramme).parent_path() / "quorvale-admin").string(),
                                      {"importer-sts", FBase.string(), FichierStsDepot().string(), "--recuperation"},
                                      "arret.txt");
    ASSERT_GT(Pid, 0);
    for (int I = 0; I < 6000 && !fs::exists(Point); ++I) ::usleep(20'000);
    ASSERT_TRUE(fs::exists(Point)) << Sortie("arret.txt");
    ::kill(Pid, Signal);
    const int Code = Attendre(Pid);
    if (Signal == SIGINT) {
      EXPECT_EQ(Code, 1) << Sortie("arret.txt");
    }
    FEnvironnementEnPlus.clear();
    EXPECT_TRUE(Lire(FBase) == Avant) << "base changed, signal " << Signal;
  }
}

TEST_F(ImportStsParLaCommande, MiseAJourAvecSesCorrespondances) {
  ASSERT_EQ(Administrer({"importer-sts", FBase.string(), FichierStsDepot().string(), "--construction"}, "sts.txt"), 0)
      << Sortie("sts.txt");
  // DURAND to be created (no base name).
  const fs::path Reponses = Racine() / "reponses.txt";
  std::ofstream(Reponses) << "1;DURAND;Paul;\n";
  ASSERT_EQ(Administrer({"importer-sts", FBase.string(), FichierAvecDurand().string(), "--recuperation", "--correspondances",
                         Reponses.string(), "--sans-services"},
                        "maj.txt"),
            0)
      << Sortie("maj.txt");
  EXPECT_NE(Sortie("maj.txt").find("mise à jour depuis STSWEB"), std::string::npos) << Sortie("maj.txt");
  const TContenuSts C = Contenu(FBase);
  ASSERT_TRUE(C.Lue);
  EXPECT_NE(C.Durand, 0u);
  EXPECT_EQ(C.Services, 1);
  EXPECT_EQ(C.Creations, 1);
  EXPECT_EQ(C.MisesAJour, 1);
}

TEST_F(ImportStsParLaCommande, LignesDeCommandeRefusees) {
  const std::string F = FichierStsDepot().string(), B = FBase.string();
  for (const std::vector<std::string>& L : std::vector<std::vector<std::string>>{
           {"importer-sts", B, F},
           {"importer-sts", B, F, "--construction", "--recuperation"},
           {"importer-sts", B, F, "--construction", "--sans-tout"},
           {"importer-sts", B, F, "--recuperation", "--correspondances"},
           {"importer-sts", B}}) {
    EXPECT_EQ(Administrer(L, "refus.txt"), 2) << L.size();
  }
  EXPECT_FALSE(fs::exists(FBase));
}

}  // namespace
}  // namespace qv
