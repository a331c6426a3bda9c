// The notice before a timetable construction or recovery under the offscreen platform: its caption
// and texts by kind, the planning product's missing second text leaving no gap, "Continuer" and
// "Annuler".
#include <gtest/gtest.h>

#include "imports/bases/ImportEnCours.h"
#include "ui/screens/EcnMessageConstruireBaseKrT.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {
namespace {

TEST(FicheMessageConstruireBaseKrT, TextesEtBoutons) {
  TFicheMessageConstruireBaseKrT K(cGenreImportConstructionKRT);
  EXPECT_EQ(K.Caption(), u"Construire une base à partir d'KRT");
  EXPECT_FALSE(K.LabelMessage[1]->isHidden());
  EXPECT_TRUE(K.LabelMessage[0]->text().startsWith(QStringLiteral("La construction d'une base VELTRAC")));
  EXPECT_EQ(K.LabelMessage[1]->y(), K.LabelMessage[0]->y() + K.LabelMessage[0]->height() + 10);
  TFicheMessageConstruireBaseKrT Z(cGenreImportRecuperationZQ);
  EXPECT_EQ(Z.Caption(), u"Récupérer les emplois du temps d'ZELMORANTIQUE");
  EXPECT_TRUE(Z.LabelMessage[1]->isHidden());
  EXPECT_EQ(Z.LabelMessage[2]->y(), Z.LabelMessage[0]->y() + Z.LabelMessage[0]->height() + 10);

  for (const auto& [Bouton, Attendu] : {std::pair{true, mrOk}, std::pair{false, mrCancel}}) {
    Integer Resultat = mrNone;
    TFicheModale::DefinirPilote([&, B = Bouton](TFicheModale& AFiche) {
      auto& F = dynamic_cast<TFicheMessageConstruireBaseKrT&>(AFiche);
      TQVbsSkinButton* Bouton = B ? F.BtnValiderConstruire : F.BtnAnnulerFermer;
      Bouton->OnClick(Bouton);
    });
    Resultat = OuvrirFicheMessageConstruireBaseKrT(cGenreImportConstructionKRT) ? mrOk : mrCancel;
    TFicheModale::DefinirPilote({});
    EXPECT_EQ(Resultat, Attendu);
  }
}

}  // namespace
}  // namespace qv
