// The served base corrected by hand through the routine the program installs for the internal
// menu: backed up first, nothing corrected when the backup fails or the wait window is
// interrupted, and otherwise its corrections stored and sent to a connected client, found again
// once the server is started anew over the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CorrectionBase.h"
#include "core/base/Chaines.h"
#include "core/systeme/QVPath.h"
#include "program/BaseServie.h"
#include "program/VerificationBase.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/timetable/TableDor_RelationGroupeDivisionGEP.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "school/tables/timetable/TableDor_SalleGEP.h"
#include "store/NetFichier.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/core/objets/ProgressionEssai.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/store/AideStore.h"
#include "tests/verify/AideVerificationBase.h"
#include "ui/admin/QVPatience.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::LireOctetsFichier;

// A wait window whose interrupt button is clicked as the domain checks start.
class TPatienceInterrompue : public TQVMerePatience {
 public:
  void SetTitre(const String& ATitre) override {
    TQVMerePatience::SetTitre(ATitre);
    if (ATitre.starts_with(u"Vérifications métiers")) Interrompre();
  }
};

std::string Octets(const fs::path& AFichier) {
  std::ifstream F(AFichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(F), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> Fichiers(const fs::path& ADossier) {
  std::vector<fs::path> R;
  if (fs::exists(ADossier))
    for (const auto& F : fs::directory_iterator(ADossier)) R.push_back(F.path());
  std::sort(R.begin(), R.end());
  return R;
}

class CorrectionBaseServie : public essai::EcoleServieTest {
 protected:
  void SetUp() override {
    EcoleServieTest::SetUp();
    InstallerCorrectionBaseServie();
  }
  void TearDown() override {
    RetirerCorrectionBaseServie();
    EcoleServieTest::TearDown();
  }
  IVerifiable* Verificateur() { return dynamic_cast<TVltNetBaseServeur&>(*FEnv->FBase).GetVerifiable().get(); }
  String NomEleve(Cardinal ANumero) { return Xi().Table<TXiEleve>()->Lire(ANumero).Nom; }
};

TEST_F(CorrectionBaseServie, AtteintUnClientConnecteEtSurvitAuRedemarrage) {
  const fs::path Sauvegardes = FDossier.Chemin() / "sauvegardes";
  // A student whose name ends with a blank, in a base whose backups go to their own folder.
  const Cardinal Numero = Preparer([&] {
    TypeParametresSauvegarde S = Xi().Parametres<TParametresTachesAuto>()->GetParametresSauvegarde();
    S.RepertoireSauvegarde = detail::DepuisCheminSysteme(Sauvegardes);
    Xi().Parametres<TParametresTachesAuto>()->SetParametresSauvegarde(S);
    const Cardinal N = test::CreerEleve(Xi(), u"Martin", test::CreerAuthentifiant(Xi(), u"MARTIN", GAut_Dorvan, GConnex_Eleves));
    TypeEleve E = Xi().Table<TXiEleve>()->Lire(N);
    E.Nom = u"Martin ";
    Xi().Table<TXiEleve>()->Modifier(N, &E);
    return N;
  });
  ASSERT_NE(Numero, 0u);
  ASSERT_NE(Verificateur(), nullptr);
  const std::string Correction = "Correction nom et prénom de l'élève numéro " + std::to_string(Numero) + "\n";

  // The backup cannot be written (its folder is a file): nothing is corrected.
  std::ofstream(Sauvegardes) << "pas un dossier";
  for (Integer I = 0; I < FEnv->FBase->NombreFichiers(); ++I)
    if (TNetFichier* F = FEnv->FBase->GetFichier(I); F->BesoinFlush()) F->Flush();
  const std::string FichierAvant = Octets(StringVersUtf8(FNom));
  TRef<IErreur> Rapport;
  try {
    CorrigerBaseParProgramme(Verificateur(), nullptr, Rapport);
    ADD_FAILURE() << "the backup's failure is not raised";
  } catch (const Exception& E) {
    EXPECT_TRUE(E.Message().starts_with(u"La sauvegarde de la base avant correction n'a pu être écrite")) << StringVersUtf8(E.Message());
  }
  EXPECT_EQ(NomEleve(Numero), u"Martin ");
  EXPECT_EQ(Octets(StringVersUtf8(FNom)), FichierAvant);
  fs::remove(Sauvegardes);

  // The wait window interrupted: the backup made, the level rolled back, nothing stored.
  const TRef<TPatienceInterrompue> Patience = Creer<TPatienceInterrompue>();
  try {
    CorrigerBaseParProgramme(Verificateur(), Patience.get(), Rapport);
    ADD_FAILURE() << "the interrupt is not raised";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), Texte(SVerificationInterrompue));
  }
  EXPECT_EQ(NomEleve(Numero), u"Martin ");
  EXPECT_EQ(Octets(StringVersUtf8(FNom)), FichierAvant);
  ASSERT_EQ(Fichiers(Sauvegardes).size(), 1u);
  EXPECT_EQ(Octets(Fichiers(Sauvegardes)[0]), FichierAvant);
  fs::remove(Fichiers(Sauvegardes)[0]);

  // Corrected on the server's loop while two clients are logged in: the other one hears of the
  // student's new name; the backup holds the base as it was.
  const TRef<test::TProgressionEssai> Progression = Creer<test::TProgressionEssai>();
  TypeOrdreDecode Notification;
  std::string Sortie;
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
      [&] {
        try {
          CorrigerBaseParProgramme(Verificateur(), Progression.get(), Rapport);
          Sortie = StringVersUtf8(TexteRapportVerification(Rapport.get()));
        } catch (const Exception& E) {
          Sortie = "raised: " + StringVersUtf8(E.Message());
        }
      });
  EXPECT_NE(Sortie.find("DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurEleve)\nLe nom ou prénom de l'élève numéro " +
                        std::to_string(Numero) + " contient des espaces\n" + Correction),
            std::string::npos)
      << Sortie;
  EXPECT_EQ(NomEleve(Numero), u"Martin");
  // Stored at once: the file holds more than before the run.
  EXPECT_GT(Octets(StringVersUtf8(FNom)).size(), FichierAvant.size());
  const TBytes Nom = essai::ChaineFormatter("Martin");
  EXPECT_NE(std::search(Notification.Donnees.begin(), Notification.Donnees.end(), Nom.begin(), Nom.end()),
            Notification.Donnees.end());
  ASSERT_EQ(Fichiers(Sauvegardes).size(), 1u);
  EXPECT_EQ(Octets(Fichiers(Sauvegardes)[0]), FichierAvant);
  // The progress was told each pass from its first table, and ended.
  ASSERT_FALSE(Progression->FTitres.empty());
  EXPECT_TRUE(Progression->FTitres.front().starts_with(u"Références : table 1 sur ")) << StringVersUtf8(Progression->FTitres.front());
  EXPECT_NE(std::find_if(Progression->FTitres.begin(), Progression->FTitres.end(),
                         [](const String& T) { return T.starts_with(u"Vérifications métiers : table 1 sur "); }),
            Progression->FTitres.end());
  EXPECT_EQ(Progression->FTerminee, 1);
  EXPECT_EQ(Progression->FFins.back(), Progression->FMaximum);

  // The server started anew over the file (with instantiator and users base of its own): the name
  // stays corrected and a verification finds nothing.
  FEnv.reset();
  FInstanciateur = Creer<essai::TInstanciateurEcoleServieEssai>();
  FEnv = std::make_unique<essai::TEnvironnementServeurEssai>(FDossier.Fichier("Redemarrage.profils"),
                                                             TRef<TCustomInstanciateurBase>(FInstanciateur.get()), false,
                                                             [this](TNetBase&) {
                                                               PublierServicesConversionNet();
                                                               OuvrirBaseServie(FNom);
                                                               RetirerServicesConversionNet();
                                                             });
  EXPECT_EQ(NomEleve(Numero), u"Martin");
  TRef<IOptionsVerification> O;
  CreerOptionsVerification({OV_AvecMessage, OV_InvocationManuelle}, O);
  TRef<IErreur> Apres;
  Verificateur()->Verifier(O.get(), Apres);
  EXPECT_EQ(Apres, nullptr) << StringVersUtf8(TexteRapportVerification(Apres.get()));
}

