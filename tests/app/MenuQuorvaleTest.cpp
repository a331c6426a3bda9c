// The internal-use menu: when it is shown, the verifier's switch, and the verification and
// correction by hand with what they show.
#include "app/MenuQuorvale.h"

#include <gtest/gtest.h>

#include "app/ServiceVerifiables.h"
#include "core/base/ApplicationPlateforme.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/serial/Erreur.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

// Answers the error given (none for an empty message), noting the options it was run with.
class TVerifiableManuel : public TCustomVerifiable {
 public:
  explicit TVerifiableManuel(String AMessage) : TCustomVerifiable(false, {}), FMessage(std::move(AMessage)) {}
  // A null AOptions is recorded as an empty set, so Options gains one entry per call and its index
  // is the rank of that call.
  void Verifier(IOptionsVerification* AOptions, TRef<IErreur>& AErreur) override {
    Options.push_back(AOptions ? AOptions->GetOptions() : TypeOptionsVerification{});
    AErreur = FMessage.empty() ? TRef<IErreur>() : TRef<IErreur>(Creer<TErreur>(true, FMessage));
  }
  std::vector<TypeOptionsVerification> Options;

 private:
  String FMessage;
};

TEST(MenuQuorvale, VisibleSelonOptionEtRegistre) {
  // The option is global to the process, so its value is put back at the end. The loop uses
  // EXPECT, which goes on after a failure, so the restoring line is still reached.
  const bool Avant = OptionsCommunProduitsCourantes.VerifRegistreMenuQuorvale;
  struct TCas {
    bool Option;
    const char16_t* Valeur;  // nullptr: no key
    bool Visible;
  };
  // With the option on, the menu shows for the value "1" and stays hidden for "0", an empty value
  // or no key. With it off, the menu shows even where the registry holds "0".
  const TCas Cas[] = {
      {true, nullptr, false}, {true, u"1", true}, {true, u"0", false}, {true, u"", false},
      {false, nullptr, true}, {false, u"0", true},
  };
  for (const TCas& C : Cas) {
    // A new folder per case keeps a key written by one case from being read by the next.
    DossierTemporaire D;
    TRegistre Registre(D.Texte());
    if (C.Valeur) Registre.EcrireClef(u"Software\\Quorvale\\UsageInterne", u"MenuQuorvale", C.Valeur);
    OptionsCommunProduitsCourantes.VerifRegistreMenuQuorvale = C.Option;
    EXPECT_EQ(TMenuQuorvale::EstVisible(&Registre), C.Visible) << C.Option << " " << (C.Valeur ? "clef" : "sans clef");
  }
  OptionsCommunProduitsCourantes.VerifRegistreMenuQuorvale = Avant;
}

class MenuQuorvaleAffichage : public ::testing::Test {
 protected:
  void SetUp() override {
    // The call returns the displayer it replaces. The lambda holds this, so TearDown must put the
    // former one back before the fixture is destroyed.
    FAvant = DefinirAfficheurMessages([this](const String& ATitre, const String& AMessage, TypeGenreMessage) {
      Titres.push_back(ATitre);
      Messages.push_back(AMessage);
    });
  }
  void TearDown() override {
    DefinirAfficheurMessages(std::move(FAvant));
    TSingletonVerifiables::Finaliser();
  }
  TAfficheurMessages FAvant;
  // Filled together, so the same index gives the title and the text of one message.
  std::vector<String> Titres, Messages;
};

TEST_F(MenuQuorvaleAffichage, DeuxActivationsRendentLeServiceASonEtat) {
  auto V = CreerPossede<TVerifiableManuel>(u"");
  V->SetVerificationActive(false);
  const bool Initial = TSingletonVerifiables::GetServiceActif();
  bool Coche = Initial;
  TMenuQuorvale::ActiverDesactiverVerificateurBase(Coche, V.get());
  EXPECT_EQ(Coche, !Initial);
  EXPECT_EQ(TSingletonVerifiables::GetServiceActif(), !Initial);
  EXPECT_TRUE(V->GetVerificationActive());
  TMenuQuorvale::ActiverDesactiverVerificateurBase(Coche, V.get());
  EXPECT_EQ(Coche, Initial);
  EXPECT_EQ(TSingletonVerifiables::GetServiceActif(), Initial);
}

TEST_F(MenuQuorvaleAffichage, VerificationEtCorrectionParLaMain) {
  auto Saine = CreerPossede<TVerifiableManuel>(u"");
  Saine->SetVerificationActive(false);
  TMenuQuorvale::VerifierBaseManuellement(Saine.get());
  ASSERT_EQ(Titres.size(), 1u);
  // The duration between the parentheses changes from run to run, so the title is checked by its
  // start (found at position 0) and by its last four characters.
  EXPECT_EQ(Titres[0].find(u"Aucune erreur base de données détectée ! ("), 0u);
  EXPECT_EQ(Titres[0].substr(Titres[0].size() - 4), u" ms)");
  EXPECT_TRUE(Saine->GetVerificationActive());
  EXPECT_EQ(Saine->Options[0], (TypeOptionsVerification{OV_AvecMessage, OV_InvocationManuelle}));
  TMenuQuorvale::CorrigerBase(Saine.get());
  EXPECT_EQ(Titres[1], u"Aucune correction nécessaire de la base de données !");
  EXPECT_EQ(Saine->Options[1], (TypeOptionsVerification{OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}));

  auto Fautive = CreerPossede<TVerifiableManuel>(u"Index des élèves faux");
  Fautive->SetVerificationActive(false);
  TMenuQuorvale::VerifierBaseManuellement(Fautive.get());
  // Titres is not cleared between the two objects: the healthy one left entries 0 and 1, so this
  // one starts at 2.
  EXPECT_EQ(Titres[2].find(u"Erreur base de données ("), 0u);
  EXPECT_EQ(Messages[2], u"Index des élèves faux");
  // A check that finds an error leaves verification off, whereas the healthy one above turned it
  // on.
  EXPECT_FALSE(Fautive->GetVerificationActive());
  TMenuQuorvale::CorrigerBase(Fautive.get());
  EXPECT_EQ(Titres[3], u"Correction base de données");
  EXPECT_EQ(Messages[3], u"Index des élèves faux");
}

}  // namespace
}  // namespace qv
