/*
 * Defines a teacher's discipline, an element without a key of its own that is tied to the staff
 * member enclosing it.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTDisciplineProfesseur.h"

#include "imports/national/stsweb/ArticleDbStsWebSTSEDTIndividu.h"

namespace qv {

// The index on field 1, Individu, carries no uniqueness rule, so one person can have several
// disciplines.
QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTDisciplineProfesseur, TArticleDbXMLStsWeb,
                         {.Index = {{u"IDX_DisciplineProfesseurParIndividu", {1}, ruiSansRegle}},
                          .Noeuds = {{u"DISCIPLINE", TN_NoeudArticle}},
                          .TexteChampInconnu = u"TArticleDisciplineProfesseur.Convertir : Champ inconnu !"})

void TArticleDbStsWebSTSEDTDisciplineProfesseur::LierAuParent(TRef<IErreurStatut>& AErreur) {
  // The 1 is Individu's field number in the header.
  TOperationsModeleDbXML::LierAuParentDe<TArticleDbStsWebSTSEDTIndividu>(*this, 1, AErreur);
}

}  // namespace qv
