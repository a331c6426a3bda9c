/*
 * Draws a push button that can also latch within a group, and supplies the region and focus-frame
 * helpers. Mouse, keyboard, caption accelerator and the window's dialog keys all lead to
 * DeclencherClic, which ends a dialog, then runs OnClick or the action. FDown holds the pressed or
 * latched state, and AfficheEnfonce decides whether paintEvent shows it. SurFocusChange moves the
 * right to answer Enter along with the focus, and eventFilter reads it from FActifParDefaut. A new
 * caption or font may change the width, after which Realigner shifts the neighbours that share the
 * alignment index and the parent.
 */
#include "ui/widgets/QVbsSkinButton.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "ui/controls/QVUtilitairesAffichage.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/LienAction.h"
#include "ui/widgets/ImagesProgramme.h"

namespace qv {

TQVbsSkinButton::TQVbsSkinButton(QWidget* AParent) : QAbstractButton(AParent), TControleSkinnableQt(this) {
  Police.Nom = u"Arial";
  Police.Taille = 8;
  setFont(VersQFont(Police));
  setFocusPolicy(Qt::StrongFocus);
  resize(75, 26);
  setMouseTracking(true);
  // The application-wide signal is needed because this button's default state depends on the focus
  // moving between other widgets.
  FLienFocus = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ANouveau) { SurFocusChange(ANouveau); });
  FActifParDefaut = FDefault;
}

TQVbsSkinButton::~TQVbsSkinButton() {
  FEnDestruction = true;
  // A focused button loses the focus while QWidget's destructor runs, after this one: the signal
  // would reach a button already half destroyed.
  QObject::disconnect(FLienFocus);
  if (FFenetreSuivie) FFenetreSuivie->removeEventFilter(this);
  QObject::disconnect(FLienAction);
}

// ---- the action ----

void TQVbsSkinButton::SetAction(QAction* AAction) {
  if (AAction == FAction) return;
  // The old link is cut first, or the former action would go on changing the caption. A null
  // action leaves the last caption and glyph in place.
  QObject::disconnect(FLienAction);
  FAction = AAction;
  if (!AAction) return;
  FLienAction = connect(AAction, &QAction::changed, this, [this] { ActionChangee(); });
  ActionChangee();
}

void TQVbsSkinButton::ActionChangee() {
  if (!FAction) return;
  // The action's text replaces the caption at each change. The picture is taken only while the
  // button has no glyph, so once one is set a later change of the action leaves it alone.
  SetCaption(FAction->text().toStdU16String());
  SuivreEtatAction(*this, *FAction, FCacheParAction);
  // An empty glyph takes the action's picture.
  if (const QImage Glyphe = FGlyph.isNull() ? GlypheAction(*FAction) : QImage(); !Glyphe.isNull()) SetGlyph(Glyphe);
}

// ---- the skin's element ----

TPolice TQVbsSkinButton::PoliceElementSkin() {
  TPolice P;
  P.Nom = u"Arial";
  P.Taille = 8;
  return P;
}

void TQVbsSkinButton::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  // Must come before the search: ChercherElementSkin returns at once while an element is held, and
  // the former skin's colours would stay.
  FElement.reset();
  TControleSkinnableQt::SurInitialiseSkinData(ASkinData);
  ChercherElementSkin(ASkinData);
}

void TQVbsSkinButton::ChercherElementSkin(TQVbsSkinData* ASkinData) {
  // Called for a new skin and again at each paint, so a colour set filled after the skin was
  // attached is still picked up. The element then keeps its copy of the colours until the next
  // skin change.
  if (FElement || !ASkinData || ASkinData->GetSkinJeuxCouleurs().EstVide()) return;
  const TJeuxCouleurs& J = ASkinData->GetSkinJeuxCouleurs();
  TElementSkinBouton E;
  E.Police = PoliceElementSkin();
  E.CouleurNormale = E.CouleurSurvol = E.CouleurEnfonce = J.CouleurSombre;
  E.CouleurInactive = J.CouleurMoyen1;
  FElement = E;
  // The button's font takes the element's name, size and style where they differ (its colour
  // stays).
  if (Police.Nom != E.Police.Nom || Police.Taille != E.Police.Taille || Police.Gras != E.Police.Gras) {
    // Police is filled before setFont, whose FontChange event makes changeEvent read the font back
    // and work out the width again.
    Police.Nom = E.Police.Nom;
    Police.Taille = E.Police.Taille;
    Police.Gras = E.Police.Gras;
    setFont(VersQFont(Police));
  }
}

