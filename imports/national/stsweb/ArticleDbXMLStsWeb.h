// The base of the STSWEB element classes: nothing of its own. Each element class writes its
// fields once as rows (imports/national/ModeleDbXML.h) in the unit named after it.
#pragma once

#include "imports/national/ModeleDbXML.h"

namespace qv {

#define QV_PROPRIETES_TArticleDbXMLStsWeb(P)
class TArticleDbXMLStsWeb : public TArticleDbXML {
  QV_ARTICLE(TArticleDbXMLStsWeb, TArticleDbXML)
};

}  // namespace qv
