/*
 * Maps the TYPES_AHE and TYPE_AHE nodes to articles that can be found by their code.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTTypeAHE.h"


namespace qv {

// Field 1 (Code) is the read-only key. The name in IndexCle has to match the one declared in
// Index.
QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTTypeAHE, TArticleDbXMLStsWeb,
                         {.ChampCle = 1,
                          .IndexCle = u"TypeAHEParCode",
                          .AccesCle = ACX_LectureSeule,
                          .Index = {{u"TypeAHEParCode", {1}, ruiCleUnique}},
                          .Noeuds = {{u"TYPES_AHE", TN_NoeudArticle}, {u"TYPE_AHE", TN_NoeudTableArticle, &ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTTypeAHE>}},
                          .TexteChampInconnu = u"TArticleDbStsWebSTSEDTTypeAHE.Convertir : Champ inconnu !"})

}  // namespace qv
