/*
 * Turns exceptions raised while printing into message boxes. The handler tests the exception's
 * type in sequence, the first match decides, and its result tells the caller whether the type was
 * recognised.
 */
#include "ui/controls/ImpressionUtil.h"

#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EAbortImpression)
QV_DEFINIR_EXCEPTION(EExceptionImpression)
QV_DEFINIR_EXCEPTION(EExceptionImpressionInterruption)
QV_DEFINIR_EXCEPTION(EExceptionImpressionAnnoncee)
QV_DEFINIR_EXCEPTION(EExceptionImpressionImpossibleEspace)
QV_DEFINIR_EXCEPTION(EExceptionImpressionErreur)
QV_DEFINIR_EXCEPTION(EExceptionImpressionAucuneDonnee)

EExceptionImpressionAucuneDonnee::EExceptionImpressionAucuneDonnee()
    : EExceptionImpressionAnnoncee(Texte(SAucuneDonneeAImprimer)) {}

// True means the exception is dealt with, even when nothing was displayed; false means no type
// matched and no message was shown.
bool TExceptionImpression::Traiter(const std::exception& E) {
  if (dynamic_cast<const EExceptionImpressionInterruption*>(&E)) return true;
  if (auto* A = dynamic_cast<const EExceptionImpressionAucuneDonnee*>(&E)) {
    AfficherMessage(true, A->Message(), u"", GBM_InformationOk, BM_Valider);
    return true;
  }
  if (auto* A = dynamic_cast<const EExceptionImpressionImpossibleEspace*>(&E)) {
    String Message = Texte(SEspaceTropRestreint);
    // The exception's own detail goes on a second line; when empty, the general sentence stands
    // alone.
    if (!A->Message().empty()) Message += u"\r\n" + A->Message();
    AfficherMessage(true, Message, Texte(SImpressionImpossible), GBM_InformationOk, BM_Valider);
    return true;
  }
  // Counts as handled, but silently: its message is not displayed here.
  if (dynamic_cast<const EExceptionImpressionErreur*>(&E)) return true;
  if (auto* A = dynamic_cast<const EExceptionImpressionAnnoncee*>(&E)) {
    AfficherMessage(true, A->Message(), u"", GBM_InformationOk, BM_Valider);
    return true;
  }
  return false;
}

}  // namespace qv
