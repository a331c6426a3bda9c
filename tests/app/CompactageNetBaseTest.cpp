// The compaction of a base file through the installed converter libraries: the libraries taken
// from the given folder only, the copy written before the file changes, the file rewritten whole
// or left as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/CmdLine.h"
#include "app/CompactageNetBase.h"
#include "store/ExceptionsNet.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace test {
namespace {

namespace fs = std::filesystem;

// The fake converters the build makes (tests/app/convertisseurs): it takes version 9 and puts
// "CONVERTI:" before the content; the other lacks VersionEstGeree.
fs::path Convertisseur(const char* AVariable) {
  const char* Chemin = std::getenv(AVariable);
  return Chemin ? fs::path(Chemin) : fs::path();
}

class CompactageNetBase : public testing::Test {
 public:
  void SetUp() override {
    if (Convertisseur("QV_CONVERTISSEUR_ESSAI").empty()) GTEST_SKIP() << "fake converters not built";
    fs::create_directory(FInstallees.Chemin() / "conv");
    ::chmod((FInstallees.Chemin() / "conv").c_str(), 0755);
    FBase.Ecrire("Base.vlt", "contenu de la base");
  }
  void TearDown() override {
    TCmdLine::Reinitialiser();
    TCompactageNetBase::SetPointDArretEssai(nullptr);
  }
  // Installs a converter in the folder under that name, with that mode.
  void Installer(const char* AVariable, const char* ANom, fs::perms AMode = fs::perms(0755)) {
    const fs::path Cible = FInstallees.Chemin() / "conv" / ANom;
    fs::copy_file(Convertisseur(AVariable), Cible, fs::copy_options::overwrite_existing);
    fs::permissions(Cible, AMode);
  }
  TRef<TCompactageNetBase> Compactage() { return Creer<TCompactageNetBase>(FInstallees.Texte("conv")); }
  bool Compacter(TypeVersion AVersion = CreerVersion({9, 1, 0, 0})) {
    return Compactage()->Compacter(FBase.Fichier("Base.vlt"), PQV_VELTRAC, nullptr, AVersion);
  }
  // The cause of the abandon Compacter raises (none when it does not raise).
  std::optional<TypeCauseAbandonLecture> CauseAbandon(String* AMessage = nullptr) {
    try {
      Compacter();
    } catch (EExceptionAbandonLecture& E) {
      if (AMessage && E.GetErreur()) *AMessage = E.GetErreur()->GetMessage();
      return E.Cause();
    }
    return std::nullopt;
  }

