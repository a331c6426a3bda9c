// The STSWEB element class of a teacher of a service ("ENSEIGNANT").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

#define QV_CHAMPS_TArticleDbStsWebSTSEDTEnseignant(C)                   \
  C(1, Service, LienReference, TArticleDbXMLStsWeb, u"")                \
  C(2, TypeRessource, Texte, void, u"TYPE")                             \
  C(3, Individu, ReferenceCreee, TArticleDbStsWebSTSEDTIndividu, u"ID") \
  C(4, HeuresAgent, Reel, void, u"HEURES_AGENT")                        \
  C(5, TauxPonderation, Reel, void, u"TAUX_PONDERATION")
class TArticleDbStsWebSTSEDTEnseignant : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTEnseignant, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTEnseignant(QV_DBXML_ACCES_)
  // Service: the enclosing element's article; without one, error 68.
  void LierAuParent(TRef<IErreurStatut>& AErreur) override;
};

}  // namespace qv
