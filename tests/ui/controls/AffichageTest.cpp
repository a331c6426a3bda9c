// Display helpers and display collections.
#include <gtest/gtest.h>

#include "ui/controls/CollectionAffichage.h"
#include "ui/controls/QVUtilitairesAffichage.h"

namespace qv {
namespace {

// Ten pixels per character.
Integer Largeur(const String& A) { return Integer(A.size()) * 10; }

TEST(QVEcrireTexte, TruncatePathGardeLaTete) {
  EXPECT_EQ(TQVEcrireTexte::TruncatePath(u"/Folder/file.txt", Largeur, 1000), u"/Folder/file.txt");
  // Dots 2 pixels wide: the first cut alone fits.
  const TLargeurTexte PointsEtroits = [](const String& A) {
    Integer L = 0;
    for (char16_t C : A) L += C == u'.' ? 2 : 10;
    return L;
  };
  // The first cut puts the dots in place of the head's last three letters, "der", so the text
  // stays 16 characters long and gains room only because dots are narrow: 12 characters of 10 and
  // 4 dots of 2 make 128, below 140, where the whole path took 152.
  EXPECT_EQ(TQVEcrireTexte::TruncatePath(u"/Folder/file.txt", PointsEtroits, 140), u"/Fol.../file.txt");
  // With dots as wide as letters the first cut still measures 160, so one more letter goes: 15
  // characters, 150 pixels, below 155.
  EXPECT_EQ(TQVEcrireTexte::TruncatePath(u"/Folder/file.txt", Largeur, 155), u"/Fo.../file.txt");
  // The width must stay strictly below the limit: the 150-pixel text of the previous case is
  // refused at 150, and the next one measures 140.
  EXPECT_EQ(TQVEcrireTexte::TruncatePath(u"/Folder/file.txt", Largeur, 150), u"/F.../file.txt");
  EXPECT_EQ(TQVEcrireTexte::TruncatePath(u"/Folder/file.txt", Largeur, 130), u"/...file.txt");  // never the head, then after the dots
  EXPECT_EQ(TQVEcrireTexte::TruncatePath(u"/Folder/file.txt", Largeur, 100), u"/...e.txt");
  EXPECT_EQ(TQVEcrireTexte::TruncatePath(u"/Fold/file.txt", Largeur, 50), u"/Fold/file.txt");  // too short to cut
  // A network path keeps "//server/".
  EXPECT_EQ(TQVEcrireTexte::TruncatePath(u"//serveur/partage/bases/a.vlt", Largeur, 200), u"//serveur/.../a.vlt");
  // Without a measuring function the path comes back whole, whatever the limit.
  EXPECT_EQ(TQVEcrireTexte::TruncatePath(u"/Folder/file.txt", nullptr, 10), u"/Folder/file.txt");
}

TEST(QVEcrireTexte, TruncateEtEperluettes) {
  String T = u"ABCDEF";
  // "A..." measures 40 and passes at 41, the limit being strict here too.
  TQVEcrireTexte::Truncate(T, Largeur, 41, u"...");
  EXPECT_EQ(T, u"A...");
  T = u"ABCDEF";
  TQVEcrireTexte::Truncate(T, Largeur, 30, u"...");
  EXPECT_EQ(T, u"ABCDEF");  // not even one letter and the dots
  // A width of zero empties the text, unlike the narrow but positive width above, which leaves it
  // alone.
  TQVEcrireTexte::Truncate(T, Largeur, 0, u"...");
  EXPECT_EQ(T, u"");
  EXPECT_EQ(TQVEcrireTexte::DoublerEperluette(u"a&b&&c"), u"a&&b&&&&c");
}

TEST(QVRetaillageObjet, BoutonSelonLaCharte) {
  Integer LargeurTexte = 40;
  // The measure reads LargeurTexte by reference, so changing the variable changes the next call's
  // result; the former measure is put back before the variable goes out of scope.
  const TMesureTexte Ancienne = TQVRetaillageObjet::DefinirMesureTexte([&](const TPolice&, const String&) { return LargeurTexte; });
  TBoutonTexte B;
  TQVRetaillageObjet::RetaillerBoutonPourTexte(B, u"Valider", true);
  // A text of 40 gives 75 and one of 60 gives 90, so the width is not the text plus a constant.
  // With false as the last argument it is the text's width exactly, and the button shrinks back
  // from 90 to 60.
  EXPECT_EQ(B.Largeur, 75);
  EXPECT_EQ(B.Hauteur, 26);
  LargeurTexte = 60;
  TQVRetaillageObjet::RetaillerBoutonPourTexte(B, u"Valider", true);
  EXPECT_EQ(B.Largeur, 90);
  TQVRetaillageObjet::RetaillerBoutonPourTexte(B, u"Valider", false);
  EXPECT_EQ(B.Largeur, 60);
  TQVRetaillageObjet::DefinirMesureTexte(Ancienne);
}

TEST(QVDessinerObjet, HachuresDecaleesDUnPixelParLigne) {
  TBitmap32 B(6, 3, 0);
  TQVDessinerObjet::DessinerHachures(B, 0, 0, 6, 3, 1, 2, 1);
  // Row k: (k mod 2) pixels painted, then 2 left, 1 painted, and so on.
  EXPECT_EQ(B.Pixels, (std::vector<Cardinal>{1, 0, 0, 1, 0, 0,  //
                                             0, 0, 1, 0, 0, 1,  //
                                             1, 0, 0, 1, 0, 0}));
}

TEST(Placement, ADroiteEtAGauche) {
  TControleAffichage Parent;
  Parent.Largeur = 300;
  TControleAffichage Label(&Parent), Champ(&Parent);
  Label.Left = 10, Label.Largeur = 50, Champ.Largeur = 40;
  PlacerADroiteDe(Champ, &Label, 5);
  // 10 + 50 + 5: the neighbour's right edge plus the gap.
  EXPECT_EQ(Champ.Left, 65);
  // Without a neighbour the parent's right edge is the reference: 300 - 8 - 40 = 252.
  PlacerAGaucheDe(Champ, nullptr, 8);
  EXPECT_EQ(Champ.Left, 252);
  PlacerAGaucheDe(Champ, &Label, 2);
  // 10 - 2 - 40: the position may go negative and is not brought back inside the parent.
  EXPECT_EQ(Champ.Left, -32);
  Parent.Left = 100, Parent.Top = 50, Champ.Top = 5, Champ.Hauteur = 20;
  Integer L, T, R, B;
  Champ.RectangleEcran(L, T, R, B);
  // The parent's position is added to the control's: 100 - 32 = 68 and 50 + 5 = 55, then the width
  // of 40 and the height of 20 give the other two edges.
  EXPECT_EQ(std::vector<Integer>({L, T, R, B}), std::vector<Integer>({68, 55, 108, 75}));
}

std::unique_ptr<TObjetAffichage> Objet(const char16_t* AId) {
  auto O = std::make_unique<TObjetAffichage>();
  O->Identifiant = AId;
  return O;
}

TEST(CollectionAffichage, AdressesEtIdentifiants) {
  // Empty pieces are dropped, yet an address made only of dots gives one empty piece, and an empty
  // address gives none.
  EXPECT_EQ(TCollectionAffichage::SplitAdresse(u"a..b."), (std::vector<String>{u"a", u"b"}));
  EXPECT_EQ(TCollectionAffichage::SplitAdresse(u"..."), (std::vector<String>{u""}));
  EXPECT_TRUE(TCollectionAffichage::SplitAdresse(u"").empty());
  EXPECT_EQ(TCollectionAffichage::FabriqueAdresse(u"a.b", u"c"), u"a.b.c");
  EXPECT_FALSE(TCollectionAffichage::IDValide(u"a.b"));
  TCollectionAffichage C;
  EXPECT_EQ(C.Ajouter(Objet(u"Menu")), 0);
  // Identifiers are compared without regard to case, so "MENU" is a duplicate of "Menu" and is
  // refused with -1; the count of 2 below confirms it.
  EXPECT_EQ(C.Ajouter(Objet(u"MENU")), -1);
  EXPECT_EQ(C.Inserer(Objet(u"Avant"), 0), 0);
  EXPECT_EQ(C.Nombre(), 2);
  EXPECT_EQ(C.Objet(5), nullptr);
}

TEST(CollectionAffichage, UpdateStructureEtLibelles) {
  TCollectionAffichage C;
  C.Ajouter(Objet(u"A"));
  C.Ajouter(Objet(u"B"));
  C.Ajouter(Objet(u"Vide"));
  TObjetAffichage* A = C.Objet(0);
  TObjetAffichage* B = C.Objet(1);
  // The sub-collection is given its owner, which is how its objects find their parent, as the last
  // check shows.
  C.Objet(2)->SousCollection = std::make_unique<TCollectionAffichage>(C.Objet(2));
  C.ObjetAffichageCourant = A;
  // A hides itself through the state it is handed, while B writes to the object directly; the
  // first must be reported as a structure change and the second as a label change.
  A->SurMettreAJour = [](void*, TObjetAffichage*, TEtatMiseAJourAffichage& E) { E.Visible = false; };
  B->SurMettreAJour = [](void*, TObjetAffichage* O, TEtatMiseAJourAffichage&) { O->Textes[0] = u"nouveau"; };
  TypeChangementsUpdateCollectionAffichage Changements;
  C.Update(nullptr, Changements);
  EXPECT_EQ(Changements, (TypeChangementsUpdateCollectionAffichage{TypeChangementUpdateCollectionAffichage::CUCA_Structure,
                                                                    TypeChangementUpdateCollectionAffichage::CUCA_Libelles}));
  EXPECT_FALSE(A->Visible);
  EXPECT_TRUE(C.Objet(2)->Visible);  // an empty sub-collection hides nothing
  // The current object was A; once hidden it gives way to B, which is still visible.
  EXPECT_EQ(C.ObjetAffichageCourant, B);
  // A parent whose children are all hidden is hidden.
  auto& Sous = *C.Objet(2)->SousCollection;
  Sous.Ajouter(Objet(u"Fils"));
  Sous.Objet(0)->SurMettreAJour = [](void*, TObjetAffichage*, TEtatMiseAJourAffichage& E) { E.Visible = false; };
  C.Update(nullptr, Changements);
  EXPECT_FALSE(C.Objet(2)->Visible);
  EXPECT_EQ(Sous.Objet(0)->Parent(), C.Objet(2));
}

}  // namespace
}  // namespace qv
