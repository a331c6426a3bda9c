// Colour sets, the skin data's recolouring, the skin manager's stored sets, and how a skin
// reaches the controls.
#include <gtest/gtest.h>

#include "core/base/Exception.h"
#include "core/base/MulticastEvents.h"
#include "core/base/Unicode.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/QVSkinnable.h"

namespace qv {
namespace {

TEST(JeuxCouleurs, LesVingtEtUnJeuxDansLOrdre) {
  const char* const Noms[] = {"Amande", "Ardoise", "Azur", "Banquise", "Bleuet", "Bonbon", "Caramel",
                              "Chamois", "Chocolat", "Fraise", "Givré", "Iris", "Mandarine", "Mauve",
                              "Menthe", "Noisette", "Olive", "Prairie", "Souris", "Tomette", "Violette"};
  auto Gestion = Creer<TGestionSkin>();
  ASSERT_EQ(Gestion->NombreJeuxCouleurs(), 21);
  for (Integer I = 0; I < 21; ++I) EXPECT_EQ(Gestion->GetNomJeuCouleurs(I), Utf8VersString(Noms[I])) << I;
  EXPECT_EQ(Gestion->GetNomJeuCouleurs(21), u"");
  EXPECT_EQ(Gestion->GetJeuCouleurs(21).Nom, u"Souris");
  EXPECT_EQ(Gestion->GetJeuCouleurs(-1).Nom, u"Souris");
  // Colours in the platform's order: red in the low byte.
  EXPECT_EQ(Gestion->GetJeuCouleurs(2).CouleurSombre, 0xD46300u);  // "Azur" 0063D4
  TJeuxCouleurs J;
  ASSERT_TRUE(Gestion->ChercherJeuCouleurs(u"olive", J));
  EXPECT_EQ(J.CouleurLight, 0xE5FFFEu);
  EXPECT_FALSE(Gestion->ChercherJeuCouleurs(u"Kaki", J));
}

TEST(GestionSkin, JeuMemoriseEtApplique) {
  auto Gestion = Creer<TGestionSkin>();
  try {
    Gestion->GetJeuCouleursMemorise(1);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Elément introuvable");
  }
  Gestion->AjouterSkinData(1, std::make_unique<TQVbsSkinData>());
  Gestion->SetJeuCouleursSkin(1, JeuCouleursOlive());
  EXPECT_EQ(Gestion->GetJeuCouleursMemorise(1), JeuCouleursOlive());
  EXPECT_EQ(Gestion->GetJeuCouleursSkin(1), JeuCouleursOlive());
  // The window colour set reaches skin 1 through the event hub.
  TMulticastEventsManager Hub;
  Gestion->AbonnerEvenements(Hub);
  TJeuxCouleurs Azur = Gestion->GetJeuCouleurs(2);
  Hub.Event<TJeuCouleursFenetreChangeEvent>().Invoke()(Azur);
  EXPECT_EQ(Gestion->GetJeuCouleursSkin(1), Azur);
  Gestion->DesabonnerEvenements(Hub);
  // Menu colours from the skin's set.
  TCouleursMenu Menu;
  EXPECT_FALSE(Gestion->AppliquerCouleursMenu(Menu, 2));
  ASSERT_TRUE(Gestion->AppliquerCouleursMenu(Menu, 1));
  EXPECT_EQ(Menu.BarColor, Azur.CouleurMoyen1);
  EXPECT_EQ(Menu.SeparatorColor, Azur.CouleurFoncee);
  ASSERT_TRUE(Gestion->AppliquerCouleursMenuDegrade(Menu, 1));
  EXPECT_TRUE(Menu.Degrade);
  EXPECT_EQ(Menu.BarWidth, 10);
  // Whole-number HSL moved by 0.3 and 0.07: the same colour once back in RGB, within rounding.
  double H, S, L, H2, S2, L2;
  TUtilitairesCouleur::RGBtoHSL(Azur.CouleurLight, H, S, L);
  TUtilitairesCouleur::RGBtoHSL(Menu.Color, H2, S2, L2);
  EXPECT_NEAR(L2, L, 1);
  EXPECT_NEAR(S2, S, 2);
  EXPECT_EQ(Hub.Event<TJeuCouleursFenetreChangeEvent>().IndexOf(TJeuCouleursFenetreChangeEvent()), -1);
}

// A picture drawn in the reference set's shades, plus white, black, magenta and grey.
TBitmap32 ImageOlive() {
  const TJeuxCouleurs& O = JeuCouleursOlive();
  TBitmap32 B(6, 1);
  auto Pixel = [](TColor C) { return TUtilitairesCouleur::GetRGB(C).Pixel(); };
  B.Pixels = {Pixel(O.CouleurFoncee), Pixel(O.CouleurMoyen1), 0x00FFFFFF, 0, 0x00FF00FF, 0x00808080};
  return B;
}

TEST(QVbsSkinData, PremierJeuPuisRecoloriageDepuisLesOriginaux) {
  TQVbsSkinData Skin;
  Skin.ImagesSkin = {{u"Bouton", ImageOlive()}, {u"BoutonMASK", ImageOlive()}, {u"ci_fleche", ImageOlive()}};
  Skin.AjouterImage(ImageOlive(), u"Propre", nullptr, true);
  Skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  EXPECT_EQ(Skin.ImagesSkin[0].Image, ImageOlive());  // the first set changes nothing
  const TJeuxCouleurs Azur = JeuCouleursParIndex(2);
  Skin.SetSkinJeuxCouleurs(Azur);
  const TBitmap32 UneFois = Skin.ImagesSkin[0].Image;
  EXPECT_EQ(UneFois.Pixels[0], TUtilitairesCouleur::GetRGB(Azur.CouleurFoncee).Pixel());
  for (size_t I = 2; I < 6; ++I) EXPECT_EQ(UneFois.Pixels[I], ImageOlive().Pixels[I]) << I;
  EXPECT_EQ(Skin.ImagesSkin[1].Image, ImageOlive());  // "MASK" kept
  EXPECT_EQ(Skin.ImagesSkin[2].Image, ImageOlive());  // "CI_" kept, case ignored
  EXPECT_EQ(Skin.GetImage(u"Propre")->Pixels[1], TUtilitairesCouleur::GetRGB(Azur.CouleurMoyen1).Pixel());
  Skin.SetSkinJeuxCouleurs(Azur);
  EXPECT_EQ(Skin.ImagesSkin[0].Image, UneFois);  // twice is once
  // A grey set recolours the grey pixels too.
  Skin.SetSkinJeuxCouleurs(JeuCouleursSouris());
  EXPECT_EQ(Skin.ImagesSkin[0].Image.Pixels[0], TUtilitairesCouleur::GetRGB(JeuCouleursSouris().CouleurFoncee).Pixel());
  EXPECT_EQ(Skin.GetImage(u"Absente"), nullptr);
  EXPECT_TRUE(Skin.GetPolice(3).Gras);
  EXPECT_THROW(Skin.GetPolice(128), ERangeError);
}

TEST(GestionSkin, ImagesDesRessourcesRecolorees) {
  std::vector<String> Demandees;
  auto Gestion = Creer<TGestionSkin>([&](const String& N, TBitmap32& I) {
    Demandees.push_back(N);
    if (N == u"Absente") return false;
    I = ImageOlive();
    return true;
  });
  auto Skin = Gestion->CreerSkinData();
  Gestion->AjouterImagesStandard(*Skin);
  EXPECT_EQ(Skin->ImagesPropres().size(), 8u);
  ASSERT_NE(Skin->GetImage(u"MonsieurFiche"), nullptr);
  Skin->SetSkinJeuxCouleurs(JeuCouleursOlive());
  const TJeuxCouleurs Azur = JeuCouleursParIndex(2);
  Skin->SetSkinJeuxCouleurs(Azur);
  Gestion->AjouterSkinData(1, std::move(Skin));
  const Cardinal Fonce = TUtilitairesCouleur::GetRGB(Azur.CouleurFoncee).Pixel();
  EXPECT_EQ(Gestion->ChargerBitmapRecolore(u"Logo", 1, false).Pixels[0], Fonce);
  EXPECT_EQ(Gestion->ChargerBitmapRecolore(u"Logo", 7, false), ImageOlive());  // no skin: as drawn
  EXPECT_EQ(Gestion->ChargerBitmapRecolore(u"Absente", 1, false), TBitmap32());
  // Reloaded pictures are recoloured to the current set again.
  Gestion->GetImage(u"MonsieurFiche", 1)->Pixels[0] = 0x123456;
  Gestion->RechargerImages();
  EXPECT_EQ(Gestion->GetImage(u"MonsieurFiche", 1)->Pixels[0], Fonce);
}

class TControleSkinne : public TControleAffichage {
 public:
  explicit TControleSkinne(TControleAffichage* AParent) : TControleAffichage(AParent), Helper(this) {}
  ISkinnable* Skinnable() override { return &Helper; }
  TQVCustomSkinnable Helper;
};

class TControlePack : public TControleAffichage {
 public:
  explicit TControlePack(TControleAffichage* AParent) : TControleAffichage(AParent), Helper(this) {}
  ISkinnable* Skinnable() override { return &Helper; }
  TQVBSCustomSkinnable Helper;
};

TEST(QVSkinnable, TransmissionEtRecherche) {
  TQVbsSkinData A, B;
  TControleSkinne Fiche(nullptr);
  TControleAffichage Panneau(&Fiche);  // not skinnable: looked through
  TControleSkinne Enfant(&Panneau), DejaSkinne(&Panneau);
  TControlePack Pack(&Panneau);
  TControleSkinne SousPack(&Pack);
  DejaSkinne.Helper.SetQVSkinData(&B);
  Integer Initialisations = 0;
  Enfant.Helper.SetOnInitialiseSkinData([&](TQVbsSkinData* S) { Initialisations += S == &A; });
  Fiche.Helper.SetQVSkinData(&A);
  EXPECT_EQ(Enfant.Helper.GetQVSkinData(), &A);
  EXPECT_EQ(Initialisations, 1);
  EXPECT_EQ(DejaSkinne.Helper.GetQVSkinData(), &B);  // keeps its own
  EXPECT_EQ(Pack.SkinData, &A);
  EXPECT_EQ(SousPack.Helper.GetQVSkinData(), &A);
  // None clears every skinnable descendant of an own control, not below a pack control.
  Fiche.Helper.SetQVSkinData(nullptr);
  EXPECT_EQ(Enfant.Helper.GetQVSkinData(), nullptr);
  EXPECT_EQ(DejaSkinne.Helper.GetQVSkinData(), nullptr);
  EXPECT_EQ(Pack.SkinData, nullptr);
  EXPECT_EQ(Pack.SkinElementIndex, -1);
  EXPECT_EQ(SousPack.Helper.GetQVSkinData(), &A);
  // Lookup from the parents; lazily at first need.
  TControleSkinne Tardif(&Panneau);
  TQVbsSkinData* Trouvee = nullptr;
  EXPECT_FALSE(TOutilSkinnable::ChercherSkinData(&Tardif, Trouvee));
  Fiche.Helper.ResetSkinData(false);
  Fiche.Helper.SetQVSkinData(&B);
  Tardif.Helper.InitSiNecessaire();
  EXPECT_EQ(Tardif.Helper.GetQVSkinData(), &B);
  // At design time the lookup stops at the first skinnable parent, with none.
  TControleSkinne Conception(nullptr);
  Conception.EnConception = true;
  TControleSkinne Fils(&Conception);
  EXPECT_TRUE(TOutilSkinnable::ChercherSkinData(&Fils, Trouvee));
  EXPECT_EQ(Trouvee, nullptr);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(GestionSkinServeurGraphique, ImagesParRangPuisStandardEtOlive) {
  // A loader that has every picture but "BtnVide".
  auto Chargeur = [](const String& ANom, TBitmap32& AImage) {
    if (ANom == u"BtnVide") return false;
    AImage = ImageOlive();
    return true;
  };
  auto Gestion = Creer<TGestionSkinServeurGraphique>(String(u"VeltracSkin2011.skn"), TChargeurImage(Chargeur));
  Gestion->ChargerSkins();
  EXPECT_EQ(Gestion->FichierSkin(), u"");  // no skin file is read here
  auto Noms = [&](Integer ARang) {
    std::vector<String> R;
    for (const TImageNommee& I : Gestion->GetSkinData(ARang)->ImagesPropres()) R.push_back(I.Nom);
    return R;
  };
  const std::vector<String> Standard(std::begin(ImagesStandard), std::end(ImagesStandard));
  std::vector<String> Rang0 = {u"+AjoutItem", u"+RetraitItem", u"Btn3Points", u"ModifEnMultiSelection",
                               u"FlecheVersLeHautPourListe", u"FlecheVersLeBasPourListe", u"crayon",
                               u"DeployerDetailLigne", u"TriCurseur", u"SystemeListe", u"SystemeParametres"};
  Rang0.insert(Rang0.end(), Standard.begin(), Standard.end());
  EXPECT_EQ(Noms(0), Rang0);
  const std::vector<String> Rang1 = Noms(1);
  ASSERT_EQ(Rang1.size(), 31u + 8u);  // 32 names, "BtnVide" missing; one print layout twice
  EXPECT_EQ(Rang1[4], u"TriCurseur");
  EXPECT_EQ(Rang1[10], u"Impportrait1KRT");
  EXPECT_EQ(Rang1[17], u"Impportrait6KRTVertical");
  EXPECT_EQ(Rang1[24], u"Impportrait6KRTVertical");
  EXPECT_EQ(Rang1[30], u"DeployerDetailLigneFerme");
  EXPECT_EQ(Rang1[31], u"CroixPourFermetureFenetre");
  EXPECT_EQ(Gestion->GetSkinData(2), nullptr);
  // Each skin starts in the reference set its pictures are drawn in.
  EXPECT_EQ(Gestion->GetJeuCouleursSkin(0), JeuCouleursOlive());
  EXPECT_EQ(Gestion->GetJeuCouleursSkin(1), JeuCouleursOlive());
}

}  // namespace
}  // namespace qv
