// The skinned memo: a multi-line text without native border or scroll bars, framed by a rounded
// border, scrolled by an external skinned scroll bar that it keeps in step, with its own French
// context menu. Also the context menu that both memos of the screens build at each use.
#pragma once

#include <QPlainTextEdit>

#include <memory>

#include "ui/widgets/ArrondiQt.h"
#include "ui/widgets/QVMenus.h"
#include "ui/widgets/QVbsSkinCtrls.h"
#include "ui/widgets/SkinQt.h"

namespace qv {

// "Annuler", "Couper", "Copier", "Coller", "Supprimer", "Sélectionner tout", each enabled as the
// memo's state allows (undo, selection, clipboard, read-only, all selected), with separators.
std::unique_ptr<TQVSkinPopupMenu> ConstruireMenuMemo(QPlainTextEdit* AMemo);
// The number of lines a memo shows: its viewport's height over the height of "Wq" (1 at least).
int LignesVisibles(const QPlainTextEdit* AMemo);

class TQVSkinMemo : public QPlainTextEdit, public TControleSkinnableQt {
 public:
  explicit TQVSkinMemo(QWidget* AParent = nullptr);
  IArrondissable* Arrondissable() override { return &FArrondi; }
  TQVCustomArrondi& Arrondi() { return FArrondi; }

  TQVbsSkinScrollBar* VScrollBar() const { return FVScrollBar; }
  // Not owned; reset to 0 before its first update; moving it scrolls the memo.
  void SetVScrollBar(TQVbsSkinScrollBar* ABarre);
  // The bar follows the lines: shown with a range of the line count and a page of the visible
  // lines + 1 while the text is longer than the memo, hidden otherwise.
  void MAJScrollBar();
  // The menu the memo shows now (rebuilt at each use).
  TQVSkinPopupMenu* Menu() const { return FMenu.get(); }

 protected:
  void contextMenuEvent(QContextMenuEvent* AEvent) override;
  void wheelEvent(QWheelEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;
  void hideEvent(QHideEvent* AEvent) override;

 private:
  TQVCustomArrondi FArrondi;
  TArrondiQt FArrondiQt;
  TQVbsSkinScrollBar* FVScrollBar = nullptr;
  std::unique_ptr<TQVSkinPopupMenu> FMenu;
};

}  // namespace qv
