// quorvale-admin fusionner-edition-professeur as the README writes it: a teacher-edition base file
// made from a small school (its teacher DURAND, who owns it, a family of stock comments he added
// and one of the school's he deleted) merged into the school's base, the per-table counts and the
// base written; a file that is not a teacher-edition base, an absent file and wrong command lines
// refused, the base left as it was.
#include <fstream>

#include "imports/bases/dastrel/InstanciateurBaseDastrel.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "store/ListeNetBases.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/program/AideProgramme.h"

namespace qv {
namespace {

TypeFamilleGenerique Famille(TXiFamilleGenerique& ATable, const String& ALibelle, Cardinal AProfesseur) {
  TypeFamilleGenerique F;
  ATable.InitialiserContenu(F);
  F.Libelle = ALibelle;
  F.NumeroProfesseur = AProfesseur;
  return F;
}

// A teacher of those names with his own login, of a rights profile of his own; his number.
Cardinal CreerProfesseur(TBaseXiVlt& ABase, const String& ANom, const String& APrenom) {
  test::PreparerProfesseurs(ABase);
  const Cardinal Ident =
      test::CreerProfesseurAvecLogin(ABase, ANom, ANom, u"Secret7", test::CreerProfilProfesseur(ABase, u"Profil " + ANom));
  TXiProfesseur& Profs = *ABase.Table<TXiProfesseur>();
  const Cardinal N = Profs.NumeroDeIdent(Ident);
  TypeProfesseur P = Profs.Lire(N);
  P.Prenom = APrenom;
  Profs.Modifier(N, P);
  return N;
}

// The teacher edition's base as the teacher edition writes it: its files opened for writing.
class TBaseDastrelEcrite : public TVltNetBaseAuxiliaireDastrel {
 public:
  using TVltNetBaseAuxiliaireDastrel::TVltNetBaseAuxiliaireDastrel;
  void ModesOuverture(TModeOuvertureFichierDynArray& AModes) override { AModes = {GOF_LectureEcritureExclusive}; }
};
class TInstanciateurDastrelEcrite : public TInstanciateurClientServeurBaseDastrel {
 public:
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override {
    std::unique_ptr<TBaseXiVlt> Base = TBaseXi::Creer<TBaseXiVlt>(static_cast<Cardinal>(ANumero));
    ANetBase = CreerPossede<TBaseDastrelEcrite>(ANumero, &TNetFichierParametresVLT::Fabriquer, nullptr, this, 0, Base.get(), true);
    ABaseXi = std::move(Base);
  }
};

// The teacher edition's base file of ANom for the teacher of those names: him (its owner), a new
// family "Devoirs" of his, and the family "Comportement" of his among the articles he deleted.
// Made by the teacher edition's instantiator beside the served base, in the teacher edition's
// one-file layout; an empty text, or the failure.
std::string CreerEditionProfesseur(const fs::path& ANom, const String& ANomProfesseur, const String& APrenom) {
  const Integer Rang = GetRangLibreNetBase();
  const TRef<TInstanciateurDastrelEcrite> Instanciateur = Creer<TInstanciateurDastrelEcrite>();
  TNetBase* Base = GetListeBases().GetNetBase(Rang, Instanciateur.get());
  if (!Base) return "no free base";
  EmpilerBaseCourante();
  SetNumeroBaseCourante(Rang);
  std::string Echec;
  try {
    TRef<IErreur> Erreur;
    Base->Creer(Utf8VersString(ANom.string()), {}, Erreur);
    if (Erreur && Erreur->EstErreur()) throw Exception(Erreur->GetMessage());
    TBaseXiVlt& Xi = *static_cast<TBaseXiVlt*>(Base->GetBaseXi());
    TXiProfesseur& Profs = *Xi.Table<TXiProfesseur>();
    const Cardinal Prof = CreerProfesseur(Xi, ANomProfesseur, APrenom);
    Xi.Parametres<TParametresPropriete>()->SetIdentProprietaire(Profs.Lire(Prof).Ident);
    TXiFamilleGenerique& Familles = *Xi.Table<TXiFamilleGenerique>();
    Familles.Creer(Famille(Familles, u"Devoirs", Prof));
    const Cardinal N = Familles.Creer(Famille(Familles, u"Comportement", Prof));
    Xi.Parametres<TParametresDastrel>()->GetArticlesSupprimes()->AjouterArticleSupprime(Familles, N);
    Familles.SupprimerEnMemoire(N);
    Base->Ecrire(nullptr, nullptr, Erreur);
    if (Erreur && Erreur->EstErreur()) throw Exception(Erreur->GetMessage());
  } catch (const Exception& E) {
    Echec = StringVersUtf8(E.Message());
  }
  if (Base->EstChargee()) Base->Decharger();
  LibererNetBase(Rang);
  DepilerBaseCourante();
  return Echec;
}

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
    ASSERT_EQ(CreerEditionProfesseur(FEdition, u"DURAND", u"Claire"), "");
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