// ---- properties ----

void TQVbsSkinButton::SetCaption(const String& ACaption) {
  // Qt derives the shortcut from the '&' in the text; it comes back as the Shortcut event handled
  // in event().
  setText(VersQString(ACaption));
  AppliquerLargeurAuto();
  update();
}

void TQVbsSkinButton::SetDefault(bool AValeur) {
  FDefault = AValeur;
  // Applies the new default at once, according to where the focus is now; a button that cannot
  // take the focus waits for the next focus change.
  if (FCanFocused) SurFocusChange(QApplication::focusWidget());
}

void TQVbsSkinButton::SetCanFocused(bool AValeur) {
  FCanFocused = AValeur;
  setFocusPolicy(AValeur ? Qt::StrongFocus : Qt::NoFocus);
}

void TQVbsSkinButton::SetDown(bool AValeur) {
  // In a group where AllowAllUp is off, pressing one button releases the others among the parent's
  // direct children. The nested SetDown(false) goes no further, since its own FDown is false. No
  // click is raised here.
  FDown = AValeur;
  update();
  if (FGroupIndex != 0 && FDown && !AllowAllUp && parentWidget())
    for (auto* B : parentWidget()->findChildren<TQVbsSkinButton*>(Qt::FindDirectChildrenOnly))
      if (B != this && B->FGroupIndex == FGroupIndex && B->FDown) B->SetDown(false);
}

void TQVbsSkinButton::SetGroupIndex(Integer AValeur) {
  FGroupIndex = AValeur;
  // A group button gives up the focus, and with it its keys, its accelerator and its ModalResult.
  // Going back to group 0 does not restore the focus: SetCanFocused has to be called.
  if (AValeur != 0) SetCanFocused(false);
}

void TQVbsSkinButton::SetGlyph(const QImage& AGlyph) {
  FGlyph = AGlyph;
  update();
}
void TQVbsSkinButton::SetNumGlyphs(Integer AValeur) {
  // paintEvent divides the glyph's width by this number, so it must never be 0.
  FNumGlyphs = std::clamp(AValeur, 1, 4);
  update();
}
void TQVbsSkinButton::SetMargin(Integer AValeur) {
  // -1 centres the glyph and caption together; lower values are ignored.
  if (AValeur < -1 || AValeur == FMargin) return;
  FMargin = AValeur;
  update();
}
void TQVbsSkinButton::SetSpacing(Integer AValeur) {
  FSpacing = AValeur;
  update();
}
void TQVbsSkinButton::SetLayout(TbsButtonLayout AValeur) {
  FLayout = AValeur;
  update();
}

void TQVbsSkinButton::SetCharteGraphique(bool AValeur) {
  FCharteGraphique = AValeur;
  AppliquerLargeurAuto();
}

void TQVbsSkinButton::SetGroupeAlignement(TLeftRight AValeur) {
  FGroupeAlignement = AValeur;
  // -1 means no alignment group. The siblings' field is written directly, without recursion, and
  // nothing moves until the next Realigner.
  if (FGroupeAlignementIndex == -1 || !parentWidget()) return;
  for (auto* B : parentWidget()->findChildren<TQVbsSkinButton*>(Qt::FindDirectChildrenOnly))
    if (B != this && B->FGroupeAlignementIndex == FGroupeAlignementIndex) B->FGroupeAlignement = AValeur;
}

void TQVbsSkinButton::SetGroupeAlignementIndex(Integer AValeur) {
  const bool Change = AValeur != FGroupeAlignementIndex;
  FGroupeAlignementIndex = AValeur;
  if (Change && AValeur != -1) Realigner();
}

// ---- width and alignment ----

