// The external files' service on a school base with its transactions: files and their articles
// changed together below their genres' roots, the rollback copies, the obsolete files' purge, and
// what a caller's names, links and refused files can never reach.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/Unicode.h"
#include "core/serial/Resultat.h"
#include "core/systeme/QVPath.h"
#include "school/services/communication/ImplServiceCP_FichierExterne.h"
#include "school/tables/core/BaseXiVlt.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/school/tables/core/AideConfigurationFichiersExternes.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

namespace fs = std::filesystem;

constexpr TypeOptionsGenreFichierExterne CPurge{OGFEX_ASynchroniser, OGFEX_SuppressionFichiersObsoletes};

// Genres 1 "docs", 2 "lettres" (purged), 3 "envois" (one option bit only), 4 and 5 sharing
// "commun" (both purged) below one main root.
class TConfigurationEssai : public TConfigurationFichierExterne {
 public:
  explicit TConfigurationEssai(const String& ARacine) {
    FRepertoireRacinePrincipal = ARacine;
    AjouterGenre(1, u"docs");
    AjouterGenre(2, u"lettres", String(), CPurge);
    AjouterGenre(3, u"envois", String(), {OGFEX_SuppressionFichiersObsoletes});
    AjouterGenre(4, u"commun", String(), CPurge);
    AjouterGenre(5, u"commun", String(), CPurge);
  }
};

class FichiersExternes : public testing::Test {
 protected:
  FichiersExternes() {
    TInstanciateurConfigurationEssai::Installer<TConfigurationEssai>(Table(), FDossier.Texte("racine"));
    FService = Creer<TServiceCPFichierExterne>(&FEnvironnement.FListe, nullptr, FBase.get());
  }
  ~FichiersExternes() override { DefinirAnalyseAntiVirus({}); }

  TXiFichierExterne& Table() { return *FBase->Table<TXiFichierExterne>(); }
  static TFluxSerialisable Flux(const std::string& AContenu) {
    TFluxSerialisable F;
    F.Write(AContenu.data(), static_cast<Int64>(AContenu.size()));
    F.SetPosition(0);
    return F;
  }
  Cardinal Stocker(const String& ANom, Cardinal AGenre, const std::string& AContenu) {
    TFluxSerialisable F = Flux(AContenu);
    Cardinal N = 0;
    FService->CreerFichier(ANom, AGenre, &F, N);
    return N;
  }
  std::string Charger(Cardinal ANumero) {
    TFluxSerialisable* F = nullptr;
    FService->GetStreamFichier(ANumero, F);
    std::unique_ptr<TFluxSerialisable> Possede(F);
    return std::string(F->Octets().begin(), F->Octets().end());
  }
  // The code of the TResultatFichierExterne that AAppel raises; -1 for none.
  template <class F>
  static Integer Code(F&& AAppel) {
    try {
      AAppel();
    } catch (EResultat& E) {
      if (const auto R = Supports<IResultatFichierExterne>(E.GetResultat())) return R->GetCompteRendu();
      return -2;
    }
    return -1;
  }
  template <class F>
  static String Message(F&& AAppel) {
    try {
      AAppel();
    } catch (const Exception& E) {
      return E.Message();
    }
    return u"(rien)";
  }

  DossierTemporaire FDossier;
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  TRef<TServiceCPFichierExterne> FService;
};

