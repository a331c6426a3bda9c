#include "imports/national/stsweb/ArticleDbStsWebSTSEDTAnneeScolaire.h"


namespace qv {

QV_DEFINIR_ARTICLE_MODELE_DBXML(TArticleDbStsWebSTSEDTAnneeScolaire, TArticleDbXMLStsWeb,
                         {.TexteChampInconnu = u"TArticleDbStsWebSTSEDTAnneeScolaire.Convertir : Champ inconnu !"})

}  // namespace qv