Integer TQVbsSkinButton::LargeurIdeale() const {
  const String C = Caption();
  // The padding is 30, or 60 above 25 characters. A text measured at 90 gives 120, a 26-character
  // one measured at 150 gives 210, and a short one measured at 14 gives 44, raised to 75.
  const Integer L = TQVRetaillageObjet::LargeurTexteSelonPolice(Police, C) + (C.size() > 25 ? 60 : 30);
  return std::max<Integer>(75, L);
}

void TQVbsSkinButton::AppliquerLargeurAuto() {
  if (!FCharteGraphique || FEnLecture) return;
  const int L = LargeurIdeale();
  if (L == width()) return;
  const int Croissance = L - width();
  // Right-aligned, the button grows to the left and keeps its right edge: at x = 100 and 75 wide,
  // a new width of 95 moves it to x = 80, still ending at 175.
  if (FGroupeAlignement == taRightJustify)
    setGeometry(x() - Croissance, y(), L, height());
  else
    resize(L, height());
  Realigner();
}

void TQVbsSkinButton::Realigner() {
  if (FGroupeAlignementIndex == -1 || !parentWidget()) return;
  std::vector<TQVbsSkinButton*> G;
  for (auto* B : parentWidget()->findChildren<TQVbsSkinButton*>(Qt::FindDirectChildrenOnly))
    if (B->FGroupeAlignementIndex == FGroupeAlignementIndex) G.push_back(B);
  // The order on screen, not that of creation, decides who is whose neighbour.
  std::stable_sort(G.begin(), G.end(), [](auto* A, auto* B) { return A->x() < B->x(); });
  const auto Ici = std::find(G.begin(), G.end(), this) - G.begin();
  if (FGroupeAlignement == taRightJustify) {
    // From right to left, so each button is placed against a neighbour already moved. The last
    // button is the anchor, and those to the right of this one stay put.
    for (int I = int(G.size()) - 2; I >= 0; --I)
      if (I <= Ici) G[size_t(I)]->move(G[size_t(I) + 1]->x() - G[size_t(I)]->width(), G[size_t(I)]->y());
  } else {
    // From left to right, starting with this button. With widths 75, 95 and 75 at x = 0, 75 and
    // 150, the middle one having just grown, the third moves to 170.
    for (size_t I = 1; I < G.size(); ++I)
      if (long(I) >= Ici) G[I]->move(G[I - 1]->x() + G[I - 1]->width(), G[I]->y());
  }
}

// ---- click and keys ----

void TQVbsSkinButton::DeclencherClic() {
  // The dialog is ended before OnClick or the action runs. A ModalResult of 0 ends nothing, nor
  // does a window that is not a QDialog.
  if (FCanFocused && ModalResult != 0)
    if (auto* D = qobject_cast<QDialog*>(window())) D->done(ModalResult);
  // The client's own handler before the action; the action without one.
  if (OnClick && FAction) {
    OnClick(this);
    return;
  }
  if (FAction) {
    FAction->trigger();
    return;
  }
  if (OnClick) OnClick(this);
}

void TQVbsSkinButton::SurFocusChange(QWidget* ANouveau) {
  // Focus on another button of the window takes Enter away from the default one; focus on an edit,
  // on nothing or in another window gives it back to the button whose Default is set.
  if (auto* B = dynamic_cast<TQVbsSkinButton*>(ANouveau); B && B->window() == window())
    FActifParDefaut = B == this;
  else
    FActifParDefaut = FDefault;
}

void TQVbsSkinButton::SuivreFenetre() {
  QWidget* F = window();
  // A button without a parent is its own window and needs no filter. After a move to another
  // window the old filter must go, or that window's Enter would still click here.
  if (F == FFenetreSuivie || F == this) return;
  if (FFenetreSuivie) FFenetreSuivie->removeEventFilter(this);
  FFenetreSuivie = F;
  F->installEventFilter(this);
}

bool TQVbsSkinButton::event(QEvent* AEvent) {
  // Show is watched too: when an ancestor changes parent, the button gets no ParentChange of its
  // own although its window may differ.
  if (AEvent->type() == QEvent::ParentChange || AEvent->type() == QEvent::Show) SuivreFenetre();
  // The window's creation: the active default is Default.
  if (AEvent->type() == QEvent::Show && !FMontre) {
    FMontre = true;
    FActifParDefaut = FDefault;
  }
  if (AEvent->type() == QEvent::Shortcut) {
    // The caption's accelerator.
    if (FCanFocused && isEnabled()) {
      setFocus(Qt::ShortcutFocusReason);
      DeclencherClic();
    }
    // Consumed in either case: QAbstractButton would answer the shortcut with a click of its own,
    // outside DeclencherClic.
    return true;
  }
  return QAbstractButton::event(AEvent);
}