TEST_F(FichiersExternes, FichierEtArticleCreesLusEtSupprimesEnsemble) {
  const Cardinal N = Stocker(u"sous\\lettre.txt", 1, "bonjour");
  ASSERT_NE(N, 0u);
  EXPECT_EQ(FDossier.Lire("racine/docs/sous/lettre.txt"), "bonjour");
  const TypeFichierExterne F = Table().Lire(N);
  EXPECT_EQ(F.CheminRelatif, u"sous\\lettre.txt") << "the stored name keeps its delimiter";
  EXPECT_EQ(F.Taille, 7);
  EXPECT_EQ(F.Checksum, TXiFichierExterne::Empreinte(Flux("bonjour")));
  EXPECT_EQ(Charger(N), "bonjour");

  // A missing file: refused with code 9 unless accepted, the article kept until then.
  fs::remove(FDossier.Chemin() / "racine/docs/sous/lettre.txt");
  EXPECT_EQ(Code([&] { FService->SupprimerFichier(N, false); }), CRFEX_ErreurSuppressionFichierPhysique);
  EXPECT_TRUE(Table().ArticleExiste(N));
  FService->SupprimerFichier(N, true);
  EXPECT_FALSE(Table().ArticleExiste(N));
  EXPECT_THROW(FService->ModifierEnregistrement(N, nullptr), EExceptionArticleInexistant);
  EXPECT_FALSE(FService->SupprimerFichierPhysique(N));

  // Renamed with its file; a rename onto an existing file refused, nothing replaced.
  const Cardinal A = Stocker(u"a.txt", 1, "a");
  FDossier.Ecrire("racine/docs/b.txt", "b");
  FService->ModifierNomFichier(A, u"dossier\\c.txt");
  EXPECT_EQ(FDossier.Lire("racine/docs/dossier/c.txt"), "a");
  EXPECT_EQ(Table().Lire(A).CheminRelatif, u"dossier\\c.txt");
  EXPECT_EQ(Code([&] { FService->ModifierNomFichier(A, u"b.txt"); }), CRFEX_ErreurRenommageFichierPhysique);
  EXPECT_EQ(FDossier.Lire("racine/docs/b.txt"), "b");
  EXPECT_EQ(Table().Lire(A).CheminRelatif, u"dossier\\c.txt") << "rolled back";
}

TEST_F(FichiersExternes, CopiesDeRetourArriereEtRollBack) {
  const Cardinal N = Stocker(u"l.txt", 1, "premier");
  TRef<ITransactionBase> T = FBase->DebuterTransaction(cModeTransactionNormal);
  TFluxSerialisable Deuxieme = Flux("deuxieme"), Troisieme = Flux("troisieme");
  FService->ModifierFichier(N, &Deuxieme, false);
  FService->ModifierFichier(N, &Troisieme, false);
  T->Annuler();
  const String Copie = TPath::Make(FService->RepertoireRollBack(), Utf8VersString(std::to_string(Table().IdentDeNumero(N))));
  EXPECT_EQ(FDossier.Lire("racine/_SysTransaction/" + std::to_string(Table().IdentDeNumero(N))), "premier")
      << "two changes keep the first copy";
  EXPECT_EQ(FDossier.Lire("racine/docs/l.txt"), "premier") << "put back with the level";
  // As a stop in the middle of the changes leaves it: the last content, the copy kept.
  FDossier.Ecrire("racine/docs/l.txt", "troisieme");
  // A copy whose name is no ident is skipped, the others still put back.
  FDossier.Ecrire("racine/_SysTransaction/..", "");
  FDossier.Ecrire("racine/_SysTransaction/abc", "x");
  FDossier.Ecrire("racine/_SysTransaction/99999", "x");
  FService->RollBack();
  EXPECT_EQ(FDossier.Lire("racine/docs/l.txt"), "premier");
  EXPECT_EQ(Charger(N), "premier") << "the article was rolled back with the transaction";
  EXPECT_TRUE(fs::is_empty(FDossier.Chemin() / "racine/_SysTransaction"));
  EXPECT_FALSE(fs::exists(detail::CheminSysteme(Copie)));

  // A physical change only keeps no copy and leaves the article as it is.
  TFluxSerialisable Autre = Flux("autre");
  FService->ModifierFichier(N, &Autre, true);
  EXPECT_TRUE(fs::is_empty(FDossier.Chemin() / "racine/_SysTransaction"));
  EXPECT_EQ(Code([&] { Charger(N); }), CRFEX_FichierDesynchroniseBase);
  FService->GestionFichierPhysiqueAbsent(N);
  EXPECT_EQ(Table().Lire(N).Taille, 0);
  EXPECT_TRUE(Table().Lire(N).Checksum.empty());
  EXPECT_TRUE(FService->ModifierEnregistrement(N, &Autre));
  EXPECT_EQ(Charger(N), "autre");
}

