// The screens' HTML text viewer: a read-only text browser that never shows scroll bars, keeps no
// history, follows no link and loads no outside resource (pictures, style sheets). With
// ParentColor or ParentFont it takes its parent's background or font when those change.
#pragma once

#include <QTextBrowser>

#include "core/base/Types.h"

namespace qv {

class TQVhtmlLite : public QTextBrowser {
 public:
  explicit TQVhtmlLite(QWidget* AParent = nullptr);
  void ChargerHtml(const String& ATexte);
  // Any request for scroll bars sets none.
  void SetScrollBars(bool) { AppliquerSansBarres(); }
  bool ParentColor = false;
  bool ParentFont = false;
  // The default background and font of the texts.
  void SetCouleurFond(const QColor& ACouleur);
  void SetPoliceDefaut(const QFont& APolice);
  Integer Marge() const { return Integer(document()->documentMargin()); }
  void SetMarge(Integer AMarge) { document()->setDocumentMargin(AMarge); }

 protected:
  QVariant loadResource(int AType, const QUrl& ANom) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;

 private:
  void AppliquerSansBarres();
  void SuivreParent();
  QWidget* FParentSuivi = nullptr;
};

}  // namespace qv
