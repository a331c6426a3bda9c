#include "imports/national/stsweb/ArticleDbStsWebSTSEDTUajAcademie.h"


namespace qv {

QV_DEFINIR_ARTICLE_MODELE_DBXML(TArticleDbStsWebSTSEDTUajAcademie, TArticleDbXMLStsWeb,
                         {.TexteChampInconnu = u"TArticleDbStsWebSTSEDTUajAcademie.Convertir : Champ inconnu !"})

}  // namespace qv