// A call rolled back takes its files with it, its inner levels committed or not: a file it
// created goes, one it changed or deleted comes back as it was, one it renamed gets its name
// back; a simulated call likewise; a committed call keeps them.
TEST_F(FichiersExternes, UnAppelAnnuleEmporteSesFichiers) {
  const Cardinal Change = Stocker(u"change.txt", 1, "avant");
  const Cardinal Supprime = Stocker(u"supprime.txt", 1, "s");
  const Cardinal Renomme = Stocker(u"renomme.txt", 1, "r");
  const fs::path Docs = FDossier.Chemin() / "racine/docs";
  TRef<ITransactionBase> T = FBase->DebuterTransaction(cModeTransactionNormal);
  ASSERT_TRUE(T);
  const Cardinal Cree = Stocker(u"sous\\cree.txt", 1, "cree");
  TFluxSerialisable Apres = Flux("apres"), Physique = Flux("physique");
  FService->ModifierFichier(Change, &Apres, false);
  FService->ModifierFichier(Change, &Physique, true);
  FService->SupprimerFichier(Supprime, false);
  FService->ModifierNomFichier(Renomme, u"autre.txt");
  ASSERT_EQ(FDossier.Lire("racine/docs/sous/cree.txt"), "cree");
  T->Annuler();
  EXPECT_FALSE(Table().ArticleExiste(Cree));
  EXPECT_FALSE(fs::exists(Docs / "sous/cree.txt"));
  EXPECT_EQ(Charger(Change), "avant");
  EXPECT_EQ(Charger(Supprime), "s");
  EXPECT_EQ(Charger(Renomme), "r");
  EXPECT_FALSE(fs::exists(Docs / "autre.txt"));

  T = FBase->DebuterTransaction(cModeTransactionSimulation);
  Stocker(u"simule.txt", 1, "simule");
  T->Annuler();
  EXPECT_FALSE(fs::exists(Docs / "simule.txt"));

  T = FBase->DebuterTransaction(cModeTransactionNormal);
  const Cardinal Garde = Stocker(u"garde.txt", 1, "garde");
  T->Valider();
  EXPECT_EQ(Charger(Garde), "garde");
}

TEST_F(FichiersExternes, PurgeDesFichiersObsoletesDansLaSeuleRacineDeSonGenre) {
  Stocker(u"garde.txt", 2, "g");
  Stocker(u"sous\\garde.txt", 2, "g");
  FDossier.Ecrire("racine/lettres/orphelin.txt", "o");
  FDossier.Ecrire("racine/lettres/vide/profond/orphelin.txt", "o");
  FDossier.Ecrire("racine/envois/orphelin.txt", "o");
  FDossier.Ecrire("racine/commun/orphelin.txt", "o");
  FDossier.Ecrire("dehors/cible.txt", "c");
  FDossier.Ecrire("dehors/dossier/f.txt", "f");
  fs::create_symlink(FDossier.Chemin() / "dehors/cible.txt", FDossier.Chemin() / "racine/lettres/lien.txt");
  fs::create_directory_symlink(FDossier.Chemin() / "dehors/dossier", FDossier.Chemin() / "racine/lettres/liendossier");

  FService->SupprimerFichiersObsoletes();
  EXPECT_EQ(FDossier.Lire("racine/lettres/garde.txt"), "g");
  EXPECT_EQ(FDossier.Lire("racine/lettres/sous/garde.txt"), "g");
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "racine/lettres/orphelin.txt"));
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "racine/lettres/vide")) << "an emptied folder goes";
  // Links are removed as links: what they pointed to stays.
  EXPECT_FALSE(fs::exists(fs::symlink_status(FDossier.Chemin() / "racine/lettres/lien.txt")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(FDossier.Chemin() / "racine/lettres/liendossier")));
  EXPECT_EQ(FDossier.Lire("dehors/cible.txt"), "c");
  EXPECT_EQ(FDossier.Lire("dehors/dossier/f.txt"), "f");
  // A genre with one option bit, and a root two genres share, are left alone.
  EXPECT_EQ(FDossier.Lire("racine/envois/orphelin.txt"), "o");
  EXPECT_EQ(FDossier.Lire("racine/commun/orphelin.txt"), "o");
}

