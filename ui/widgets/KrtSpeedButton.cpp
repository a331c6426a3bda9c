/*
 * Places, draws and runs a speed button with a glyph strip, a caption, group behaviour and a
 * linked action. Mouse events, SetDown, a group neighbour or a change of enabled state set FEtat,
 * and paintEvent takes the fill, the glyph's picture, the pressed offset and the frame from it.
 * For the geometry, Placement copies the fields into a TDispositionKrt and PlacerSpeedButton
 * computes from that alone, measuring text through a callback. A release inside the button, the
 * caption's accelerator, and Enter or Escape caught on the window all end in Click. The pressed
 * and down states are the class's own, kept apart from those of QAbstractButton.
 */
#include "ui/widgets/KrtSpeedButton.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>

#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/LienAction.h"

namespace qv {

using L = TKrTButtonLayout;
using A = TKrTButtonAlign;

// ---- the layout ----

TPlacementKrt PlacerSpeedButton(const TDispositionKrt& D, const std::function<QSize(int)>& AMesure) {
  // Positions are relative to the client area until Origine and Decalage are added at the end. A
  // glyph and caption with the same alignment form a group arranged by Layout; otherwise each goes
  // to its own edge and Layout plays no part.
  const int W = D.Client.width(), H = D.Client.height(), gw = D.Glyphe.width(), gh = D.Glyphe.height();
  const int mh = D.CaptionHorizMargin, mv = D.CaptionVertMargin, ghm = D.GlyphHorizMargin, gvm = D.GlyphVertMargin;
  L Layout = D.Layout;
  // Right-to-left reading swaps the glyph's side within the group; the two alignments are not
  // mirrored.
  if (D.DroiteAGauche && Layout == L::blGlyphLeft)
    Layout = L::blGlyphRight;
  else if (D.DroiteAGauche && Layout == L::blGlyphRight)
    Layout = L::blGlyphLeft;
  const bool Horizontal = Layout == L::blGlyphLeft || Layout == L::blGlyphRight;
  const bool Vertical = Layout == L::blGlyphTop || Layout == L::blGlyphBottom;
  const bool AvecGlyphe = gw > 0 && gh > 0;
  const bool Groupe = D.CaptionAlign == D.GlyphAlign;

  // The caption's size.
  QRect Zone(mh, mv, W - 2 * mh, H - 2 * mv);
  int tw = 0, th = 0;
  if (!D.TexteVide) {
    QSize T = AMesure(Zone.width());
    int DispoL = Zone.width(), DispoH = Zone.height();
    if (AvecGlyphe) {
      // A Spacing of -1 means automatic, and the caption's margin then serves as the gap when room
      // is reserved.
      const int EspH = D.Spacing == -1 ? mh : D.Spacing, EspV = D.Spacing == -1 ? mv : D.Spacing;
      if (Groupe) {
        if (Horizontal) DispoL = W - mh - ghm - EspH - gw;
        if (Vertical) DispoH = H - mv - gvm - EspV - gh;
      } else {
        // The glyph takes a strip at its edge and the caption keeps the rest. The -1 is there
        // because QRect's right and bottom are inclusive: with W 100, margin 4, gap 4 and glyph
        // 16, the zone ends at column 75, the gap fills 76 to 79 and the glyph starts at 80.
        switch (D.GlyphAlign) {
          case A::baLeft: Zone.setLeft(ghm + EspH + gw); break;
          case A::baRight: Zone.setRight(W - ghm - EspH - gw - 1); break;
          case A::baTop: Zone.setTop(gvm + EspV + gh); break;
          case A::baBottom: Zone.setBottom(H - gvm - EspV - gh - 1); break;
          case A::baCenter: break;
        }
        // A narrower zone can wrap the caption onto more lines, so its height has to be measured
        // again.
        if (T.width() > Zone.width()) T = AMesure(Zone.width());
        DispoL = Zone.width();
        DispoH = Zone.height();
      }
    }
    // Margins larger than the button would give a negative size, hence the floor of 0.
    tw = std::max(0, std::min(T.width(), DispoL));
    th = std::max(0, std::min(T.height(), DispoH));
  }

  int gx = 0, gy = 0, tx = 0, ty = 0;
  QRect Texte;
  if (Groupe) {
    // Centring across the layout's axis rounds up: a glyph of 16 in a height of 23 starts at 4.
    // blGlyphCenter is neither horizontal nor vertical, so both axes are centred and the caption
    // lies over the glyph.
    if (!Vertical) gy = (H - gh + 1) / 2, ty = (H - th + 1) / 2;
    if (!Horizontal) gx = (W - gw + 1) / 2, tx = (W - tw + 1) / 2;
    int Esp = D.Spacing, Marge;
    const int Libre = Horizontal ? W - (gw + tw) : H - (gh + th);
    // Automatic spacing puts a third of the free length before the first element: with 44 free,
    // the margin is 14.
    if (D.Spacing == -1) {
      Marge = Libre / 3;
      Esp = mh;
    }
    if (D.TexteVide || !AvecGlyphe) Esp = 0;
    // For W 100, a glyph of 16, a caption of 40 and a spacing of 4, 44 are free and the margin is
    // (44 - 4 + 1) / 2 = 20. With the glyph on the left, it starts at 20 and the caption runs from
    // 40 to 80.
    if (D.Spacing != -1) Marge = (Libre - Esp + 1) / 2;
    switch (Layout) {
      case L::blGlyphLeft: gx = Marge, tx = Marge + gw + Esp; break;
      case L::blGlyphRight: gx = W - Marge - gw, tx = gx - Esp - tw; break;
      case L::blGlyphTop: gy = Marge, ty = Marge + gh + Esp; break;
      case L::blGlyphBottom: gy = H - Marge - gh, ty = gy - Esp - th; break;
      case L::blGlyphCenter: break;
    }
    // The group moved as a whole to its alignment; an element's margins are its own.
    struct TElement {
      int& X;
      int& Y;
      int L, H, MH, MV;
    };
    // G and T hold references to gx, gy, tx and ty, so a move by Deplacer shows at once in the
    // next Premier or Dernier.
    TElement G{gx, gy, gw, gh, ghm, gvm}, T{tx, ty, tw, th, mh, mv};
    auto Deplacer = [&](int DX, int DY) { gx += DX, tx += DX, gy += DY, ty += DY; };
    // The element that starts first on an axis, the other's margin where both start together.
    auto Premier = [&](bool AEnX, int& AMarge) -> TElement& {
      const int PG = AEnX ? G.X : G.Y, PT = AEnX ? T.X : T.Y;
      TElement& E = PG <= PT ? G : T;
      AMarge = AEnX ? E.MH : E.MV;
      // On a tie the larger margin is used, so that neither element comes closer to the edge than
      // its own margin allows.
      if (PG == PT) AMarge = AEnX ? std::max(G.MH, T.MH) : std::max(G.MV, T.MV);
      return E;
    };
    auto Dernier = [&](bool AEnX, int& AMarge) -> TElement& {
      const int FG = AEnX ? G.X + G.L : G.Y + G.H, FT = AEnX ? T.X + T.L : T.Y + T.H;
      TElement& E = FG >= FT ? G : T;
      AMarge = AEnX ? E.MH : E.MV;
      if (FG == FT) AMarge = AEnX ? std::max(G.MH, T.MH) : std::max(G.MV, T.MV);
      return E;
    };
    // Across: the first element kept within its own margins, the far one before the near one.
    auto Travers = [&](bool AEnX) {
      int M;
      TElement& E = Premier(AEnX, M);
      const int Pos = AEnX ? E.X : E.Y, Taille = AEnX ? E.L : E.H, Borne = AEnX ? W : H;
      const int Marge = AEnX ? E.MH : E.MV;
      int Delta = 0;
      // The near edge is tested last and wins when the element does not fit: a size of 18 at 0, in
      // a length of 20 with margins of 4, first gets -2, then 4, and so overruns the far edge.
      if (Pos + Taille > Borne - Marge) Delta = Borne - Marge - (Pos + Taille);
      if (Pos + Delta < Marge) Delta = Marge - Pos;
      if (AEnX) Deplacer(Delta, 0); else Deplacer(0, Delta);
    };
    if (!D.TexteVide && AvecGlyphe) {
      int M;
      // Both alignments are equal here, so CaptionAlign speaks for the pair. In the example above,
      // a glyph margin of 4 and baLeft shift both by -16, to 4 and 24; a caption margin of 4 and
      // baRight shift both by 16, so the caption ends at 96.
      switch (D.CaptionAlign) {
        case A::baLeft: {
          TElement& E = Premier(true, M);
          Deplacer(M - E.X, 0);
          Travers(false);
          break;
        }
        case A::baRight: {
          TElement& E = Dernier(true, M);
          Deplacer(W - M - (E.X + E.L), 0);
          break;
        }
        case A::baTop: {
          Travers(true);
          TElement& E = Premier(false, M);
          Deplacer(0, M - E.Y);
          break;
        }
        case A::baBottom: {
          TElement& E = Dernier(false, M);
          Deplacer(0, H - M - (E.Y + E.H));
          break;
        }
        case A::baCenter: break;
      }
    } else {
      // One element alone: its own margins.
      const bool SeulGlyphe = D.TexteVide;
      // Without text the glyph is the one moved, otherwise the caption. The alignment overwrites
      // one axis, and the other keeps the position computed above.
      int& X = SeulGlyphe ? gx : tx;
      int& Y = SeulGlyphe ? gy : ty;
      const int EL = SeulGlyphe ? gw : tw, EH = SeulGlyphe ? gh : th, MH = SeulGlyphe ? ghm : mh,
                MV = SeulGlyphe ? gvm : mv;
      switch (D.CaptionAlign) {
        case A::baLeft: X = MH; break;
        case A::baRight: X = W - MH - EL; break;
        case A::baTop: Y = MV; break;
        case A::baBottom: Y = H - MV - EH; break;
        case A::baCenter: break;
      }
    }
    // The rectangle is as wide as the measured caption, so CaptionAlignment shows between the
    // lines of a wrapped caption rather than across the button.
    Texte = QRect(tx, ty, tw, th);
  } else {
    // Both elements start centred, then each alignment overwrites a single axis.
    gx = (W - gw + 1) / 2, gy = (H - gh + 1) / 2, tx = (W - tw + 1) / 2, ty = (H - th + 1) / 2;
    switch (D.CaptionAlign) {
      case A::baLeft: tx = mh; break;
      case A::baRight: tx = W - mh - tw; break;
      case A::baTop: ty = mv; break;
      case A::baBottom: ty = H - mv - th; break;
      case A::baCenter: break;
    }
    switch (D.GlyphAlign) {
      case A::baLeft: gx = ghm; break;
      case A::baRight: gx = W - ghm - gw; break;
      case A::baTop: gy = gvm; break;
      case A::baBottom: gy = H - gvm - gh; break;
      case A::baCenter: break;
    }
    // The lines are placed by CaptionAlignment across the caption's whole area.
    Texte = QRect(Zone.left(), ty, Zone.width(), th);
  }
  // The pressed offset is added to both results, so glyph and caption move together.
  const QPoint Ajout = D.Origine + D.Decalage;
  return {QPoint(gx, gy) + Ajout, Texte.translated(Ajout)};
}

// ---- the button ----

TKrtSpeedButton::TKrtSpeedButton(QWidget* AParent) : QAbstractButton(AParent) {
  resize(22, 23);
  // A click leaves the keyboard focus where it was. Enter and Escape therefore have to come
  // through the filter on the window.
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_Hover);
}

