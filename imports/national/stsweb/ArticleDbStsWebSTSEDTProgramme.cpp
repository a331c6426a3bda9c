/*
 * Defines the programme element by its nodes and unknown-field message alone.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTProgramme.h"

#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMatiere.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMef.h"

namespace qv {

// Without a key or an index, programmes have no uniqueness rule here; PROGRAMME names this class
// as its article class.
QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTProgramme, TArticleDbXMLStsWeb,
                         {.Noeuds = {{u"PROGRAMMES", TN_NoeudArticle}, {u"PROGRAMME", TN_NoeudTableArticle, &ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTProgramme>}},
                          .TexteChampInconnu = u"TArticleDbStsWebSTSEDTProgramme.Convertir : Champ inconnu !"})

}  // namespace qv
