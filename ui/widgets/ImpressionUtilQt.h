// The print option screens' setters that change a box, a radio button or a memo without running
// its handlers: the click handler is taken off and the control's signals blocked meanwhile.
#pragma once

#include <QCheckBox>
#include <QRadioButton>

#include "core/base/ListesValeurs.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVSkinMemoScrollBars.h"

namespace qv {

void CocherRadioSansClic(QRadioButton* ABouton, bool ACoche);
void CocherCaseSansClic(QCheckBox* ACase, bool ACoche);
void CocherRadioSkinSansClic(TQVSkinRadioButton* ABouton, bool ACoche);
void CocherCaseSkinSansClic(TQVSkinCheckBox* ACase, bool ACoche);
bool EstCochee(const QCheckBox* ACase);
void RemplirMemoSansChangement(TQVSkinMemoScrollBars* AMemo, const std::vector<String>& ALignes);
void FixerTexteMemoSansChangement(TQVSkinMemoScrollBars* AMemo, const String& ATexte);

}  // namespace qv