TKrtSpeedButton::~TKrtSpeedButton() {
  if (FFenetreSuivie) FFenetreSuivie->removeEventFilter(this);
}

void TKrtSpeedButton::SetMarge(int AIndex, int AValeur) {
  // Index order, as Placement reads it: caption horizontal, caption vertical, glyph horizontal,
  // glyph vertical. A value below -1 is ignored, not clamped.
  if (AValeur < -1 || FMarges[AIndex] == AValeur) return;
  FMarges[AIndex] = AValeur;
  update();
}

void TKrtSpeedButton::SetGlyph(const QImage& AGlyph) {
  FGlyph = AGlyph;
  // The strip is taken as square pictures side by side: 64x16 gives 4, while 80x16 would give 5
  // and falls back to 1. A width that is no multiple of the height leaves the current count.
  if (!FGlyph.isNull() && FGlyph.height() > 0 && FGlyph.width() % FGlyph.height() == 0) {
    const int N = FGlyph.width() / FGlyph.height();
    FNumGlyphs = N > 4 ? 1 : std::max(1, N);
  }
  update();
}

void TKrtSpeedButton::SetNumGlyphs(int AValeur) {
  // The lower limit also protects the divisions by FNumGlyphs in ImageEtat and Placement.
  AValeur = std::clamp(AValeur, 1, 4);
  if (AValeur == FNumGlyphs) return;
  FNumGlyphs = AValeur;
  update();
}

