// The STSWEB element class of a division of a group ("DIVISION_APPARTENANCE" inside "GROUPE").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

#define QV_CHAMPS_TArticleDbStsWebSTSEDTDivisionAppartenance(C)                   \
  C(1, Division, ReferenceCreeeTronquee, TArticleDbStsWebSTSEDTDivision, u"CODE") \
  C(2, Groupe, LienReference, TArticleDbStsWebSTSEDTGroupe, u"")                  \
  C(3, EffectifPrevu, Cardinal, void, u"EFFECTIF_PREVU")                          \
  C(4, EffectifCalcule, Cardinal, void, u"EFFECTIF_CALCULE")
class TArticleDbStsWebSTSEDTDivisionAppartenance : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTDivisionAppartenance, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTDivisionAppartenance(QV_DBXML_ACCES_)
  // Groupe: the enclosing element's article; without one, error 68.
  void LierAuParent(TRef<IErreurStatut>& AErreur) override;
};

}  // namespace qv