  DossierTemporaire FInstallees;
  DossierTemporaire FBase;
};

TEST_F(CompactageNetBase, LaCopieDeLaBasePrendLePremierNomLibre) {
  FBase.Ecrire("Base_CMD.bak", "1");
  FBase.Ecrire("Base_CMD1.bak", "2");
  EXPECT_EQ(TCompactageNetBase::NomCopieAvantCompactage(FBase.Fichier("Base.vlt")), FBase.Fichier("Base_CMD2.bak"));
  EXPECT_EQ(TCompactageNetBase::NomCopieAvantCompactage(FBase.Fichier("Autre.vlt")), FBase.Fichier("Autre_CMD.bak"));
}

TEST_F(CompactageNetBase, LaBibliothequeInstalleeConvertitApresLaCopie) {
  Installer("QV_CONVERTISSEUR_SANS_VERSION", "ConvBaseA.so");
  Installer("QV_CONVERTISSEUR_ESSAI", "ConvBaseB.so");
  FBase.Ecrire("Base_CMD.bak", "plus ancienne");
  EXPECT_TRUE(Compacter());
  EXPECT_EQ(FBase.Lire("Base.vlt"), "CONVERTI:contenu de la base");
  EXPECT_EQ(FBase.Lire("Base_CMD1.bak"), "contenu de la base");
  EXPECT_EQ(FBase.Lire("Base_CMD.bak"), "plus ancienne");
  // Nothing else left beside the base.
  Integer Fichiers = 0;
  for ([[maybe_unused]] const auto& E : fs::directory_iterator(FBase.Chemin())) ++Fichiers;
  EXPECT_EQ(Fichiers, 3);
}

TEST_F(CompactageNetBase, SansBibliothequeQuiPrendLaVersionLaLectureEstAbandonnee) {
  struct TCas {
    const char* Nom;
    void (*Installer)(CompactageNetBase&);
  };
  const TCas Cas[] = {
      {"aucune bibliothèque", [](CompactageNetBase&) {}},
      {"sans VersionEstGeree", [](CompactageNetBase& T) { T.Installer("QV_CONVERTISSEUR_SANS_VERSION", "ConvBaseA.so"); }},
      {"modifiable par le groupe",
       [](CompactageNetBase& T) { T.Installer("QV_CONVERTISSEUR_ESSAI", "ConvBaseB.so", fs::perms(0775)); }},
      {"mal nommée", [](CompactageNetBase& T) { T.Installer("QV_CONVERTISSEUR_ESSAI", "Convertisseur.so"); }},
      {"dossier modifiable par tous",
       [](CompactageNetBase& T) {
         T.Installer("QV_CONVERTISSEUR_ESSAI", "ConvBaseB.so");
         fs::permissions(T.FInstallees.Chemin() / "conv", fs::perms(0777));
       }},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    fs::remove_all(FInstallees.Chemin() / "conv");
    fs::create_directory(FInstallees.Chemin() / "conv");
    fs::permissions(FInstallees.Chemin() / "conv", fs::perms(0755));
    C.Installer(*this);
    String Message;
    EXPECT_EQ(CauseAbandon(&Message), CommandeSurConversion);
    EXPECT_NE(Message.find(u"La base n'est pas correctement compactée."), String::npos);
    EXPECT_EQ(FBase.Lire("Base.vlt"), "contenu de la base");
    EXPECT_FALSE(fs::exists(FBase.Chemin() / "Base_CMD.bak"));
  }
  // A version the library does not take.
  Installer("QV_CONVERTISSEUR_ESSAI", "ConvBaseB.so");
  EXPECT_THROW(Compacter(CreerVersion({8, 0, 0, 0})), EExceptionAbandonLecture);
}

TEST_F(CompactageNetBase, NiLeDossierDuProgrammeNiLaLigneDeCommandeNeDonnentDeBibliotheque) {
  // A converter beside the program's files and one named by the command line: neither is loaded.
  DossierTemporaire Programme;
  fs::copy_file(Convertisseur("QV_CONVERTISSEUR_ESSAI"), Programme.Chemin() / "ConvBaseB.so");
  TCmdLine::DefinirParametres({u"quorvale-serveur", u"-DllConvBase", Programme.Fichier("ConvBaseB.so")});
  EXPECT_EQ(CauseAbandon(), CommandeSurConversion);
  EXPECT_EQ(FBase.Lire("Base.vlt"), "contenu de la base");
}

TEST_F(CompactageNetBase, UneConversionQuiEchoueLaisseLeFichier) {
  Installer("QV_CONVERTISSEUR_ESSAI", "ConvBaseB.so");
  FBase.Ecrire("Base.vlt", "ECHEC de la conversion");
  String Message;
  EXPECT_EQ(CauseAbandon(&Message), ErreurInconnue);
  EXPECT_NE(Message.find(u"Votre installation ne vous permet pas de lire cette base !"), String::npos);
  EXPECT_EQ(FBase.Lire("Base.vlt"), "ECHEC de la conversion");
  EXPECT_FALSE(fs::exists(FBase.Chemin() / "Base_CMD.bak"));
  // A file that cannot be read either.
  fs::remove(FBase.Chemin() / "Base.vlt");
  EXPECT_EQ(CauseAbandon(), ErreurInconnue);
}

// A process killed at each step of the rewrite leaves the old base or the converted one, whole,
// and the copy whole once written.
TEST_F(CompactageNetBase, UnArretBrutalPendantLaReecritureLaisseUneBaseEntiere) {
  Installer("QV_CONVERTISSEUR_ESSAI", "ConvBaseB.so");
  for (const auto Arret : {TCompactageNetBase::ECB_AvantCopie, TCompactageNetBase::ECB_ApresCopie,
                           TCompactageNetBase::ECB_ApresReecriture}) {
    SCOPED_TRACE(static_cast<int>(Arret));
    fs::remove(FBase.Chemin() / "Base_CMD.bak");
    FBase.Ecrire("Base.vlt", "contenu de la base");
    const pid_t Fils = ::fork();
    ASSERT_GE(Fils, 0);
    if (Fils == 0) {
      TCompactageNetBase::SetPointDArretEssai([Arret](TCompactageNetBase::TypeEtapeCompactage AEtape) {
        if (AEtape == Arret) ::raise(SIGKILL);
      });
      try {
        Compacter();
      } catch (...) {
      }
      ::_exit(0);
    }
    int Etat = 0;
    ASSERT_EQ(::waitpid(Fils, &Etat, 0), Fils);
    EXPECT_TRUE(WIFSIGNALED(Etat));
    const std::string Base = FBase.Lire("Base.vlt");
    EXPECT_EQ(Base, Arret == TCompactageNetBase::ECB_ApresReecriture ? "CONVERTI:contenu de la base"
                                                                     : "contenu de la base");
    if (Arret != TCompactageNetBase::ECB_AvantCopie) EXPECT_EQ(FBase.Lire("Base_CMD.bak"), "contenu de la base");
    else EXPECT_FALSE(fs::exists(FBase.Chemin() / "Base_CMD.bak"));
    for (const auto& E : fs::directory_iterator(FBase.Chemin()))
      EXPECT_TRUE(E.path().extension() == ".vlt" || E.path().extension() == ".bak") << E.path();
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