void TKrtSpeedButton::SetGlyphTransparentColor(TColor AValeur) {
  if (AValeur == FTransparente) return;
  FTransparente = AValeur;
  update();
}

QImage TKrtSpeedButton::ImageEtat(TKrTButtonState AEtat) const {
  if (FGlyph.isNull()) return {};
  const int N = FNumGlyphs, L = FGlyph.width() / N, H = FGlyph.height();
  // A strip with fewer columns than pictures, such as 3 for 4, gives a width of 0.
  if (L <= 0 || H <= 0) return {};
  // With fewer than three pictures the pressed state uses the normal one. Replacing the state
  // before the key is built lets both share one cache entry.
  if (AEtat == bsDown && N < 3) AEtat = bsUp;
  // QImage's cacheKey changes when the pixels do, so a new glyph cannot pick up the picture of an
  // earlier one.
  const QString Cle = QStringLiteral("krt:%1:%2:%3:%4x%5:%6")
                          .arg(FGlyph.cacheKey())
                          .arg(int(AEtat))
                          .arg(N)
                          .arg(L)
                          .arg(H)
                          .arg(FTransparente, 0, 16);
  QPixmap Cache;
  if (QPixmapCache::find(Cle, &Cache)) return Cache.toImage();
  // A state that has no picture of its own in the strip takes the first.
  const int Position = int(AEtat) < N ? int(AEtat) : 0;
  const QImage Source = FGlyph.copy(Position * L, 0, L, H).convertToFormat(QImage::Format_ARGB32);
  // Alpha is masked off, so the transparent colour matches on red, green and blue alone.
  const QRgb Transparente = VersQColor(FTransparente).rgb() & 0xFFFFFF;
  auto EstTransparent = [&](QRgb P) { return (P & 0xFFFFFF) == Transparente || qAlpha(P) == 0; };
  const QColor Face = VersQColorSysteme(0x8000000F), Clair = VersQColorSysteme(0x80000014),
               Ombre = VersQColorSysteme(0x80000010);
  QImage Image(L, H, QImage::Format_ARGB32);
  if (AEtat == bsDisabled && N == 1) {
    // Embossed: the shape in highlight one pixel right and down, then in shadow, on button face.
    Image.fill(Face);
    // The order matters: the shadow pass covers the highlight and leaves it visible as a rim at
    // the right and bottom. Pixels shifted beyond the image are dropped.
    for (int Passe = 0; Passe < 2; ++Passe) {
      const int D = Passe == 0 ? 1 : 0;
      const QRgb C = (Passe == 0 ? Clair : Ombre).rgba();
      for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < L; ++X)
          if (!EstTransparent(Source.pixel(X, Y)) && X + D < L && Y + D < H) Image.setPixel(X + D, Y + D, C);
    }
  } else if (AEtat == bsDisabled) {
    // A strip with several pictures is recoloured instead of embossed. Transparent pixels become
    // button face here, so the result is opaque, unlike the pictures of the other states.
    for (int Y = 0; Y < H; ++Y)
      for (int X = 0; X < L; ++X) {
        const QRgb P = Source.pixel(X, Y);
        QRgb C = P;
        if (EstTransparent(P))
          C = Face.rgba();
        else if ((P & 0xFFFFFF) == 0xFFFFFF)
          C = Clair.rgba();
        else if ((P & 0xFFFFFF) == 0x808080)
          C = Ombre.rgba();
        Image.setPixel(X, Y, C);
      }
  } else {
    for (int Y = 0; Y < H; ++Y)
      for (int X = 0; X < L; ++X) {
        const QRgb P = Source.pixel(X, Y);
        Image.setPixel(X, Y, EstTransparent(P) ? qRgba(0, 0, 0, 0) : P);
      }
  }
  QPixmapCache::insert(Cle, QPixmap::fromImage(Image));
  return Image;
}