// Faults of several kinds in the served base (a name, a room's name and a national room's name
// with blanks, a holiday a year after the first date, a national part's link whose group is no
// division, a faulty reference):
// a verification by hand reports each and writes nothing, the base's files left byte for byte
// and every faulty article as it was.
TEST_F(CorrectionBaseServie, UneVerificationSansCorrectionNEcritRien) {
  struct TFautes {
    Cardinal Eleve, Salle, SalleGEP, Ferie, Lien;
  };
  Cardinal Ident = 90000;
  const TFautes F = Preparer([&] {
    TFautes R{};
    R.Eleve = test::CreerEleve(Xi(), u"Martin", test::CreerAuthentifiant(Xi(), u"MARTIN", GAut_Dorvan, GConnex_Eleves));
    TypeEleve E = Xi().Table<TXiEleve>()->Lire(R.Eleve);
    E.Nom = u"Martin ";
    Xi().Table<TXiEleve>()->Modifier(R.Eleve, &E);
    R.Salle = test::ArticleEssai<TXiSalle>(Xi(), Ident, [](TypeSalle& S) { S.Nom = u" B12 "; });
    R.SalleGEP = test::ArticleEssai<TXiSalleGEP>(Xi(), Ident, [](TypeSalleGEP& S) { S.Nom = u" B"; });
    const TDateTime Premiere = Xi().Parametres<TParametresAnnee>()->GetPremiereDate();
    R.Ferie = test::ArticleEssai<TXiJourFerie>(Xi(), Ident, [&](TypeJourFerie& J) {
      J.DateDebut = J.DateFin = Premiere + 365;
      J.Libelle = u"Férié";
    });
    // The group's number is no division's.
    test::ArticleEssai<TXiGroupeGEP>(Xi(), Ident, [](TypeGroupeGEP& G) { G.Nom = u"G0"; });
    const Cardinal Groupe = test::ArticleEssai<TXiGroupeGEP>(Xi(), Ident, [](TypeGroupeGEP& G) { G.Nom = u"G1"; });
    const Cardinal Division = test::ArticleEssai<TXiDivisionGEP>(Xi(), Ident, [](TypeDivisionGEP& D) { D.Nom = u"2A"; });
    R.Lien = test::ArticleEssai<TXiRelationGroupeDivisionGEP>(Xi(), Ident, [&](TypeRelationGroupeDivisionGEP& L) {
      L.GenreRelationRessourceGEP = tgr_ClassePartie;
      L.NumeroGroupe = Groupe;
      L.NumeroDivision = Division;
    });
    return R;
  });
  ASSERT_NE(Verificateur(), nullptr);
  const auto Fichiers = [&] {
    for (Integer I = 0; I < FEnv->FBase->NombreFichiers(); ++I)
      if (TNetFichier* N = FEnv->FBase->GetFichier(I); N->BesoinFlush()) N->Flush();
    std::vector<std::pair<fs::path, std::string>> R;
    for (const fs::path& P : qv::Fichiers(FDossier.Chemin())) R.emplace_back(P, Octets(P));
    return R;
  };
  const auto Avant = Fichiers();

  TRef<IOptionsVerification> O;
  CreerOptionsVerification({OV_AvecMessage, OV_InvocationManuelle}, O);
  TRef<IErreur> Rapport;
  Verificateur()->Verifier(O.get(), Rapport);
  ASSERT_NE(Rapport, nullptr);
  const String Texte = TexteRapportVerification(Rapport.get());
  const auto N = [](Cardinal A) { return IntToStr(A); };
  for (const String& L : {u"Le nom ou prénom de l'élève numéro " + N(F.Eleve) + u" contient des espaces",
                          u"Le nom de la salle numéro " + N(F.Salle) + u" contient des espaces",
                          u"Le nom de la salle gep numéro " + N(F.SalleGEP) + u" contient des espaces",
                          u"DateDebut incorrect pour le JourFerie numéro " + N(F.Ferie),
                          u"TVerificateurRelationGroupeDivisionGEP - Article n°" + N(F.Lien) +
                              u" non vérifié à cause d'erreurs de référencements"})
    EXPECT_TRUE(test::LigneDuRapport(Texte, L)) << StringVersUtf8(L) << "\n" << StringVersUtf8(Texte);

  EXPECT_EQ(Fichiers(), Avant);
  EXPECT_EQ(NomEleve(F.Eleve), u"Martin ");
  EXPECT_EQ(Xi().Table<TXiSalle>()->Lire(F.Salle).Nom, u" B12 ");
  EXPECT_EQ(Xi().Table<TXiSalleGEP>()->Lire(F.SalleGEP).Nom, u" B");
  EXPECT_TRUE(Xi().Table<TXiJourFerie>()->ArticleExiste(F.Ferie));
  EXPECT_TRUE(Xi().Table<TXiRelationGroupeDivisionGEP>()->ArticleExiste(F.Lien));
}

}  // namespace
}  // namespace qv
