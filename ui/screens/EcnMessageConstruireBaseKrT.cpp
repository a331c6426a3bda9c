/*
 * Shows a notice of up to four stacked texts and asks whether to go on. The constructor gets the
 * caption and texts for AGenre, places each label by its wrapped height, then sets the buttons and
 * the bottom edge under the last one. OuvrirFicheMessageConstruireBaseKrT runs the window and
 * reduces its result to a bool.
 */
#include "ui/screens/EcnMessageConstruireBaseKrT.h"

#include "imports/bases/administration/VltConstructionBaseKrT.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

namespace {
constexpr int CLargeur = 460, CMarge = 12;
}

TFicheMessageConstruireBaseKrT::TFicheMessageConstruireBaseKrT(Byte AGenre, QWidget* AParent) : TFicheModale(AParent) {
  setObjectName(QStringLiteral("FicheMessageConstruireBaseKrT"));
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  const TTextesMessageConstruireBaseKrT T = TextesMessageConstruireBaseKrT(AGenre);
  SetCaption(T.Caption);
  QWidget* C = Client();
  // Stacked: the first at 15, each next one 10 below the last shown.
  int Haut = 15;
  for (size_t I = 0; I < LabelMessage.size(); ++I) {
    QLabel* L = new QLabel(C);
    L->setObjectName(QStringLiteral("LabelMessage%1").arg(I + 1));
    L->setWordWrap(true);
    L->setText(VersQString(T.Messages[I]));
    L->resize(CLargeur - 2 * CMarge, 18);
    // The wrapped height depends on the width, fixed just before at 460 - 24 = 436. The floor of
    // 18 also covers a negative answer from heightForWidth.
    L->resize(L->width(), std::max(18, L->heightForWidth(L->width())));
    L->move(CMarge, Haut);
    // The planning product's notices have no second text.
    L->setVisible(!(I == 1 && T.Messages[I].empty()));
    // isHidden and not isVisible: the window is not shown yet, so isVisible would be false for
    // every label. With four one-line texts Haut goes 15, 43, 71, 99 and ends at 127.
    if (!L->isHidden()) Haut += L->height() + 10;
    LabelMessage[I] = L;
  }
  BtnValiderConstruire = new TQVbsSkinButton(C);
  BtnValiderConstruire->setObjectName(QStringLiteral("BtnValiderConstruire"));
  BtnValiderConstruire->SetCaption(u"Continuer");
  BtnValiderConstruire->setGeometry(CLargeur - CMarge - 90, Haut + 4, 90, 25);
  BtnAnnulerFermer = new TQVbsSkinButton(C);
  BtnAnnulerFermer->setObjectName(QStringLiteral("BtnAnnulerFermer"));
  BtnAnnulerFermer->SetCaption(u"Annuler");
  BtnAnnulerFermer->Cancel = true;
  BtnAnnulerFermer->setGeometry(CLargeur - CMarge - 90 - 6 - 90, Haut + 4, 90, 25);
  BtnValiderConstruire->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrOk); };
  BtnAnnulerFermer->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrCancel); };
  SetClientWidth(CLargeur);
  // With Haut at 127 the buttons lie at 131 and the height is 127 + 4 + 25 + 12 = 168.
  SetClientHeight(Haut + 4 + 25 + CMarge);
}

bool OuvrirFicheMessageConstruireBaseKrT(Byte AGenre) {
  TFicheMessageConstruireBaseKrT F(AGenre);
  AppliquerSkinFiche(F, 1);
  return F.ShowModal() == mrOk;
}

}  // namespace qv