// What a caller names out of its genre's root is refused before anything is written; a link on
// the way does not lead out either.
TEST_F(FichiersExternes, NomsHorsDeLaRacineRefusesRienEcrit) {
  FDossier.Ecrire("dehors/x", "secret");
  fs::create_directories(FDossier.Chemin() / "racine/docs");
  fs::create_directory_symlink(FDossier.Chemin() / "dehors", FDossier.Chemin() / "racine/docs/lien");
  fs::create_symlink(FDossier.Chemin() / "dehors/x", FDossier.Chemin() / "racine/docs/lienfichier");
  const Cardinal Valide = Stocker(u"valide.txt", 1, "v");
  for (const String& Nom : {String(u"..\\..\\x"), String(u"../dehors/x"), String(u"/etc/x"), String(u"C:\\x"),
                            String(u"a\0b", 3), String(u"lien\\x"), String(u"lienfichier"), String(u"")}) {
    SCOPED_TRACE(StringVersUtf8(Nom));
    EXPECT_EQ(Message([&] { Stocker(Nom, 1, "pirate"); }), u"Contexte d'appel incorrect");
    EXPECT_EQ(Message([&] { FService->ModifierNomFichier(Valide, Nom); }), u"Contexte d'appel incorrect");
    Cardinal N = 0;
    EXPECT_EQ(Message([&] { FService->CreerEnregistrement(Nom, 1, 1, u"AA", N); }), u"Contexte d'appel incorrect");
    EXPECT_EQ(Message([&] { FService->RenommerFichierPhysique(u"valide.txt", Nom, 1); }), u"Contexte d'appel incorrect");
  }
  EXPECT_EQ(Message([&] { Stocker(u"x.txt", 9, "genre inconnu"); }), u"Contexte d'appel incorrect");
  EXPECT_EQ(FDossier.Lire("dehors/x"), "secret");
  EXPECT_EQ(Table().ListeNumeros(), TCardinalDynArray{Valide});
  EXPECT_EQ(Table().Lire(Valide).CheminRelatif, u"valide.txt");
  EXPECT_EQ(FDossier.Lire("racine/docs/valide.txt"), "v");
}

TEST_F(FichiersExternes, UnFichierRefuseParLAntivirusNEstPasStocke) {
  DefinirAnalyseAntiVirus([]() -> TAnalyseAntiVirus {
    return [](const TBytes& AOctets, const String&) -> TVerdictAntiVirus {
      if (AOctets == TBytes{'V'}) throw Exception(u"infecté");
      return {};
    };
  });
  EXPECT_EQ(Message([&] { Stocker(u"virus.txt", 1, "V"); }), u"infecté");
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "racine/docs/virus.txt"));
  EXPECT_TRUE(Table().ListeNumeros().empty());
  const Cardinal N = Stocker(u"sain.txt", 1, "S");
  TFluxSerialisable Virus = Flux("V");
  EXPECT_EQ(Message([&] { FService->ModifierFichier(N, &Virus, false); }), u"infecté");
  EXPECT_EQ(Charger(N), "S");
}

TEST(ResultatFichierExterne, TexteDeChaqueCode) {
  const std::vector<std::pair<Integer, const char16_t*>> Cas{
      {0, u"Succès"},
      {2, u"Le fichier externe n'existe pas dans la base"},
      {3, u"Le fichier externe est utilisé par un autre processus"},
      {4, u"Le fichier physique est desynchronisé des informations de la base"},
      {5, u"Erreur de copie de flux"},
      {6, u"L'article n'existe pas dans la base"},
      {7, u"Erreur lors de la création des répertoires"},
      {8, u"Erreur lors du renommage du fichier physique"},
      {9, u"Erreur lors de la suppression du fichier physique"},
      {1, u"Erreur indéterminée"}};
  for (const auto& [Code, Texte] : Cas)
    EXPECT_EQ(Creer<TResultatFichierExterne>(static_cast<TypeCompteRenduActionFichierExterne>(Code), String())->GetMessage(),
              Texte)
        << Code;
  EXPECT_EQ(Creer<TResultatFichierExterne>(CRFEX_ErreurCreationRepertoire, u"/srv/x")->GetMessage(),
            u"Erreur lors de la création des répertoires (/srv/x)");
}

}  // namespace
}  // namespace test
}  // namespace qv
