// The cache of the lists' pictures: a PNG made once from the program's resource and kept, a copy
// of its own on request, a treatment in place of the resource, nothing kept for a missing
// resource, bytes that are no PNG or a class that is no picture class, and entries dropped.
#include <gtest/gtest.h>

#include "core/systeme/GestionCacheImages.h"
#include "core/systeme/ModulesRessources.h"

namespace qv {
namespace {

// A 2 by 1 PNG (green, white) of this project's own making.
const TBytes cPng = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
                     0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x7B,
                     0x40, 0xE8, 0xDD, 0x00, 0x00, 0x00, 0x0F, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0x60,
                     0x58, 0xC0, 0xF0, 0xFF, 0xFF, 0x7F, 0x00, 0x09, 0x21, 0x03, 0x9E, 0x00, 0x3F, 0x8B, 0xBA,
                     0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

TEST(GestionCacheImages, UneImageFaiteUneFoisEtGardee) {
  RecenserRessourceProgramme("EssaiCacheCoche", cPng);
  const TRef<TGestionCacheImages> Cache = Creer<TGestionCacheImages>(true);
  const TRef<TGraphique> Image = Cache->GetImage(nullptr, u"EssaiCacheCoche", false);
  ASSERT_TRUE(Image);
  EXPECT_EQ(&Image->ClasseObjet(), &TQVPngImage::Classe());
  EXPECT_EQ(Image->Largeur(), 2u);
  EXPECT_EQ(Image->Hauteur(), 1u);
  EXPECT_EQ(Image->Octets(), cPng);
  EXPECT_EQ(Cache->GetImage(&TQVPngImage::Classe(), u"EssaiCacheCoche", false), Image);
  EXPECT_EQ(Cache->GetCle(TQVPngImage::Classe(), u"EssaiCacheCoche"), u"TQVPngImage-#EssaiCacheCoche");

  // A copy is a picture of its own, the kept one unchanged.
  const TRef<TGraphique> Copie = Cache->GetImage(nullptr, u"EssaiCacheCoche", true);
  ASSERT_TRUE(Copie);
  EXPECT_FALSE(Copie == Image);
  EXPECT_EQ(Copie->Octets(), cPng);
  EXPECT_EQ(Cache->GetImage(nullptr, u"EssaiCacheCoche", false), Image);

  // Dropped by name, or all at once: made again.
  Cache->SupprimerImages(u"EssaiCacheCoche");
  const TRef<TGraphique> Refaite = Cache->GetImage(nullptr, u"EssaiCacheCoche", false);
  ASSERT_TRUE(Refaite);
  EXPECT_FALSE(Refaite == Image);
  Cache->Vider();
  EXPECT_FALSE(Cache->GetImage(nullptr, u"EssaiCacheCoche", false) == Refaite);
}

TEST(GestionCacheImages, CeQuiNePeutEtreFaitNEstPasGarde) {
  const TRef<TGestionCacheImages> Cache = Creer<TGestionCacheImages>(true);
  TBytes Tronque(cPng.begin(), cPng.begin() + 30);
  TBytes SansLargeur = cPng;
  SansLargeur[19] = 0;
  TBytes AutreBloc = cPng;
  AutreBloc[12] = 'X';
  RecenserRessourceProgramme("EssaiCacheTronque", Tronque);
  RecenserRessourceProgramme("EssaiCacheSansLargeur", SansLargeur);
  RecenserRessourceProgramme("EssaiCacheAutreBloc", AutreBloc);
  RecenserRessourceProgramme("EssaiCacheJpeg", {0xFF, 0xD8, 0xFF, 0xE0});
  for (const char16_t* Nom : {u"EssaiCacheTronque", u"EssaiCacheSansLargeur", u"EssaiCacheAutreBloc", u"EssaiCacheJpeg",
                              u"EssaiCacheAbsente", u"Essai Cache é"}) {
    SCOPED_TRACE(StringView(Nom).size());
    EXPECT_FALSE(Cache->GetImage(nullptr, Nom, false));
  }
  // Nothing was kept: the resource given later is taken.
  RecenserRessourceProgramme("EssaiCacheAbsente", cPng);
  EXPECT_TRUE(Cache->GetImage(nullptr, u"EssaiCacheAbsente", false));
  // A class that is not an instantiable picture class.
  EXPECT_FALSE(Cache->GetImage(&TObjetInterfacable::Classe(), u"EssaiCacheAbsente", false));
  EXPECT_FALSE(Cache->GetImage(&TGraphique::Classe(), u"EssaiCacheAbsente", false));
}

TEST(GestionCacheImages, UnTraitementFaitLImageDeSaCle) {
  const TRef<TGestionCacheImages> Cache = Creer<TGestionCacheImages>(true);
  Integer Appels = 0;
  bool Reussit = false;
  Cache->RecenserTraitement(Cache->GetCle(TQVPngImage::Classe(), u"Dessin"), [&](TGraphique& AImage) {
    ++Appels;
    return Reussit && AImage.ChargerDepuisOctets(cPng);
  });
  EXPECT_FALSE(Cache->GetImage(nullptr, u"Dessin", false));
  Reussit = true;
  const TRef<TGraphique> Image = Cache->GetImage(nullptr, u"Dessin", false);
  ASSERT_TRUE(Image);
  EXPECT_EQ(Cache->GetImage(nullptr, u"Dessin", false), Image);
  EXPECT_EQ(Appels, 2);
  // Without its treatment the name has no resource.
  Cache->RecenserTraitement(Cache->GetCle(TQVPngImage::Classe(), u"Dessin"), {});
  Cache->Vider();
  EXPECT_FALSE(Cache->GetImage(nullptr, u"Dessin", false));
}

}  // namespace
}  // namespace qv