// The dialog keys: what reaches the window unused.
bool TQVbsSkinButton::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AObjet == FFenetreSuivie && AEvent->type() == QEvent::KeyPress && isVisible()) {
    auto* K = static_cast<QKeyEvent*>(AEvent);
    const bool Entree = K->key() == Qt::Key_Return || K->key() == Qt::Key_Enter;
    // Returning true keeps the key from the window, where a QDialog would press its own default
    // button on Enter or close on Escape. isVisible leaves out buttons on a hidden page.
    if (Entree && FActifParDefaut && isEnabled()) {
      DeclencherClic();
      return true;
    }
    if (K->key() == Qt::Key_Escape && Cancel && FCanFocused && K->modifiers() == Qt::NoModifier && isEnabled()) {
      DeclencherClic();
      return true;
    }
  }
  return QAbstractButton::eventFilter(AObjet, AEvent);
}

void TQVbsSkinButton::keyPressEvent(QKeyEvent* AEvent) {
  if (FCanFocused && !AEvent->isAutoRepeat()) {
    if (AEvent->key() == Qt::Key_Space) {
      // Space only presses the button; the click comes with the release. Enter clicks at once.
      SetDown(true);
      return;
    }
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
      DeclencherClic();
      return;
    }
  }
  // An ignored key climbs through the parents to the window, where eventFilter can take it as a
  // dialog key.
  AEvent->ignore();
}

void TQVbsSkinButton::keyReleaseEvent(QKeyEvent* AEvent) {
  // Repeats are left out, so holding Space gives a single click, on the real release.
  if (FCanFocused && AEvent->key() == Qt::Key_Space && !AEvent->isAutoRepeat()) {
    SetDown(false);
    DeclencherClic();
    return;
  }
  AEvent->ignore();
}

void TQVbsSkinButton::mousePressEvent(QMouseEvent* AEvent) {
  if (AEvent->button() != Qt::LeftButton) return;
  if (FCanFocused && !hasFocus()) {
    setFocus(Qt::MouseFocusReason);
    // A focus change can be undone by a handler; the press is then dropped and no click follows.
    if (!hasFocus()) return;
  }
  FPressant = true;
  if (!FDown) {
    FSourisDedans = true;
    SetDown(true);
    // A group button clicks as it goes down, an ordinary one on release. FPresseEnfonce records
    // that the button was already down before this press, which the release needs to tell the two
    // apart.
    if (FGroupIndex != 0) DeclencherClic();
    FPresseEnfonce = false;
  } else if (FGroupIndex != 0) {
    FPresseEnfonce = true;
  }
}

void TQVbsSkinButton::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (AEvent->button() != Qt::LeftButton || !FPressant) return;
  FPressant = false;
  const bool Dedans = rect().contains(AEvent->position().toPoint());
  if (FGroupIndex == 0) {
    if (Dedans) {
      SetDown(false);
      DeclencherClic();
    } else {
      // Released outside: the press is cancelled without a click.
      FDown = false;
    }
  } else if (FDown && AllowAllUp && FPresseEnfonce && Dedans) {
    // With AllowAllUp a first press latches the button and its release changes nothing; a second
    // press and a release inside let it up again, with another click.
    SetDown(false);
    DeclencherClic();
  }
}

void TQVbsSkinButton::enterEvent(QEnterEvent*) {
  FSourisDedans = true;
  if (FGroupIndex == 0 || !FDown) update();
}

void TQVbsSkinButton::leaveEvent(QEvent*) {
  FSourisDedans = false;
  if (FGroupIndex == 0 || !FDown) update();
}

void TQVbsSkinButton::focusInEvent(QFocusEvent*) {
  if (FCanFocused) update();
}

