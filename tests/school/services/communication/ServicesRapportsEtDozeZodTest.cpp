// The import reports' service over a school base with its external files (the report's file
// named after its label, replaced, read back, deleted when still described), the school base's
// DozeZod accounts (creation, the outside service's success and failure, address and password
// changes) and the people's accounts made and linked through them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "common/TableCP_DozeZod.h"
#include "core/serial/Resultat.h"
#include "school/services/communication/ImplServiceCP_DozeZod.h"
#include "school/services/communication/ImplServiceCP_FichierExterne.h"
#include "school/services/communication/ImplServiceCP_RapportDImport.h"
#include "school/services/communication/ImplServiceDor_DozeZodUtilisateur.h"
#include "school/tables/communication/TableDor_RapportDImport.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "services/ServiceDeListe.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/tables/core/AideConfigurationFichiersExternes.h"

namespace qv {
namespace test {
namespace {

namespace fs = std::filesystem;

// Disk layout for the external files under test: one root directory, and genre 8 stored in its
// subdirectory "rapports". Both values come back in the assertions, as the path
// racine/rapports/abc.xml and as the genre read from the file's article, so a change here must be
// carried there.
class TConfigurationRapports : public TConfigurationFichierExterne {
 public:
  explicit TConfigurationRapports(const String& ARacine) {
    FRepertoireRacinePrincipal = ARacine;
    AjouterGenre(8, u"rapports");
  }
};

// Turns the outcome of a call into a string: the exception's message, or "(rien)" when nothing is
// thrown. The call's own result is dropped. Comparing with an exact text checks the reason of a
// refusal, while a mere difference from "(rien)" checks only that there was one. Something thrown
// that is not an Exception passes through and fails the test.
template <class F>
String Message(F&& AAppel) {
  try {
    AAppel();
  } catch (const Exception& E) {
    return E.Message();
  }
  return u"(rien)";
}

TFluxSerialisable Flux(const std::string& AContenu) {
  TFluxSerialisable F;
  F.Write(AContenu.data(), static_cast<Int64>(AContenu.size()));
  // Writing leaves the position after the last byte; without this return to 0 a reader would start
  // at the end and find nothing.
  F.SetPosition(0);
  return F;
}

// The order of the members matters. The base exists before the environment that receives its
// pointer, and the references to the services come after both, so they are released first on
// destruction. The constructor's body runs once the members are initialised, which lets it use the
// base, the list and the temporary directory at once.
class ServicesRapportsEtDozeZod : public testing::Test {
 protected:
  ServicesRapportsEtDozeZod() {
    TInstanciateurConfigurationEssai::Installer<TConfigurationRapports>(*FBase->Table<TXiFichierExterne>(),
                                                                        FDossier.Texte("racine"));
    // The reference returned is not kept, since no test calls this service directly. It is created
    // with the same list as the others, the one through which a service can be found by its
    // interface.
    Creer<TServiceCPFichierExterne>(Liste(), nullptr, FBase.get());
    FRapports = Creer<TServiceRapportDImport>(Liste(), FBase.get());
    FComptes = Creer<TServiceCPDozeZod>(Liste(), FBase.get());
    FComptesPersonnes = Creer<TServiceDozeZodUtilisateur>(Liste(), nullptr, FBase.get());
  }
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  TXiRapportDImport& Rapports() { return *FBase->Table<TXiRapportDImport>(); }
  TXiFichierExterne& Fichiers() { return *FBase->Table<TXiFichierExterne>(); }
  TXiDozeZod& Comptes() { return *FBase->Table<TXiDozeZod>(); }
  // Reads a report's file back through the service. The stream handed over already holds "reste",
  // so a service that appended would yield "reste<rapport/>" and the comparisons would fail.
  std::string Lu(Cardinal ARapport) {
    TFluxSerialisable F = Flux("reste");
    FRapports->RecupererStreamFichier(ARapport, &F);
    return std::string(F.Octets().begin(), F.Octets().end());
  }

