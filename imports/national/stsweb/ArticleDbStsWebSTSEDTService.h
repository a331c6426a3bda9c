// The STSWEB element class of a teaching service of a division or group ("SERVICE").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

#define QV_CHAMPS_TArticleDbStsWebSTSEDTService(C)                                  \
  C(1, Matiere, ReferenceCreee, TArticleDbStsWebSTSEDTMatiere, u"CODE_MATIERE")     \
  C(2, ModCours, ReferenceCreee, TArticleDbStsWebSTSEDTModCours, u"CODE_MOD_COURS") \
  C(3, Structure, LienReference, TArticleDbXMLStsWeb, u"")                          \
  C(4, EstGroupe, LienBooleen, void, u"")                                           \
  C(5, Heure, Reel, void, u"HEURES_STRUCTURE")                                      \
  C(6, CoEnseignement, Booleen, void, u"CO_ENS")
class TArticleDbStsWebSTSEDTService : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTService, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTService(QV_DBXML_ACCES_)
  // Structure: the enclosing element's article; without one, error 68.
  void LierAuParent(TRef<IErreurStatut>& AErreur) override;
};

}  // namespace qv
