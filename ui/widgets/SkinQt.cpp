/*
 * Turns a skin's colour set into a Qt palette and draws widgets with it through a proxy over
 * Fusion. The style handles the program's menu items and the focus frame itself and leaves the
 * rest to Fusion. Skinned widgets get their palette through a callback from their skin helper, and
 * the style reads its focus colour from that palette.
 */
#include "ui/widgets/SkinQt.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/QVMenus.h"

namespace qv {

// An empty set is replaced by the Souris one, so callers need not test for it. The three groups
// get the same colours except for text, which is CouleurMoyen1 when disabled and black otherwise.
QPalette PaletteDepuisJeu(const TJeuxCouleurs& AJeuDonne) {
  const TJeuxCouleurs& J = AJeuDonne.EstVide() ? JeuCouleursSouris() : AJeuDonne;
  QPalette P;
  const QColor Blanc(255, 255, 255), Noir(0, 0, 0);
  for (QPalette::ColorGroup G : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    P.setColor(G, QPalette::Window, VersQColor(J.CouleurLight));
    P.setColor(G, QPalette::Button, VersQColor(J.CouleurLegere));
    P.setColor(G, QPalette::Light, Blanc);
    P.setColor(G, QPalette::Midlight, VersQColor(J.CouleurClaire));
    P.setColor(G, QPalette::Mid, VersQColor(J.CouleurMoyen1));
    P.setColor(G, QPalette::Dark, VersQColor(J.CouleurFoncee));
    P.setColor(G, QPalette::Shadow, VersQColor(J.CouleurSombre));
    P.setColor(G, QPalette::Highlight, VersQColor(J.CouleurFoncee));
    P.setColor(G, QPalette::HighlightedText, Blanc);
    P.setColor(G, QPalette::Base, Blanc);
    P.setColor(G, QPalette::AlternateBase, VersQColor(J.CouleurLight));
    P.setColor(G, QPalette::ToolTipBase, VersQColor(J.CouleurLight));
    P.setColor(G, QPalette::ToolTipText, Noir);
    const QColor Texte = G == QPalette::Disabled ? VersQColor(J.CouleurMoyen1) : Noir;
    P.setColor(G, QPalette::WindowText, Texte);
    P.setColor(G, QPalette::Text, Texte);
    P.setColor(G, QPalette::ButtonText, Texte);
  }
  return P;
}

// QProxyStyle takes ownership of the Fusion style created here.
TStyleSkin::TStyleSkin() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void TStyleSkin::drawControl(ControlElement AElement, const QStyleOption* AOption, QPainter* APainter,
                             const QWidget* AWidget) const {
  // The cast gives null for an option of another type, which sends the element to Fusion. Fusion
  // also draws when DessinerElementMenu answers false.
  const auto* Element = qstyleoption_cast<const QStyleOptionMenuItem*>(AOption);
  if ((AElement == CE_MenuItem || AElement == CE_MenuBarItem || AElement == CE_MenuEmptyArea) && Element &&
      DessinerElementMenu(Element, APainter, AWidget))
    return;
  QProxyStyle::drawControl(AElement, AOption, APainter, AWidget);
}

QSize TStyleSkin::sizeFromContents(ContentsType AType, const QStyleOption* AOption, const QSize& ATaille,
                                   const QWidget* AWidget) const {
  // Used only when TaillerElementMenu answers true.
  QSize Taille;
  if ((AType == CT_MenuItem || AType == CT_MenuBarItem) &&
      TaillerElementMenu(qstyleoption_cast<const QStyleOptionMenuItem*>(AOption), AWidget, Taille))
    return Taille;
  return QProxyStyle::sizeFromContents(AType, AOption, ATaille, AWidget);
}

// A null AWidget fails both casts, so it gets Fusion's value, as do menus of other classes.
int TStyleSkin::pixelMetric(PixelMetric AMetrique, const QStyleOption* AOption, const QWidget* AWidget) const {
  // The program's menus: no frame and no margin of the style's own.
  if ((AMetrique == PM_MenuPanelWidth || AMetrique == PM_MenuVMargin || AMetrique == PM_MenuHMargin) &&
      (dynamic_cast<const TQVPopupMenu*>(AWidget) || dynamic_cast<const TQVMainMenu*>(AWidget)))
    return 0;
  return QProxyStyle::pixelMetric(AMetrique, AOption, AWidget);
}

void TStyleSkin::drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APainter,
                               const QWidget* AWidget) const {
  if (AElement == PE_FrameFocusRect && AOption) {
    APainter->save();
    QPen Trait(AOption->palette.color(QPalette::Dark));
    Trait.setStyle(Qt::DotLine);
    APainter->setPen(Trait);
    APainter->setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the
    // reduction: a 100 by 20 area is drawn as 99 by 19 and covers exactly 100 by 20 pixels.
    APainter->drawRect(AOption->rect.adjusted(0, 0, -1, -1));
    APainter->restore();
    return;
  }
  QProxyStyle::drawPrimitive(AElement, AOption, APainter, AWidget);
}

TControleSkinnableQt::TControleSkinnableQt(QWidget* AWidget) : TControleQt(AWidget), FSkin(this) {
  // The call is virtual, so a derived widget's override runs when a skin is applied. The lambda
  // keeps this, which is sound as long as the helper stays a member of the same object.
  FSkin.SetOnInitialiseSkinData([this](TQVbsSkinData* S) { SurInitialiseSkinData(S); });
}

// Falls back to Souris both without a skin and with a skin whose set is empty.
TJeuxCouleurs TControleSkinnableQt::JeuCourant() {
  TQVbsSkinData* S = FSkin.GetQVSkinData();
  return S && !S->GetSkinJeuxCouleurs().EstVide() ? S->GetSkinJeuxCouleurs() : JeuCouleursSouris();
}

// ASkinData must not be null. An override that does not call this one has to set the palette and
// ask for the repaint itself.
void TControleSkinnableQt::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  FWidget->setPalette(PaletteDepuisJeu(ASkinData->GetSkinJeuxCouleurs()));
  FWidget->update();
}

}  // namespace qv