  DossierTemporaire FDossier;
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  TRef<TServiceRapportDImport> FRapports;
  TRef<TServiceCPDozeZod> FComptes;
  TRef<TServiceDozeZodUtilisateur> FComptesPersonnes;
  Cardinal FIdent = 3000;
};

TEST_F(ServicesRapportsEtDozeZod, UnRapportEtSonFichier) {
  TFluxSerialisable F = Flux("<rapport/>");
  Cardinal N = 0;
  // An empty label and a null stream are refused with the same message. The two counts that follow
  // show that neither refusal leaves a report or a file's article behind.
  EXPECT_EQ(Message([&] { FRapports->Creer(u"", 45000, 7, &F, {}, N); }), u"Contexte d'appel incorrect");
  EXPECT_EQ(Message([&] { FRapports->Creer(u"abc", 45000, 7, nullptr, {}, N); }), u"Contexte d'appel incorrect");
  EXPECT_EQ(Rapports().NombreArticles(), 0u);
  EXPECT_EQ(Fichiers().NombreArticles(), 0u);

  // False is the answer expected from a call that does its work, here and for the other calls
  // checked this way; failures are seen as exceptions.
  EXPECT_FALSE(FRapports->Creer(u"abc", 45000, 7, &F, TypeProduitsMessage{PQV_VELTRAC}, N));
  EXPECT_EQ(FDossier.Lire("racine/rapports/abc.xml"), "<rapport/>");
  TypeRapportDImport R = Rapports().Lire(N);
  EXPECT_EQ(R.Libelle, u"abc");
  EXPECT_EQ(R.Date, 45000);
  EXPECT_EQ(R.Createur, 7u);
  EXPECT_EQ(R.ProduitsUtilisateurs, TypeProduitsMessage{PQV_VELTRAC});
  // The report holds only the number of the file's article; the genre is read from that article
  // and must be the 8 declared by TConfigurationRapports.
  EXPECT_EQ(Fichiers().Lire(R.NumeroFichierExterne).Genre, 8u);
  EXPECT_EQ(Rapports().GetNumeroParLibelle(u"abc"), N);
  EXPECT_EQ(Lu(N), "<rapport/>");

  // Replaced: the content, the date and the creator; the label stays.
  TFluxSerialisable G = Flux("<rapport>2</rapport>");
  EXPECT_EQ(Message([&] { FRapports->Modifier(N, 46000, 9, nullptr); }), u"Contexte d'appel incorrect");
  EXPECT_FALSE(FRapports->Modifier(N, 46000, 9, &G));
  R = Rapports().Lire(N);
  EXPECT_EQ(R.Date, 46000);
  EXPECT_EQ(R.Createur, 9u);
  EXPECT_EQ(R.Libelle, u"abc");
  EXPECT_EQ(Lu(N), "<rapport>2</rapport>");

  // Deleted with its file.
  EXPECT_FALSE(FRapports->Supprimer(N));
  EXPECT_EQ(Rapports().NombreArticles(), 0u);
  EXPECT_EQ(Fichiers().NombreArticles(), 0u);
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "racine/rapports/abc.xml"));
  // The number no longer designates a report, so a second deletion must throw; the text of the
  // message is left free.
  EXPECT_NE(Message([&] { FRapports->Supprimer(N); }), u"(rien)");
}

TEST_F(ServicesRapportsEtDozeZod, UnRapportDontLeFichierAManque) {
  TFluxSerialisable F = Flux("x");
  Cardinal Disque = 0, Article = 0;
  ASSERT_FALSE(FRapports->Creer(u"disque", 45000, 1, &F, {}, Disque));
  // Both creations share one stream. It is rewound so that the second reads "x" from the start,
  // wherever the first left the position.
  F.SetPosition(0);
  ASSERT_FALSE(FRapports->Creer(u"article", 45000, 1, &F, {}, Article));
  // One file gone from the disk, the other's article gone from the catalogue of files.
  fs::remove(FDossier.Chemin() / "racine/rapports/disque.xml");
  // The number must be read while the report still exists, as it is the only link from the report
  // to its file's article.
  const Cardinal FichierArticle = Rapports().Lire(Article).NumeroFichierExterne;
  Fichiers().SupprimerEnMemoire(FichierArticle);
  // Neither loss may block the deletion. For the first report the file's article must go although
  // the disk file is already absent; for the second the report must go although it points to an
  // article that is no longer there. Both tables therefore end at 0.
  EXPECT_FALSE(FRapports->Supprimer(Disque));
  EXPECT_FALSE(FRapports->Supprimer(Article));
  EXPECT_EQ(Rapports().NombreArticles(), 0u);
  EXPECT_EQ(Fichiers().NombreArticles(), 0u);
}

TEST_F(ServicesRapportsEtDozeZod, UnCompteDozeZod) {
  Cardinal N = 0;
  // The password is given in lower case and read back in capitals: "secret" becomes "SECRET" here,
  // and "autre" becomes "AUTRE" after the change below. Creation only records a request, and the
  // outcome is reported later by separate calls.
  FComptes->Creer(u"marie@exemple.fr", u"secret", N);
  TypeDozeZod D = Comptes().Lire(N);
  EXPECT_EQ(D.Etat, ELE_DemandeCreation);
  EXPECT_EQ(D.Email, u"marie@exemple.fr");
  EXPECT_EQ(D.MotDePasse.GetValeur(), u"SECRET");

  // A failed creation keeps the address and the password, the error in the details; the
  // address changed afterwards keeps the state.
  EXPECT_FALSE(FComptes->ModifierSurEchecCreation(N, u"Adresse refusée"));
  EXPECT_FALSE(FComptes->ModifierEmail(N, u"marie.l@exemple.fr"));
  D = Comptes().Lire(N);
  EXPECT_EQ(D.Etat, ELE_EchecCreation);
  EXPECT_EQ(D.Details, u"Adresse refusée");
  EXPECT_EQ(D.Email, u"marie.l@exemple.fr");
  EXPECT_EQ(D.MotDePasse.GetValeur(), u"SECRET");

  EXPECT_FALSE(FComptes->ModifierMotDePasse(N, u"autre"));
  // Success is reported on an account last seen in ELE_EchecCreation: it reaches ELE_Normal and
  // receives its GUID without being created again.
  EXPECT_FALSE(FComptes->ModifierSurSuccesCreation(N, u"{GUID-1}"));
  D = Comptes().Lire(N);
  EXPECT_EQ(D.MotDePasse.GetValeur(), u"AUTRE");
  EXPECT_EQ(D.Etat, ELE_Normal);
  EXPECT_EQ(D.Guid, u"{GUID-1}");
  EXPECT_NE(Message([&] { FComptes->ModifierEmail(N + 99, u"x"); }), u"(rien)");

  // The list answers the interface's GUID with this service.
  EXPECT_EQ(IServiceDozeZod::IID, GUID("{F22501D4-FC89-4685-B4D1-AE613E5A7BC7}"));
  // The cast matters: a class with several bases can hold the interface at another address than
  // its own, and the comparison must bear on the same subobject.
  EXPECT_EQ(ServiceRecense<IServiceDozeZod>(Liste()).get(), static_cast<IServiceDozeZod*>(FComptes.get()));
}

TEST_F(ServicesRapportsEtDozeZod, LeCompteDUnePersonne) {
  // One row per kind of person, so that a single scenario covers the four tables. Personne creates
  // the person and returns the number, Creer asks the service for an account, and Compte reads the
  // link again from the person's table at each call, never from a copy kept earlier.
  struct TypeCas {
    const char* Genre;
    std::function<Cardinal()> Personne;
    std::function<void(Cardinal, const String&)> Creer;
    std::function<Cardinal(Cardinal)> Compte;
  };
  const std::vector<TypeCas> Cas = {
      {"professeur", [&] { return ArticleEssai<TXiProfesseur>(*FBase, FIdent, [](TypeProfesseur& P) { P.Nom = u"P"; }); },
       [&](Cardinal N, const String& E) { FComptesPersonnes->CreerDozeZodProfesseur(N, E, u"mdp"); },
       [&](Cardinal N) { return FBase->Table<TXiProfesseur>()->Lire(N).NumeroDozeZod; }},
      {"eleve", [&] { return ArticleEssai<TXiEleve>(*FBase, FIdent, [](TypeEleve& P) { P.Nom = u"E"; }); },
       [&](Cardinal N, const String& E) { FComptesPersonnes->CreerDozeZodEleve(N, E, u"mdp"); },
       [&](Cardinal N) { return FBase->Table<TXiEleve>()->Lire(N).NumeroDozeZod; }},
      {"responsable", [&] { return ArticleEssai<TXiResponsable>(*FBase, FIdent, [](TypeResponsable& P) { P.Nom = u"R"; }); },
       [&](Cardinal N, const String& E) { FComptesPersonnes->CreerDozeZodResponsable(N, E, u"mdp"); },
       [&](Cardinal N) { return FBase->Table<TXiResponsable>()->Lire(N).NumeroDozeZod; }},
      {"personnel", [&] { return ArticleEssai<TXiPersonnel>(*FBase, FIdent, [](TypePersonnel& P) { P.Nom = u"S"; }); },
       [&](Cardinal N, const String& E) { FComptesPersonnes->CreerDozeZodPersonnel(N, E, u"mdp"); },
       [&](Cardinal N) { return FBase->Table<TXiPersonnel>()->Lire(N).NumeroDozeZod; }},
  };
  for (const TypeCas& C : Cas) {
    SCOPED_TRACE(C.Genre);
    const Cardinal Personne = C.Personne();
    // Accounts made for the earlier kinds stay in the table, so the count is relative: if it is 2
    // on entering a kind, it must be 4 after the two creations, and still 4 after the refused one.
    const Cardinal Avant = Comptes().NombreArticles();
    C.Creer(Personne, u"premier@exemple.fr");
    const Cardinal Premier = C.Compte(Personne);
    // A link of 0 means no account. The test stops here in that case, because the lines below read
    // the account by this number.
    ASSERT_NE(Premier, 0u);
    EXPECT_EQ(Comptes().Lire(Premier).Email, u"premier@exemple.fr");
    EXPECT_EQ(Comptes().Lire(Premier).Etat, ELE_DemandeCreation);
    // A second account replaces the link; the first stays in the table.
    C.Creer(Personne, u"second@exemple.fr");
    const Cardinal Second = C.Compte(Personne);
    EXPECT_NE(Second, Premier);
    EXPECT_EQ(Comptes().Lire(Second).Email, u"second@exemple.fr");
    EXPECT_TRUE(Comptes().ArticleExiste(Premier));
    EXPECT_EQ(Comptes().NombreArticles(), Avant + 2);
    // Nobody: refused before an account is made.
    EXPECT_NE(Message([&] { C.Creer(Personne + 500, u"x@exemple.fr"); }), u"(rien)");
    EXPECT_EQ(Comptes().NombreArticles(), Avant + 2);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
