// The multi-line input of the screens: a rounded panel holding a borderless memo and two skinned
// scroll bars in place of the memo's own, with limits on the number of lines and on the
// characters per line, a paste guard, the French context menu, and bars that may stay visible,
// disabled, while they are not needed. The limits' messages go through the application's
// message operation.
#pragma once

#include <QPlainTextEdit>

#include <functional>
#include <memory>

#include "ui/widgets/KrTListe.h"
#include "ui/widgets/QVMenus.h"
#include "ui/widgets/QVPanelArrondi.h"
#include "ui/widgets/QVbsSkinCtrls.h"

namespace qv {

class TQVSkinMemoScrollBars;

class TMemoArrondi : public QPlainTextEdit {
 public:
  explicit TMemoArrondi(TQVSkinMemoScrollBars* APanel);
  // 0: no limit.
  Integer NombreMaxLignes = 0;
  Integer NombreMaxCaracteresParLigne = 0;
  bool InterdireEvenementColler = false;
  // The caret's line and column, from 0.
  int LigneCurseur() const { return textCursor().blockNumber(); }
  int ColonneCurseur() const { return textCursor().positionInBlock(); }

 protected:
  void keyPressEvent(QKeyEvent* AEvent) override;
  void insertFromMimeData(const QMimeData* ASource) override;
  bool canInsertFromMimeData(const QMimeData* ASource) const override;
  void contextMenuEvent(QContextMenuEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  friend class TQVSkinMemoScrollBars;
  void SurChangement();
  TQVSkinMemoScrollBars* FPanel;
  bool FEnChangement = false;
  std::unique_ptr<TQVSkinPopupMenu> FMenu;
};

class TQVSkinMemoScrollBars : public TQVPanelArrondi {
 public:
  explicit TQVSkinMemoScrollBars(QWidget* AParent = nullptr);
  ISkinnable* Skinnable() override { return &FSkin; }
  TMemoArrondi* Memo() const { return FMemo; }
  TQVbsSkinScrollBar* HScroll() const { return FHScroll; }
  TQVbsSkinScrollBar* VScroll() const { return FVScroll; }

  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle AValeur);
  bool ScrollBarsTjsVisible() const { return FTjsVisible; }
  void SetScrollBarsTjsVisible(bool AValeur);
  void SetReadOnly(bool AValeur) { FMemo->setReadOnly(AValeur); }
  String Texte() const;
  void SetTexte(const String& ATexte);
  // The bars follow the memo, then the panel's layout.
  void MAJScrollBars();
  // Called with the menu before it opens, so that the screen can change it.
  std::function<void(TQVSkinPopupMenu*)> OnPopup;
  TQVSkinPopupMenu* Menu() const { return FMemo->FMenu.get(); }

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override;

 private:
  void Disposer();
  void AppliquerTjsVisible();
  TQVbsSkinScrollBar* FHScroll;
  TMemoArrondi* FMemo;
  TQVbsSkinScrollBar* FVScroll;
  TScrollStyle FScrollBars = ssNone;
  bool FTjsVisible = false;
  bool FEnMAJ = false;
};

}  // namespace qv
