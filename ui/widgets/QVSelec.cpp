// The selection window around a selection list: its buttons, decoration, layout, placement
// near its anchor on the anchor's screen, and the ways it is shown; and the decorations.
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>

#include "ui/controls/GestionSkin.h"
#include "ui/widgets/QVListeSelec.h"

namespace qv {

namespace {
QRect ZoneTravail(const QRect& AAncre, const QWidget* AFenetre) {
  QScreen* E = nullptr;
  if (!AAncre.isEmpty()) {
    E = QGuiApplication::screenAt(AAncre.bottomRight());
    if (!E) E = QGuiApplication::screenAt(AAncre.topLeft());
  }
  if (!E) E = AFenetre->screen();
  if (!E) E = QGuiApplication::primaryScreen();
  return E ? E->availableGeometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

TQVSelec::TQVSelec(QWidget* AOwner, const QRect& AAncre, TQVbsSkinData* ASkinData, const QString& ACaption)
    : TQVSkinFormArrondie(AOwner), FAncre(AAncre) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  if (ASkinData) QVSkinInformations().SetQVSkinData(ASkinData);
  PanelPrincipal = new QWidget(Client());
  PanelPrincipal->move(3, 3);
  PanelBoutons = new QWidget(Client());
  PanelBoutons->resize(3 * 75 + 8, 26);
  BoutonFermer = new TQVbsSkinButton(PanelBoutons);
  BoutonValider = new TQVbsSkinButton(PanelBoutons);
  BoutonNouveau = new TQVbsSkinButton(PanelBoutons);
  BoutonFermer->SetCaption(u"Annuler");
  BoutonValider->SetCaption(u"Valider");
  BoutonNouveau->SetCaption(u"Nouveau");
  BoutonValider->setEnabled(false);
  for (TQVbsSkinButton* B : {BoutonNouveau, BoutonValider, BoutonFermer}) B->resize(75, 26);
  BoutonFermer->OnClick = [this](TQVbsSkinButton*) { Fermer(2); };
  BoutonValider->OnClick = [this](TQVbsSkinButton*) { FListe->Valider(); };
  BoutonNouveau->OnClick = [this](TQVbsSkinButton*) { FListe->Nouveau(); };
  FListe = new TListeSelec(PanelPrincipal, this);
  SetCaption(DepuisQString(ACaption));
  setMinimumSize(160, 50);
  resize(TListeSelec::LargeurMinimum + 6, height());
}

TQVSelec::TQVSelec(const QString& ACaption, QWidget* AControle)
    : TQVSelec(nullptr,
               AControle ? QRect(AControle->mapToGlobal(QPoint(0, 0)), AControle->size()) : QRect(),
               GetGestionSkin() ? GetGestionSkin()->GetSkinDataPrincipale() : nullptr, ACaption) {}

TQVSelec::~TQVSelec() {
  TContenuSelec* C = FListe->ExtraireContenu();
  if (FOptionsFenetre & ofsLibererContenu) delete C;
}

void TQVSelec::SelectionChangee(TListeSelec*) {
  BoutonValider->setEnabled(FListe->PeutValider());
  if (BoutonValider->isEnabled())
    BoutonValider->setFocus();
  else
    setFocus();
}

void TQVSelec::Terminer(TListeSelec*, Integer AResultat) {
  if (AResultat == 0)
    Fermer(1);
  else if (AResultat == 1)
    Fermer(3);
}

void TQVSelec::Terminer(Integer AResultat) {
  FModalResult = AResultat;
  if (!(FOptionsFenetre & ofsModal)) close();
}

void TQVSelec::Fermer(Integer AResultat) {
  FModalResult = AResultat;
  close();
}

void TQVSelec::Recharger(bool AConserver) {
  if (FListe->Recharger(AConserver)) Fermer(3);
}

void TQVSelec::Redimensionner(TListeSelec*, Integer ALargeur, Integer AHauteur) {
  const bool Avant = FEnDisposition;
  FEnDisposition = true;
  struct TFin {
    bool& F;
    bool V;
    ~TFin() { F = V; }
  } Fin{FEnDisposition, Avant};
  FListe->resize(ALargeur, AHauteur);
  PanelPrincipal->resize(ALargeur, AHauteur);
  // The visible buttons side by side from the right, the window at least as wide as they are.
  int LargeurBoutons = 0;
  for (TQVbsSkinButton* B : {BoutonFermer, BoutonValider, BoutonNouveau})
    if (!B->isHidden()) LargeurBoutons += B->width() + (LargeurBoutons ? 4 : 0);
  PanelBoutons->resize(LargeurBoutons, PanelBoutons->height());
  int XB = LargeurBoutons;
  for (TQVbsSkinButton* B : {BoutonFermer, BoutonValider, BoutonNouveau})
    if (!B->isHidden()) {
      XB -= B->width();
      B->move(XB, 0);
      XB -= 4;
    }
  SetClientWidth(std::max(ALargeur + FEspaceH + 6, LargeurBoutons + 6));
  SetClientHeight(AHauteur + PanelBoutons->height() + FEspaceV + 9);
  PanelPrincipal->move(3, 3);
  // The buttons at the bottom right, also when the buttons' least width widened the window.
  PanelBoutons->move(std::max(3, ClientWidth() - PanelBoutons->width() - 3), ClientHeight() - PanelBoutons->height() - 3);
  if (FDeco) {
    switch (FPositionDeco) {
      case 1:
        PanelPrincipal->move(3, 3 + FEspaceV);
        FDeco->setGeometry(3, 3, PanelPrincipal->width(), FDeco->height());
        break;
      case 2: FDeco->setGeometry(3, PanelPrincipal->y() + PanelPrincipal->height() + 3, PanelPrincipal->width(), FDeco->height()); break;
      case 3:
        PanelPrincipal->move(3 + FEspaceH, 3);
        FDeco->setGeometry(3, 3, FDeco->width(), PanelPrincipal->height());
        break;
      case 4: FDeco->setGeometry(PanelPrincipal->width() + 6, 3, FDeco->width(), PanelPrincipal->height()); break;
      default: break;
    }
  }
  VerifierEcran();
}

void TQVSelec::VerifierEcran() {
  if (!isVisible()) return;
  const QRect Zone = ZoneTravail(FAncre, this);
  const int Depasse = frameGeometry().bottom() - Zone.bottom();
  if (Depasse > 0) move(x(), std::max(Zone.top(), y() - Depasse));
}

QPoint TQVSelec::PlacementPresAncre(const QRect& AAncre, QSize ATaille, const QRect& Z) {
  const int L = ATaille.width(), H = ATaille.height();
  int X = AAncre.x() + AAncre.width() + 5, Y = AAncre.y() + AAncre.height() + 5;
  const int Droite = X + L - (Z.x() + Z.width()), Bas = Y + H - (Z.y() + Z.height());
  if (Droite > 0 && Bas <= 0) {
    X -= Droite;
  } else if (Bas > 0 && Droite <= 0) {
    Y -= Bas;
  } else if (Droite > 0 && Bas > 0) {
    if (L > H) {
      X = std::max(Z.x(), AAncre.x() - L - 5);
      Y -= Bas;
    } else {
      Y = std::max(Z.y(), AAncre.y() - H - 5);
      X -= Droite;
    }
  }
  return {X, Y};
}

void TQVSelec::DefinirDecoration(QWidget* ADeco, Byte APosition) {
  FDeco = ADeco;
  FPositionDeco = APosition;
  ADeco->setParent(Client());
  ADeco->move(0, 0);
  ADeco->show();
  FEspaceH = FEspaceV = 0;
  if (APosition == 1 || APosition == 2) {
    FEspaceV = ADeco->height() + 3;
    if (FListe->width() < ADeco->width()) FListe->resize(ADeco->width(), FListe->height());
  } else if (APosition == 3 || APosition == 4) {
    FEspaceH = ADeco->width() + 3;
    FListe->DefinirHauteurMin(ADeco->height());
  }
  FListe->Ajuster(FListe->width(), false, minimumWidth() + 6);
}

Integer TQVSelec::Afficher(TContenuSelec* AContenu, TOptionsFenetreSelec AOptionsFenetre,
                           TOptionsListeSelec AOptionsListe) {
  FOptionsFenetre = AOptionsFenetre;
  FModalResult = 0;
  if (!FListe->DefinirContenu(AContenu, AOptionsListe)) {
    FModalResult = 3;
    close();
    return 3;
  }
  if (AOptionsFenetre & ofsModal) setWindowModality(Qt::ApplicationModal);
  if (AOptionsFenetre & ofsNonBloquante) setAttribute(Qt::WA_DeleteOnClose);
  show();
  if (AOptionsFenetre & ofsNonBloquante) return 0;
  // The events run until the window has a result.
  QPointer<TQVSelec> Moi(this);
  while (Moi && FModalResult == 0) {
    if (QCoreApplication::closingDown()) return 3;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
  }
  return Moi ? FModalResult : 3;
}

void TQVSelec::showEvent(QShowEvent* AEvent) {
  BoutonNouveau->setVisible(FOptionsFenetre & ofsBoutonNouveau);
  int L = 6;
  for (TQVbsSkinButton* B : {BoutonNouveau, BoutonValider, BoutonFermer})
    if (!B->isHidden()) L += B->width();
  setMinimumWidth(std::max(160, L));
  Redimensionner(FListe, FListe->width(), FListe->height());
  FVerifTaille = true;
  BoutonValider->setEnabled(FListe->PeutValider());
  if (!FAncre.isEmpty()) {
    move(PlacementPresAncre(FAncre, size(), ZoneTravail(FAncre, this)));
    FAncre = QRect();
  }
  TQVSkinFormArrondie::showEvent(AEvent);
}

void TQVSelec::resizeEvent(QResizeEvent* AEvent) {
  TQVSkinFormArrondie::resizeEvent(AEvent);
  if (!FVerifTaille || FEnDisposition || !(FOptionsFenetre & ofsRetaillable) || !FListe->Contenu()) return;
  // The room the window now gives the list, its columns fitted to it, then its height.
  const int Largeur = ClientWidth() - FEspaceH - 6;
  const int Hauteur = ClientHeight() - PanelBoutons->height() - FEspaceV - 9;
  if (Largeur <= 0 || Hauteur <= 0) return;
  FListe->Ajuster(Largeur, false, 0);
  FListe->Recalculer(Hauteur, Hauteur != FListe->height());
}

void TQVSelec::closeEvent(QCloseEvent* AEvent) {
  if (FModalResult == 0) FModalResult = 2;
  TQVSkinFormArrondie::closeEvent(AEvent);
}

void TQVSelec::changeEvent(QEvent* AEvent) {
  if (AEvent->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() &&
      !(FOptionsFenetre & ofsResteOuverte) && FModalResult == 0 && QApplication::activeWindow() != nullptr &&
      QApplication::activeWindow()->window() != this && !QApplication::activePopupWidget())
    Fermer(2);
  TQVSkinFormArrondie::changeEvent(AEvent);
}

void TQVSelec::keyPressEvent(QKeyEvent* AEvent) {
  if (FDansTouche || AEvent->text().isEmpty() || AEvent->key() == Qt::Key_Escape) {
    TQVSkinFormArrondie::keyPressEvent(AEvent);
    return;
  }
  FDansTouche = true;
  QKeyEvent Copie(QEvent::KeyPress, AEvent->key(), AEvent->modifiers(), AEvent->text());
  QApplication::sendEvent(FListe->ListeChoix->Liste(), &Copie);
  FDansTouche = false;
}

// ---- decorations ----

Integer TQVDecoSelec::Afficher(TQVSelec* ASelec, TContenuSelec* AContenu, Byte APosition, bool AAppliquerPolice,
                               TOptionsListeSelec AOptionsListe, TOptionsFenetreSelec AOptionsFenetre) {
  FSelec = ASelec;
  if (AAppliquerPolice) ASelec->setFont(font());
  InitialiserContenu(AContenu);
  ASelec->DefinirDecoration(this, APosition);
  struct TFin {
    TQVDecoSelec& D;
    bool NonBloquante;
    ~TFin() {
      if (NonBloquante) return;
      D.hide();
      D.setParent(nullptr);
      D.FSelec = nullptr;
    }
  } Fin{*this, bool(AOptionsFenetre & ofsNonBloquante)};
  return ASelec->Afficher(AContenu, AOptionsFenetre, AOptionsListe);
}

void RechargerDepuis(QObject* ASender) {
  for (QObject* O = ASender; O; O = O->parent())
    if (auto* D = dynamic_cast<TQVDecoSelec*>(O)) {
      D->Recharger(true);
      return;
    }
}

TDecoAvecCheckBox::TDecoAvecCheckBox(QWidget* AOwner, bool ACoche, const QString& ACaption) : TQVDecoSelec(AOwner) {
  resize(150, 0);
  if (ACaption.isEmpty()) return;
  FCheckBox = new TQVSkinCheckBox(this);
  FCheckBox->setObjectName(QStringLiteral("CheckboxDecoDyn"));
  FCheckBox->SetCaption(DepuisQString(ACaption));
  const QMargins M = contentsMargins();
  FCheckBox->setGeometry(M.left(), M.top(), 150 - M.left() - M.right(), 20);
  FCheckBox->SetChecked(ACoche);
  resize(150, 20 + M.top() + M.bottom());
}

void TDecoAvecCheckBox::DefinirClic(TNotifyEventQt AEvenement) {
  if (FCheckBox) FCheckBox->OnClick = std::move(AEvenement);
}

TDecoAvecCheckBox* CreerDecoAvecCheckBox(QWidget* AOwner, const QString& ACaption, bool ACoche,
                                        TNotifyEventQt AEvenement) {
  auto* D = new TDecoAvecCheckBox(AOwner, ACoche, ACaption);
  D->DefinirClic(std::move(AEvenement));
  return D;
}

}  // namespace qv