TPlacementKrt TKrtSpeedButton::Placement() const {
  TDispositionKrt D;
  QRect Client = rect();
  // A flat button keeps one pixel free on each side.
  if (Flat) Client.adjust(1, 1, -1, -1);
  D.Client = Client.size();
  D.Origine = Client.topLeft();
  // Bevels of 1 and 1 move the content 2 pixels right and down while the button is pressed or held
  // down.
  const int Decalage = (FEtat == bsDown || FEtat == bsExclusive) ? BevelInnerWidth + BevelOuterWidth : 0;
  D.Decalage = QPoint(Decalage, Decalage);
  if (!FGlyph.isNull()) D.Glyphe = QSize(FGlyph.width() / FNumGlyphs, FGlyph.height());
  D.TexteVide = text().isEmpty();
  D.Layout = Layout;
  D.GlyphAlign = GlyphAlign;
  D.CaptionAlign = CaptionAlign;
  D.CaptionHorizMargin = FMarges[0];
  D.CaptionVertMargin = FMarges[1];
  D.GlyphHorizMargin = FMarges[2];
  D.GlyphVertMargin = FMarges[3];
  D.Spacing = Spacing;
  D.DroiteAGauche = layoutDirection() == Qt::RightToLeft;
  // The wrapping and mnemonic flags must match those in paintEvent, or the drawn caption no longer
  // fits the measured rectangle. The height of 10000 leaves room for wrapped lines.
  const int Format = (WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine) | int(CaptionAlignment);
  const QFontMetrics M(font());
  const QString T = text();
  return PlacerSpeedButton(D, [&](int ALargeur) {
    return M.boundingRect(QRect(0, 0, std::max(0, ALargeur), 10000), Format | Qt::TextShowMnemonic, T).size();
  });
}

