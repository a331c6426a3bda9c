/*
 * Defines the element that gives a structure to a main teacher, tied to the enclosing staff
 * member.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTProfesseurPrincipal.h"

#include "imports/national/stsweb/ArticleDbStsWebSTSEDTIndividu.h"

namespace qv {

// The unknown-field message uses the short name TArticleProfesseurPrincipal, so a search for the
// full class name does not find it.
QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTProfesseurPrincipal, TArticleDbXMLStsWeb,
                         {.Index = {{u"CodeIndividuStructure", {2}, ruiCleUnique}},
                          .Noeuds = {{u"PROF_PRINC", TN_NoeudArticle}},
                          .TexteChampInconnu = u"TArticleProfesseurPrincipal.Convertir : Champ inconnu !"})

void TArticleDbStsWebSTSEDTProfesseurPrincipal::LierAuParent(TRef<IErreurStatut>& AErreur) {
  // Fills field 1, Individu.
  TOperationsModeleDbXML::LierAuParentDe<TArticleDbStsWebSTSEDTIndividu>(*this, 1, AErreur);
}

}  // namespace qv
