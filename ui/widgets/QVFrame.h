// Frames and labels: the plain frame (a container placed inside a form or a control, 320 × 240
// when no layout of its class exists, and none does: every screen lays its frames out in code),
// the skinned frame that every page of the screens derives from, and the label whose text is
// drawn inside four margins.
#pragma once

#include <QLabel>
#include <QMenu>
#include <QWidget>

#include <array>

#include "ui/widgets/SkinQt.h"

namespace qv {

class TQVCustomFrame : public QWidget, public TControleSkinnableQt {
 public:
  explicit TQVCustomFrame(QWidget* AOwner = nullptr);
  ISkinnable* Skinnable() override { return nullptr; }

 protected:
  // Reads the layout of the frame's class: no class carries one, so false.
  virtual bool ChargerDepuisRessource() { return false; }
};

using TQVFrame = TQVCustomFrame;

using TFrameEvent = std::function<void()>;

class TQVSkinFrame : public TQVCustomFrame {
 public:
  explicit TQVSkinFrame(QWidget* AOwner = nullptr);
  // The skin is applied at once, not when a parent is given.
  TQVSkinFrame(QWidget* AOwner, TQVbsSkinData* ASkinData);
  ~TQVSkinFrame() override;
  ISkinnable* Skinnable() override { return &FSkin; }
  TColor Color() const { return FColor; }
  // A new parent; outside loading, the skin is looked up when none was received.
  void SetParent(QWidget* AParent);
  // The end of the loading of its properties.
  void Loaded();
  TFrameEvent OnCreate, OnDestroy, OnLoaded, OnShowingChanged;
  // Raised with the frame after a skin was applied; the skin data is SkinData().
  TNotifyEventQt OnPostInitSkinData;
  using TControleQt::DebutLecture;
  using TControleQt::FinLecture;

 protected:
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override;
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent* AEvent) override;
  void hideEvent(QHideEvent* AEvent) override;

 private:
  void Construire();
  TColor FColor;
};

// The margins of a label: top, left, bottom, right, in pixels.
class TQVMarges {
 public:
  explicit TQVMarges(QWidget* AOwner = nullptr) : FOwner(AOwner) {}
  Integer Top() const { return FTLBR[0]; }
  Integer Left() const { return FTLBR[1]; }
  Integer Bottom() const { return FTLBR[2]; }
  Integer Right() const { return FTLBR[3]; }
  void SetTop(Integer A) { Set(0, A); }
  void SetLeft(Integer A) { Set(1, A); }
  void SetBottom(Integer A) { Set(2, A); }
  void SetRight(Integer A) { Set(3, A); }

 private:
  void Set(size_t AIndex, Integer AValeur);
  QWidget* FOwner;
  std::array<Integer, 4> FTLBR{};
};

// A label drawn inside its margins; its measured size is the one it has without them. It has no
// automatic size of its own.
class TQVCustomLabel : public QLabel {
 public:
  explicit TQVCustomLabel(QWidget* AParent = nullptr);
  TQVMarges& Marges() { return FMarges; }
  // Where the text is drawn: the client rectangle within the margins.
  QRect RectangleTexte() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  TQVMarges FMarges;
};

using TQVLabel = TQVCustomLabel;

// Removes and frees every item of the menu, first to last.
void ViderPopupMenu(QMenu* AMenu);

}  // namespace qv