void TKrtSpeedButton::paintEvent(QPaintEvent*) {
  QPainter P(this);
  // The state is settled first because the fill, the offset and the picture below all depend on
  // it. This also restores bsDisabled where SetDown or a group neighbour has set bsUp on a
  // disabled button.
  if (!isEnabled()) {
    FEtat = bsDisabled;
    FGlisse = false;
  } else if (FEtat == bsDisabled) {
    FEtat = FDown && FGroupIndex != 0 ? bsExclusive : bsUp;
  }
  if (!Transparent) P.fillRect(rect(), VersQColorSysteme(ColorBtn[FEtat]));
  const TPlacementKrt Pl = Placement();
  const QImage Image = ImageEtat(FEtat);
  if (!Image.isNull()) {
    P.drawImage(Pl.Glyphe, Image);
    if (text().isEmpty() && FDefault) {
      P.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
      // drawRect with a one-pixel pen covers one column and row more than the rectangle's size, so
      // the dotted line runs just outside the picture on all four sides.
      P.drawRect(QRect(Pl.Glyphe, Image.size()).adjusted(-1, -1, 0, 0));
    }
  }
  if (!text().isEmpty()) {
    const int Format = (WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine) | Qt::AlignVCenter | int(CaptionAlignment) |
                       Qt::TextShowMnemonic;
    P.setFont(font());
    // The highlight copy goes first, one pixel right and down, so that the shadow copy stays whole
    // on top of it.
    if (FEtat == bsDisabled && WithFontDisabled) {
      P.setPen(VersQColorSysteme(0x80000014));
      P.drawText(Pl.Texte.translated(1, 1), Format, text());
      P.setPen(VersQColorSysteme(0x80000010));
      P.drawText(Pl.Texte, Format, text());
    } else {
      P.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
      P.drawText(Pl.Texte, Format, text());
      if (FDefault) {
        P.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        P.drawRect(Pl.Texte.adjusted(1, 1, -2, -2));
      }
    }
  }
  // The frames on the whole button: border, outer bevel, inner bevel from the outside in, their
  // colours exchanged when pressed.
  const bool Enfonce = FEtat == bsDown || FEtat == bsExclusive;
  // A flat button shows its frame while pressed, held down or hovered; a disabled one gets none
  // from hovering.
  const bool Cadre = Enfonce || !Flat || (FSurvol && FEtat != bsDisabled);
  if (!Cadre) return;
  QRect R = rect();
  auto Anneau = [&](const QColor& AHautGauche, const QColor& ABasDroite, int ALargeur) {
    // The second colour is drawn last and so takes the top-right and bottom-left corners. R
    // narrows with each ring, which puts the next call's frame inside this one.
    for (int I = 0; I < ALargeur && R.width() > 1 && R.height() > 1; ++I) {
      P.setPen(AHautGauche);
      P.drawLine(R.left(), R.top(), R.right(), R.top());
      P.drawLine(R.left(), R.top(), R.left(), R.bottom());
      P.setPen(ABasDroite);
      P.drawLine(R.left(), R.bottom(), R.right(), R.bottom());
      P.drawLine(R.right(), R.top(), R.right(), R.bottom());
      R.adjust(1, 1, -1, -1);
    }
  };
  auto Deux = [&](TColor AClair, TColor AOmbre, int ALargeur) {
    const QColor C = VersQColorSysteme(AClair), O = VersQColorSysteme(AOmbre);
    if (Enfonce)
      Anneau(O, C, ALargeur);
    else
      Anneau(C, O, ALargeur);
  };
  if (BorderStyle == TKrTBorderStyle::bsSingle) Deux(clBlanc, clNoir, 1);
  if (BevelOuterWidth > 0) Deux(BevelOuterLightColor, BevelOuterShadowColor, BevelOuterWidth);
  if (BevelInnerWidth > 0) Deux(BevelInnerLightColor, BevelInnerShadowColor, BevelInnerWidth);
}