void TQVbsSkinButton::focusOutEvent(QFocusEvent*) {
  if (!FCanFocused) return;
  // A press begun with Space is given up, as its release will go to another widget. A group's
  // latched state is kept.
  if (FGroupIndex == 0 && FDown) FDown = false;
  update();
}

void TQVbsSkinButton::changeEvent(QEvent* AEvent) {
  if (AEvent->type() == QEvent::EnabledChange) {
    FSourisDedans = false;
    update();
  } else if (AEvent->type() == QEvent::FontChange) {
    // Police must follow the font before the width is worked out, since LargeurIdeale measures
    // with Police.
    Police = DepuisQFont(font(), Police);
    AppliquerLargeurAuto();
  }
  QAbstractButton::changeEvent(AEvent);
}

// ---- drawing ----

bool TQVbsSkinButton::AfficheEnfonce() const {
  // Held by the mouse, an ordinary button looks pressed while the pointer counts as inside; held
  // by Space it does so wherever the pointer is, which is why FPressant is tested. A latched group
  // button always looks pressed.
  return FDown && (FSourisDedans || (hasFocus() && FCanFocused && !FPressant) || FGroupIndex != 0);
}

int TQVbsSkinButton::IndexGlyphe(bool AActif, bool ASourisDedans, bool ADown, int ANumGlyphs) {
  // The result counts from 1: normal, disabled, pressed, hovered. With 4 pictures a hover gives 4
  // and a press under the pointer 3; with 2 a disabled button gives 2; a single picture serves all
  // states.
  if (ASourisDedans && ADown && ANumGlyphs > 2) return 3;
  if (ASourisDedans && ANumGlyphs > 3) return 4;
  return (AActif || ANumGlyphs < 2) ? 1 : 2;
}

TQVbsSkinButton::TPlacement TQVbsSkinButton::PlacerGlyphe(const QRect& A, QSize AGlyphe, QSize ATexte,
                                                          TbsButtonLayout ALayout, int AMargin, int ASpacing, bool ADown) {
  const int Gw = AGlyphe.width(), Gh = AGlyphe.height(), Tw = ATexte.width(), Th = ATexte.height();
  const int Cx = A.left() + A.width() / 2, Cy = A.top() + A.height() / 2;
  const int Droite = A.left() + A.width(), Bas = A.top() + A.height();
  TPlacement P;
  const bool Horizontal = ALayout == blGlyphLeft || ALayout == blGlyphRight;
  if (Horizontal) {
    P.Glyphe.ry() = Cy - Gh / 2;
    P.Texte.ry() = Cy - Th / 2;
  } else {
    P.Glyphe.rx() = Cx - Gw / 2;
    P.Texte.rx() = Cx - Tw / 2;
  }
  if (AMargin == -1) {
    // Glyph, spacing and text are centred as one block. On a 75-wide button with a 16-wide glyph,
    // a 30-wide text and a spacing of 4, Cx = 37 and H = 25: the glyph starts at 12 and the text
    // at 32, just 4 after the glyph ends.
    const int H = (Gw + Tw + ASpacing) / 2, V = (Th + Gh + ASpacing) / 2;
    switch (ALayout) {
      case blGlyphLeft: P.Glyphe.rx() = Cx - H; P.Texte.rx() = Cx + H - Tw; break;
      case blGlyphRight: P.Texte.rx() = Cx - H; P.Glyphe.rx() = Cx + H - Gw; break;
      case blGlyphTop: P.Glyphe.ry() = Cy - V; P.Texte.ry() = Cy + V - Th; break;
      case blGlyphBottom: P.Glyphe.ry() = Cy + V - Gh; P.Texte.ry() = Cy - V; break;
    }
  } else {
    switch (ALayout) {
      // A fixed margin ties the glyph to its edge and the text follows it: with a margin of 8 in
      // the same example, the glyph is at 8 and the text at 28.
      case blGlyphLeft: P.Glyphe.rx() = A.left() + AMargin; P.Texte.rx() = P.Glyphe.x() + Gw + ASpacing; break;
      case blGlyphRight: P.Glyphe.rx() = Droite - Gw - AMargin; P.Texte.rx() = P.Glyphe.x() - ASpacing - Tw; break;
      case blGlyphTop: P.Glyphe.ry() = A.top() + AMargin; P.Texte.ry() = P.Glyphe.y() + Gh + ASpacing; break;
      case blGlyphBottom: P.Glyphe.ry() = Bas - Gh - AMargin; P.Texte.ry() = P.Glyphe.y() - ASpacing - Th; break;
    }
  }
  if (ADown) {
    P.Glyphe += QPoint(1, 1);
    P.Texte += QPoint(1, 1);
  }
  return P;
}

