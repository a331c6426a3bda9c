/*
 * Each setter ignores a null control and holds its signals with a blocker that lets go at the end
 * of the scope. The skin controls also carry OnClick, a plain member callback that a signal
 * blocker cannot hold back, so they go through a helper that takes it off and puts it back.
 */
#include "ui/widgets/ImpressionUtilQt.h"

#include <QSignalBlocker>

#include "ui/widgets/ConversionsQt.h"

namespace qv {

namespace {

template <class TCase>
void CocherSkinSansClic(TCase* ACase, bool ACoche) {
  if (!ACase) return;
  TNotifyEventQt Clic = std::move(ACase->OnClick);
  ACase->OnClick = nullptr;
  {
    const QSignalBlocker Bloqueur(ACase);
    try {
      ACase->SetChecked(ACoche);
    } catch (...) {
      // Restored here as well, or an exception from SetChecked would leave the control without its
      // click handler.
      ACase->OnClick = std::move(Clic);
      throw;
    }
  }
  ACase->OnClick = std::move(Clic);
}

}  // namespace

void CocherRadioSansClic(QRadioButton* ABouton, bool ACoche) {
  if (!ABouton) return;
  const QSignalBlocker Bloqueur(ABouton);
  ABouton->setChecked(ACoche);
}

void CocherCaseSansClic(QCheckBox* ACase, bool ACoche) {
  if (!ACase) return;
  const QSignalBlocker Bloqueur(ACase);
  ACase->setCheckState(ACoche ? Qt::Checked : Qt::Unchecked);
}

void CocherRadioSkinSansClic(TQVSkinRadioButton* ABouton, bool ACoche) { CocherSkinSansClic(ABouton, ACoche); }
void CocherCaseSkinSansClic(TQVSkinCheckBox* ACase, bool ACoche) { CocherSkinSansClic(ACase, ACoche); }

// Null and partially checked boxes both answer false.
bool EstCochee(const QCheckBox* ACase) { return ACase && ACase->checkState() == Qt::Checked; }

void RemplirMemoSansChangement(TQVSkinMemoScrollBars* AMemo, const std::vector<String>& ALignes) {
  if (!AMemo) return;
  {
    const QSignalBlocker Bloqueur(AMemo->Memo());
    AMemo->Memo()->clear();
    for (const String& L : ALignes) AMemo->Memo()->appendPlainText(VersQString(L));
  }
  // Needed because nothing listening to the blocked signals has heard of the new lines.
  AMemo->MAJScrollBars();
}

void FixerTexteMemoSansChangement(TQVSkinMemoScrollBars* AMemo, const String& ATexte) {
  RemplirMemoSansChangement(AMemo, {ATexte});
}

}  // namespace qv