// ---- groups ----

void TKrtSpeedButton::SetDown(bool AValeur) {
  // A button outside a group cannot stay down.
  if (FGroupIndex == 0) AValeur = false;
  if (AValeur == FDown) return;
  // Without AllowAllUp a down button refuses to be released this way; it comes up when another
  // button of its group goes down, through PrevenirGroupe.
  if (FDown && !FAllowAllUp) return;
  FDown = AValeur;
  if (AValeur) {
    // A button still in bsDown keeps that state; mouseReleaseEvent sets the final one after this
    // call.
    if (FEtat == bsUp) FEtat = bsExclusive;
  } else {
    FEtat = bsUp;
  }
  update();
  // FDown must already be set, since PrevenirGroupe releases the others only when this button is
  // down.
  if (AValeur) PrevenirGroupe();
}

void TKrtSpeedButton::SetGroupIndex(int AValeur) {
  if (AValeur == FGroupIndex) return;
  FGroupIndex = AValeur;
  // A button that is down when it joins a group releases the one that was down there.
  PrevenirGroupe();
}

void TKrtSpeedButton::SetAllowAllUp(bool AValeur) {
  if (AValeur == FAllowAllUp) return;
  FAllowAllUp = AValeur;
  PrevenirGroupe();
}

// The group's other buttons under the same parent release themselves and take AllowAllUp.
void TKrtSpeedButton::PrevenirGroupe() {
  if (FGroupIndex == 0 || !parentWidget()) return;
  // A group spans the direct children of one parent; the same index under another parent is a
  // separate group.
  for (QObject* O : parentWidget()->children()) {
    auto* B = dynamic_cast<TKrtSpeedButton*>(O);
    if (!B || B == this || B->FGroupIndex != FGroupIndex) continue;
    // The fields are written directly because SetDown would refuse the release when AllowAllUp is
    // off.
    if (FDown && B->FDown) {
      B->FDown = false;
      B->FEtat = bsUp;
      B->update();
    }
    B->FAllowAllUp = FAllowAllUp;
  }
}

