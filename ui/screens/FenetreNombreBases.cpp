#include "ui/screens/FenetreNombreBases.h"

#include <QEventLoop>
#include <QHideEvent>
#include <QLabel>

#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

TFenetreNombreBases::TFenetreNombreBases(QWidget* AParent, std::function<void()> ARecharger)
    : TQVSkinFormArrondie(AParent), FFiche(std::move(ARecharger)) {
  SetCaption(u"Paramétrage");
  SetAide(false);
  SetMaximiser(false);
  SetConfiguration(false);
  SetClientWidth(334);
  SetClientHeight(85);
  QWidget* C = Client();
  auto* L1 = new QLabel(QStringLiteral("Nombre de bases précédemment ouvertes"), C);
  L1->setObjectName(QStringLiteral("LabelNombreBases"));
  L1->move(16, 5);
  auto* L2 = new QLabel(QStringLiteral("à afficher dans le menu rouvrir."), C);
  L2->setObjectName(QStringLiteral("LabelAfficherMenuRouvrir"));
  L2->setGeometry(16, 21, 246, 15);
  FCombo = new TQVbsSkinComboBox(C);
  FCombo->setObjectName(QStringLiteral("ComboNombreBases"));
  FCombo->setGeometry(275, 9, 54, 20);
  for (int I = 1; I <= 20; ++I) FCombo->AjouterSansEvenement(QString::number(I));
  FCombo->SetItemIndexSansEvenement(FFiche.Selection() - 1);
  FBtnAnnuler = new TQVbsSkinButton(C);
  FBtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  FBtnAnnuler->SetCaption(u"Annuler");
  FBtnAnnuler->setGeometry(179, 51, 75, 26);
  FBtnValider = new TQVbsSkinButton(C);
  FBtnValider->setObjectName(QStringLiteral("BtnValider"));
  FBtnValider->SetCaption(u"Valider");
  FBtnValider->setGeometry(254, 51, 75, 26);
  connect(FCombo, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
    if (AIndex >= 0) FFiche.SetSelection(AIndex + 1);
    SurChangement();
  });
  connect(FBtnAnnuler, &QAbstractButton::clicked, this, [this] {
    FResultat = mrCancel;
    hide();
  });
  connect(FBtnValider, &QAbstractButton::clicked, this, [this] {
    if (!FFiche.Valider()) return;
    FResultat = mrOk;
    hide();
  });
  SurChangement();
}

void TFenetreNombreBases::SurChangement() {
  const bool Autre = FFiche.ValiderActif();
  FBtnValider->setEnabled(Autre);
  (Autre ? static_cast<QWidget*>(FBtnValider) : FBtnAnnuler)->setFocus();
}

void TFenetreNombreBases::hideEvent(QHideEvent* AEvent) {
  TQVSkinFormArrondie::hideEvent(AEvent);
  if (FResultat == 0) FResultat = mrCancel;
  if (FBoucle) FBoucle->quit();
}

Integer TFenetreNombreBases::ShowModal() {
  FResultat = 0;
  setWindowModality(Qt::ApplicationModal);
  show();
  QEventLoop Boucle;
  FBoucle = &Boucle;
  if (isVisible()) Boucle.exec();
  FBoucle = nullptr;
  return FResultat;
}

}  // namespace qv