void TQVbsSkinButton::paintEvent(QPaintEvent*) {
  InitSkinSiNecessaire();
  QPainter P(this);
  const bool Enfonce = AfficheEnfonce();
  const bool Actif = isEnabled();
  const QRect R = rect();
  QColor Texte;
  QFont F = VersQFont(Police);
  TQVbsSkinData* Skin = SkinData();
  ChercherElementSkin(Skin);
  // The colour set is tested again because it may have been emptied since the element was made;
  // the default look then takes over.
  if (Skin && FElement && !Skin->GetSkinJeuxCouleurs().EstVide()) {
    // The skin's drawing: the rectangle of the state from the colour set, in the element's font
    // (the button's own without the skin's fonts).
    const TJeuxCouleurs J = Skin->GetSkinJeuxCouleurs();
    if (FSkin.GetUseSkinFont()) F = VersQFont(FElement->Police);
    TColor Haut = J.CouleurLight, BasC = J.CouleurClaire, Cadre = J.CouleurMoyen2;
    TColor Police = FElement->CouleurNormale;
    // The order matters: disabled wins over pressed, and pressed over hovered.
    if (!Actif) {
      BasC = J.CouleurLight;
      Police = FElement->CouleurInactive;
    } else if (Enfonce) {
      Haut = J.CouleurMoyen1;
      BasC = J.CouleurClaire;
      Cadre = J.CouleurFoncee;
      Police = FElement->CouleurEnfonce;
      F.setBold(true);
    } else if (FSourisDedans) {
      Haut = J.CouleurLegere;
      BasC = J.CouleurMoyen1;
      Cadre = J.CouleurFoncee;
      Police = FElement->CouleurSurvol;
      F.setBold(true);
    }
    // The half-pixel inset puts the one-pixel outline on pixel centres, so antialiasing leaves its
    // straight sides sharp.
    QPainterPath Forme;
    if (UseSkinSize)
      Forme.addRoundedRect(QRectF(R).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    else
      Forme.addRect(QRectF(R).adjusted(0.5, 0.5, -0.5, -0.5));
    QLinearGradient G(0, 0, 0, R.height());
    G.setColorAt(0, VersQColor(Haut));
    G.setColorAt(1, VersQColor(BasC));
    P.setRenderHint(QPainter::Antialiasing);
    P.fillPath(Forme, G);
    P.setPen(VersQColor(Cadre));
    P.drawPath(Forme);
    P.setRenderHint(QPainter::Antialiasing, false);
    Texte = VersQColor(Police);
  } else {
    // The default look.
    if (Enfonce) {
      P.fillRect(R, QColor(0x85, 0x92, 0xB5));
      P.setPen(QColor(0, 0, 0x80));
    } else if (FSourisDedans || hasFocus()) {
      P.fillRect(R, QColor(0xB6, 0xBD, 0xD2));
      P.setPen(QColor(0, 0, 0x80));
    } else {
      P.fillRect(R, VersQColorSysteme(clBtnFace));
      P.setPen(VersQColorSysteme(clBtnShadow));
    }
    // A one-pixel pen draws one pixel beyond the given width and height, hence the -1.
    P.drawRect(R.adjusted(0, 0, -1, -1));
    Texte = Actif ? VersQColor(Police.Couleur) : VersQColorSysteme(clBtnShadow);
  }
  P.setFont(F);
  const QFontMetrics M(F);
  const QString Legende = text();
  // The caption's '&' marks its shortcut: underlined, not drawn ("&&" draws one '&').
  const QSize TailleTexte(M.size(Qt::TextShowMnemonic, Legende).width(), Legende.isEmpty() ? 0 : M.height());
  const QSize TailleGlyphe = FGlyph.isNull() ? QSize() : QSize(FGlyph.width() / FNumGlyphs, FGlyph.height());
  const TPlacement Pl = PlacerGlyphe(R, TailleGlyphe, TailleTexte, FLayout, FMargin, FSpacing, Enfonce);
  if (!FGlyph.isNull()) {
    // The pictures lie side by side: in a 64-wide glyph with 4 pictures each is 16 wide, and
    // picture 3 gives I = 2, copied from x = 32.
    const int I = IndexGlyphe(Actif, FSourisDedans, Enfonce, FNumGlyphs) - 1;
    P.drawImage(Pl.Glyphe,
                ImageTransparente(FGlyph.copy(I * TailleGlyphe.width(), 0, TailleGlyphe.width(), TailleGlyphe.height())));
  }
  P.setPen(Texte);
  // One more pixel on each side leaves the centre unchanged and gives the letters a little room
  // before they are clipped.
  P.drawText(QRect(Pl.Texte.x() - 1, Pl.Texte.y(), TailleTexte.width() + 2, TailleTexte.height()), Qt::AlignCenter | Qt::TextShowMnemonic,
             Legende);
  if (hasFocus() && FCanFocused) DessinerRectangleFocus(P, R.adjusted(3, 3, -4, -4), Qt::white, false);
}

// ---- regions and focus frames ----

QRegion CreerRegionSkin(int W, int H, int AMode) {
  if (AMode == 0) {
    QPainterPath P;
    // The platform's (0, 0)-(W + 1, H + 1) leaves out its right and bottom edges: W × H here.
    P.addRoundedRect(QRectF(0, 0, W, H), 2.5, 2.5);
    return QRegion(P.toFillPolygon().toPolygon());
  }
  if (AMode == 1) {
    // The corners are cut in steps: the left ones lose 2 and 1 pixels over two rows, the right
    // ones 3, 2 and 1 over three. The QPoint pairs are inclusive, so (0, 0)-(1, 0) covers two
    // pixels.
    QRegion R(0, 0, W, H);
    const QRect Coins[] = {QRect(QPoint(0, 0), QPoint(1, 0)),         QRect(QPoint(0, 1), QPoint(0, 1)),
                           QRect(QPoint(0, H - 2), QPoint(0, H - 2)), QRect(QPoint(0, H - 1), QPoint(1, H - 1)),
                           QRect(QPoint(W - 3, 0), QPoint(W - 1, 0)), QRect(QPoint(W - 2, 0), QPoint(W - 1, 1)),
                           QRect(QPoint(W - 1, 0), QPoint(W - 1, 2)), QRect(QPoint(W - 1, H - 3), QPoint(W - 1, H - 3)),
                           QRect(QPoint(W - 2, H - 2), QPoint(W - 1, H - 2)), QRect(QPoint(W - 3, H - 1), QPoint(W - 1, H - 1))};
    for (const QRect& C : Coins)
      if (C.isValid()) R -= QRegion(C);
    return R;
  }
  return QRegion(0, 0, W, H);
}

// Walks the border clockwise from the top left corner and draws every second pixel, so the dots
// keep their rhythm around the corners. A 4 × 3 rectangle has 10 border pixels and gets 5 dots;
// AFirstDot says whether the starting corner is one of them.
void DessinerRectangleFocus(QPainter& ACanvas, const QRect& ARect, const QColor& ACouleur, bool AFirstDot) {
  if (ARect.width() <= 0 || ARect.height() <= 0) return;
  ACanvas.save();
  ACanvas.setPen(QPen(ACouleur, 1));
  const int X0 = ARect.left(), Y0 = ARect.top(), X1 = ARect.left() + ARect.width() - 1, Y1 = ARect.top() + ARect.height() - 1;
  int X = X0, Y = Y0;
  bool Point = AFirstDot;
  do {
    if (Point) ACanvas.drawPoint(X, Y);
    Point = !Point;
    if (Y == Y0 && X < X1)
      ++X;
    else if (X == X1 && Y < Y1)
      ++Y;
    else if (Y == Y1 && X > X0)
      --X;
    else if (X == X0 && Y > Y0)
      --Y;
    else
      break;
  } while (X != X0 || Y != Y0);
  ACanvas.restore();
}

}  // namespace qv