// ---- mouse ----

void TKrtSpeedButton::mousePressEvent(QMouseEvent* AEvent) {
  if (AEvent->button() != Qt::LeftButton || !isEnabled()) return;
  if (!FDown) {
    FEtat = bsDown;
    update();
  }
  // Moves and releases count only after a press has set this flag.
  FGlisse = true;
}

void TKrtSpeedButton::mouseMoveEvent(QMouseEvent* AEvent) {
  const QPoint P = AEvent->position().toPoint();
  if (FGlisse) {
    const bool Dedans = P.x() >= 0 && P.x() < width() && P.y() >= 0 && P.y() <= height();
    // Dragging out lifts the button and dragging back presses it again, while one that is already
    // down keeps its look.
    const TKrTButtonState Nouveau = FDown ? bsExclusive : Dedans ? bsDown : bsUp;
    if (Nouveau != FEtat) {
      FEtat = Nouveau;
      update();
    }
  }
}

void TKrtSpeedButton::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (!FGlisse || AEvent->button() != Qt::LeftButton) return;
  FGlisse = false;
  const QPoint P = AEvent->position().toPoint();
  const bool Dedans = P.x() >= 0 && P.x() < width() && P.y() >= 0 && P.y() <= height();
  if (FGroupIndex == 0) {
    // The state returns to up before Click, so handlers find the button released. Clearing FSurvol
    // removes a flat button's frame until the pointer enters again.
    FEtat = bsUp;
    FSurvol = false;
    if (Dedans) update();
  } else if (Dedans) {
    SetDown(!FDown);
    // The state is read back from FDown because SetDown may have refused: the down button of a
    // group without AllowAllUp stays down.
    FEtat = FDown ? bsExclusive : bsUp;
    update();
  } else {
    FEtat = FDown ? bsExclusive : bsUp;
    update();
  }
  // Click comes last, once FDown is final, and also runs when the group button's state did not
  // change.
  if (Dedans) Click();
}

void TKrtSpeedButton::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  // The handler replaces the second press: FGlisse stays false, so the release that follows does
  // not click. Otherwise a double click counts as another press, and quick clicks are not lost.
  if (FDown && OnDblClick) {
    OnDblClick(this);
    return;
  }
  mousePressEvent(AEvent);
}

void TKrtSpeedButton::enterEvent(QEnterEvent* AEvent) {
  QAbstractButton::enterEvent(AEvent);
  FSurvol = true;
  if (Flat) update();
}

void TKrtSpeedButton::leaveEvent(QEvent* AEvent) {
  QAbstractButton::leaveEvent(AEvent);
  FSurvol = false;
  if (Flat) update();
}

