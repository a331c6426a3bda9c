// quorvale-admin fusionner-edition-professeur as the README writes it: a teacher-edition base file
// made from a small school (its teacher DURAND, who owns it, a family of stock comments he added
// and one of the school's he deleted) merged into the school's base, the per-table counts and the
// base written; a file that is not a teacher-edition base, an absent file and wrong command lines
// refused, the base left as it was.
#include <fstream>

#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/program/AideEditionProfesseur.h"
#include "tests/program/AideProgramme.h"

namespace qv {
namespace {

using essai::CreerEditionProfesseur;
using essai::CreerProfesseur;
using essai::Famille;

class FusionParLaCommande : public Programme {
 protected:
  void SetUp() override {
    Programme::SetUp();
    if (HasFatalFailure()) return;
    FBase = BaseCreeeParLaCommande([&](TVltNetBaseServeur& AServie) {
      TBaseXiVlt& Xi = *AServie.GetBaseXiVlt();
      const Cardinal Prof = CreerProfesseur(Xi, u"DURAND", u"Claire");
      TXiFamilleGenerique& Familles = *Xi.Table<TXiFamilleGenerique>();
      Familles.Creer(Famille(Familles, u"Comportement", Prof));
    });
    FEdition = Racine() / "edition.vlt";
    test::TEnvironnementBasesServeur Environnement;
    ASSERT_NE(Environnement.Servie(), nullptr);
    ASSERT_EQ(CreerEditionProfesseur(Utf8VersString(FEdition.string()), u"DURAND", u"Claire"), "");
    FPasUneBase = Racine() / "pas-une-base.vlt";
    std::ofstream(FPasUneBase, std::ios::binary) << "ceci n'est pas une base";
  }
  std::string Sortie(const char* AFichier) { return Lire(Racine() / AFichier); }
  static bool Contient(const std::string& ATexte, const std::string& ALigne) {
    return ATexte.find(ALigne) != std::string::npos;
  }

  fs::path FBase, FEdition, FPasUneBase;
};

TEST_F(FusionParLaCommande, FusionneLaBaseDuProfesseurEtEcritLaBase) {
  const std::string Base = Lire(FBase), Edition = Lire(FEdition);
  ASSERT_EQ(Administrer({"fusionner-edition-professeur", FBase.string(), FEdition.string()}, "fusion.txt"), 0)
      << Sortie("fusion.txt");
  const std::string S = Sortie("fusion.txt");
  EXPECT_TRUE(Contient(S, "TXiFamilleGenerique : 1 dans la base de l'édition professeur, 1 créé(s), 0 modifié(s), 1 supprimé(s)\n"))
      << S;
  EXPECT_TRUE(Contient(S, "Fusion sans erreur ni avertissement.")) << S;
  EXPECT_NE(Lire(FBase), Base);
  EXPECT_EQ(Lire(FEdition), Edition);
  // The written base holds the teacher's new family and no longer the one he deleted.
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = Environnement.Servie();
  ASSERT_NE(Servie, nullptr);
  TRef<IErreur> Erreur;
  Servie->Ouvrir(Utf8VersString(FBase.string()), {GOF_LectureSeule}, Erreur);
  ASSERT_FALSE(Erreur && Erreur->EstErreur());
  std::vector<String> Libelles;
  TXiFamilleGenerique& Familles = *Servie->GetBaseXiVlt()->Table<TXiFamilleGenerique>();
  for (Cardinal N : Familles.ListeNumeros()) Libelles.push_back(Familles.Lire(N).Libelle);
  EXPECT_EQ(Libelles, std::vector<String>{u"Devoirs"});
  Servie->Decharger();
}

TEST_F(FusionParLaCommande, RefuseLesFichiersEtLesLignesDeCommande) {
  const std::string B = FBase.string(), Avant = Lire(FBase);
  const struct {
    std::vector<std::string> Arguments;
    int Code;
    std::vector<const char*> Messages;
  } Cas[] = {
      {{"fusionner-edition-professeur", B, FPasUneBase.string()},
       1,
       {"[erreur] Erreur dans TImportDastrel.Importer", "  [erreur] Echec de lecture de la base Dastrel ",
        "La fusion a été annulée : la base n'a pas été modifiée."}},
      {{"fusionner-edition-professeur", B, (Racine() / "absente.vlt").string()}, 1, {"n'existe pas."}},
      {{"fusionner-edition-professeur", B}, 2, {"Usage"}},
      {{"fusionner-edition-professeur", B, FEdition.string(), "--autre"}, 2, {"Usage"}},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Arguments.back());
    EXPECT_EQ(Administrer(C.Arguments, "refus.txt"), C.Code) << Sortie("refus.txt");
    for (const char* M : C.Messages) EXPECT_TRUE(Contient(Sortie("refus.txt"), M)) << M << "\n" << Sortie("refus.txt");
    EXPECT_EQ(Lire(FBase), Avant);
  }
}

}  // namespace
}  // namespace qv
