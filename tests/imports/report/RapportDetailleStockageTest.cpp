// The detailed report stored in the base's import reports through their service: keyed by author
// and label (two authors under one label keep two reports, one author storing twice keeps one,
// its content the second), read back as the connected user's, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/objets/DictionnaireExtensions.h"
#include "school/services/communication/ImplServiceCP_FichierExterne.h"
#include "school/services/communication/ImplServiceCP_RapportDImport.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/communication/TableDor_RapportDImport.h"
#include "school/tables/core/BaseXiVlt.h"
#include "tests/imports/report/AideRapportDetaille.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/tables/core/AideConfigurationFichiersExternes.h"
#include "users/GestionUtilisateurConnecte.h"

namespace qv::essai {
namespace {

using namespace qv::test;

// The connected user: only his number is asked for.
class TConnecteEssai : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte {
  QV_INTERFACES(TObjetInterfacable, IGestionUtilisateurConnecte)
 public:
  TConnecteEssai() : TObjetInterfacable(false) {}
  Byte GenreUtilisateur() override { return CGenreIdentiteUtilisateurBase; }
  TypeLoginCrypte Login() override { return {}; }
  Cardinal IdentUtilisateur() override { return FNumero; }
  Cardinal NumeroUtilisateur() override { return FNumero; }
  Cardinal IdentEtendu() override { return 0; }
  Cardinal IdentEffectif() override { return FNumero; }
  TypeStatutConnection Statut() override { return AutoriseModif; }
  void GetIdentite(TypeStatutConnection&, Byte&, Cardinal&, Cardinal&) override {}
  void SetIdentite(TypeStatutConnection, Byte, Cardinal, Cardinal) override {}
  void SetSuperviseur() override {}
  void Reinitialiser() override {}
  bool EstSuperUtilisateur() override { return false; }
  bool EstProfilActif(Cardinal) override { return true; }
  bool VerifierLoginMotDePasse(const TypeLoginCrypte&, const TypeMotDePasseCrypte&, TypeResultatReponseLogin&,
                               Cardinal&) override {
    return false;
  }
  Cardinal FNumero = 0;
};

class TConfigurationRapportsDetailles : public TConfigurationFichierExterne {
 public:
  explicit TConfigurationRapportsDetailles(const String& ARacine) {
    FRepertoireRacinePrincipal = ARacine;
    AjouterGenre(cGenreFichierRapportDImport, u"rapports");
  }
};

class RapportDetailleStockage : public testing::Test {
 protected:
  RapportDetailleStockage() {
    TInstanciateurConfigurationEssai::Installer<TConfigurationRapportsDetailles>(*FBase->Table<TXiFichierExterne>(),
                                                                                 FDossier.Texte("racine"));
    Creer<TServiceCPFichierExterne>(&FEnvironnement.FListe, nullptr, FBase.get());
    Creer<TServiceRapportDImport>(&FEnvironnement.FListe, FBase.get());
    TSetupBaseXi::SetServices(FBase.get(), &FEnvironnement.FListe);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                       TRef<IInterface>(static_cast<IGestionUtilisateurConnecte*>(&FConnecte)));
  }
  ~RapportDetailleStockage() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    TSetupBaseXi::SetServices(FBase.get(), nullptr);
  }
  // A report whose one line has the text given, stored by that user under that label.
  bool Stocker(Cardinal AUtilisateur, const String& ALibelle, const String& ATexte,
               TypeProduitsMessage AProduits = TypeProduitsMessage{PQV_VELTRAC}) {
    FConnecte.FNumero = AUtilisateur;
    TContexteRapport C;
    TRapportDetaille R;
    R.DefinitionTable(COrigineRapportTexte, &C.FSource, C.FVue, C.FCorresp);
    R.DefinirEntitePrincipale(u"Eleve", u"E");
    R.AjouterLigneLue(1, ATexte);
    return R.EnregistrerRapport(*FBase, ALibelle, AProduits);
  }
  // The text of the line of the report read back as that user; "(échec)" when the restore fails.
  String Relire(Cardinal AUtilisateur, const String& ALibelle) {
    FConnecte.FNumero = AUtilisateur;
    TRapportDetaille R;
    if (!R.RestaurerDepuisFichier(*FBase, ALibelle)) return u"(échec)";
    return Document(R).Racine().SelectionnerElement(u"Lecture/Ligne/Texte").Texte();
  }
  TXiRapportDImport& Rapports() { return *FBase->Table<TXiRapportDImport>(); }

  DossierTemporaire FDossier;
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  TConnecteEssai FConnecte;
};

TEST_F(RapportDetailleStockage, ParAuteurEtLibelle) {
  ASSERT_TRUE(Stocker(7, u"Import élèves", u"premier"));
  ASSERT_TRUE(Stocker(7, u"Import élèves", u"second", TypeProduitsMessage{}));
  EXPECT_EQ(Rapports().NombreArticles(), 1u) << "one author storing twice keeps one report";
  const Cardinal N = Rapports().GetNumeroParLibelleEtCreateur(u"Import élèves", 7);
  EXPECT_EQ(Rapports().Lire(N).ProduitsUtilisateurs, TypeProduitsMessage{PQV_VELTRAC}) << "the products are set at creation";
  EXPECT_EQ(Relire(7, u"Import élèves"), u"second");

  // Another author under the same label: a report of his own, the first one untouched.
  ASSERT_TRUE(Stocker(9, u"Import élèves", u"autre"));
  EXPECT_EQ(Rapports().NombreArticles(), 2u);
  EXPECT_EQ(Relire(7, u"Import élèves"), u"second");
  EXPECT_EQ(Relire(9, u"Import élèves"), u"autre");
  EXPECT_EQ(Rapports().Lire(Rapports().GetNumeroParLibelleEtCreateur(u"Import élèves", 9)).Createur, 9u);
  ASSERT_TRUE(Stocker(9, u"Import élèves", u"autre 2"));
  EXPECT_EQ(Rapports().NombreArticles(), 2u);
  EXPECT_EQ(Relire(7, u"Import élèves"), u"second");
  EXPECT_EQ(Relire(9, u"Import élèves"), u"autre 2");
  // A third user reads the earliest report of the label.
  EXPECT_EQ(Relire(3, u"Import élèves"), u"second");
}

TEST_F(RapportDetailleStockage, Refus) {
  EXPECT_EQ(Relire(7, u"absent"), u"(échec)");
  EXPECT_FALSE(Stocker(7, u"", u"x")) << "the service refuses a report without label";
  EXPECT_EQ(Rapports().NombreArticles(), 0u);

  // The stored file gone: not read back, and stored again as a new report.
  ASSERT_TRUE(Stocker(7, u"r", u"x"));
  const Cardinal N = Rapports().GetNumeroParLibelle(u"r");
  std::filesystem::remove(FDossier.Chemin() / "racine/rapports/r.xml");
  FBase->Table<TXiFichierExterne>()->SupprimerEnMemoire(Rapports().Lire(N).NumeroFichierExterne);
  EXPECT_EQ(Relire(7, u"r"), u"(échec)");

  // A stored file that is not a report.
  ASSERT_TRUE(Stocker(8, u"s", u"y"));
  FDossier.Ecrire("racine/rapports/s.xml", "<!DOCTYPE Import><Import><Lecture/></Import>");
  EXPECT_EQ(Relire(8, u"s"), u"(échec)");

  // No service: false, nothing raised.
  TSetupBaseXi::SetServices(FBase.get(), nullptr);
  EXPECT_FALSE(Stocker(7, u"t", u"z"));
}

}  // namespace
}  // namespace qv::essai
