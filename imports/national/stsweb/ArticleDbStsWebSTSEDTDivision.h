// The STSWEB element class of a division ("DIVISION").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

// ContratDivision is a Reference, whose XML value is a contract code; the other fields hold plain
// text, counts or a real.
#define QV_CHAMPS_TArticleDbStsWebSTSEDTDivision(C)                                \
  C(1, Code, Texte, void, u"CODE")                                                 \
  C(2, LibelleLong, Texte, void, u"LIBELLE_LONG")                                  \
  C(3, EffectifPrevu, Cardinal, void, u"EFFECTIF_PREVU")                           \
  C(4, EffectifCalcule, Cardinal, void, u"EFFECTIF_CALCULE")                       \
  C(5, ContratDivision, Reference, TArticleDbStsWebSTSEDTContrat, u"CODE_CONTRAT") \
  C(6, Taux, Reel, void, u"TAUX")
// A group's DIVISION_APPARTENANCE targets this class through its own CODE, so Code has to stay the
// key field.
class TArticleDbStsWebSTSEDTDivision : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTDivision, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTDivision(QV_DBXML_ACCES_)
};

}  // namespace qv