void TKrtSpeedButton::changeEvent(QEvent* AEvent) {
  QAbstractButton::changeEvent(AEvent);
  if (AEvent->type() == QEvent::EnabledChange) {
    // A button disabled while down looks down again once enabled. Ending the drag keeps a later
    // release from clicking.
    FEtat = !isEnabled() ? bsDisabled : FDown && FGroupIndex != 0 ? bsExclusive : bsUp;
    if (!isEnabled()) FGlisse = false;
    update();
  }
}

void TKrtSpeedButton::Click() {
  // The dialog's result is set before the handler runs, and only if the window is a QDialog.
  if (ModalResult != 0)
    if (auto* D = qobject_cast<QDialog*>(window())) D->done(ModalResult);
  // OnClick takes the place of the action, which is triggered only without a handler.
  if (OnClick)
    OnClick(this);
  else if (FAction)
    FAction->trigger();
  // The mouse handlers do not call the base class's, so the signal has to be emitted here.
  emit clicked(FDown);
}

// ---- the action ----

void TKrtSpeedButton::SetAction(QAction* AAction) {
  if (AAction == FAction) return;
  // The old action must be cut off first, or its changes would go on refreshing this button. A
  // null action leaves the present caption and glyph.
  QObject::disconnect(FLienAction);
  FAction = AAction;
  if (!AAction) return;
  FLienAction = connect(AAction, &QAction::changed, this, [this] { ActionChangee(); });
  ActionChangee();
}

void TKrtSpeedButton::ActionChangee() {
  // The caption is copied again at each change of the action. The picture is taken once: after
  // that FGlyph is no longer null, and later pictures of the action are ignored.
  if (!FAction) return;
  setText(FAction->text());
  SuivreEtatAction(*this, *FAction, FCacheParAction);
  // An empty glyph takes the action's picture.
  if (const QImage Glyphe = FGlyph.isNull() ? GlypheAction(*FAction) : QImage(); !Glyphe.isNull()) SetGlyph(Glyphe);
}

// ---- keys ----

void TKrtSpeedButton::SetDefault(bool AValeur) {
  if (AValeur == FDefault) return;
  FDefault = AValeur;
  update();
}

void TKrtSpeedButton::SuivreFenetre() {
  QWidget* F = window();
  // A button without a parent is its own window and is not followed. Leaving the previous window
  // removes the filter there, so its keys no longer click this button.
  if (F == FFenetreSuivie || F == this) return;
  if (FFenetreSuivie) FFenetreSuivie->removeEventFilter(this);
  FFenetreSuivie = F;
  F->installEventFilter(this);
}

bool TKrtSpeedButton::event(QEvent* AEvent) {
  // Show is needed too, because moving an ancestor to another window sends the button no
  // ParentChange.
  if (AEvent->type() == QEvent::ParentChange || AEvent->type() == QEvent::Show) SuivreFenetre();
  // The base class would answer with its own animated click, bypassing Click. The event is
  // consumed even when the button is disabled.
  if (AEvent->type() == QEvent::Shortcut) {
    // The caption's accelerator.
    if (isEnabled()) Click();
    return true;
  }
  return QAbstractButton::event(AEvent);
}

// Enter and Escape as they reach the window unused, without a shift key.
bool TKrtSpeedButton::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AObjet == FFenetreSuivie && AEvent->type() == QEvent::KeyPress && isVisible() && isEnabled()) {
    auto* K = static_cast<QKeyEvent*>(AEvent);
    // The keypad modifier is not in the mask, so the keypad's Enter works like Return.
    const bool SansMaj = (K->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (SansMaj && FDefault && (K->key() == Qt::Key_Return || K->key() == Qt::Key_Enter)) {
      Click();
      // Returning true keeps the key from the window, where a QDialog would otherwise act on Enter
      // or Escape itself.
      return true;
    }
    if (SansMaj && Cancel && K->key() == Qt::Key_Escape) {
      Click();
      return true;
    }
  }
  return QAbstractButton::eventFilter(AObjet, AEvent);
}

}  // namespace qv
