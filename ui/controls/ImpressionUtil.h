// The print exceptions and their one handler: what the report engine raises while it lays out
// and prints, and what is shown to the user for each.
#pragma once

#include <exception>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SAucuneDonneeAImprimer, u"Aucune donnée à imprimer !")
QV_RESOURCESTRING(SEspaceTropRestreint, u"Espace trop restreint sur la page.")
QV_RESOURCESTRING(SImpressionImpossible, u"Impression impossible !")

// Printing abandoned without a message.
QV_EXCEPTION(EAbortImpression, EAbort)
QV_EXCEPTION(EExceptionImpression, Exception)
// The user interrupted printing.
QV_EXCEPTION(EExceptionImpressionInterruption, EExceptionImpression)
// A failure whose message is shown to the user.
QV_EXCEPTION(EExceptionImpressionAnnoncee, EExceptionImpression)
QV_EXCEPTION(EExceptionImpressionImpossibleEspace, EExceptionImpressionAnnoncee)
// A failure already reported to the user.
QV_EXCEPTION(EExceptionImpressionErreur, EExceptionImpressionAnnoncee)

class EExceptionImpressionAucuneDonnee : public EExceptionImpressionAnnoncee {
 public:
  EExceptionImpressionAucuneDonnee();
  [[noreturn]] void Lancer() const override;
  std::unique_ptr<Exception> Cloner() const override;
};

class TExceptionImpression {
 public:
  TExceptionImpression() = delete;
  // True when E is a print exception (its message shown when it is to be); false for any other,
  // which the caller handles.
  static bool Traiter(const std::exception& E);
};

}  // namespace qv
