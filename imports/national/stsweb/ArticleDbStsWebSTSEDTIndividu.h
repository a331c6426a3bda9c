// The STSWEB element class of a member of staff ("INDIVIDU").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

// Id is an Entier, unlike the text codes that key the other elements, and a teacher of a service
// refers to it by the XML name ID. Field 6 is spelled NomPatronimique in the code but
// NOM_PATRONYMIQUE in the XML.
#define QV_CHAMPS_TArticleDbStsWebSTSEDTIndividu(C)                      \
  C(1, TypeRessource, Texte, void, u"TYPE")                              \
  C(2, Id, Entier, void, u"ID")                                          \
  C(3, Sexe, Texte, void, u"SEXE")                                       \
  C(4, Civilite, Reference, TArticleDbStsWebSTSEDTCivilite, u"CIVILITE") \
  C(5, NomUsage, Texte, void, u"NOM_USAGE")                              \
  C(6, NomPatronimique, Texte, void, u"NOM_PATRONYMIQUE")                \
  C(7, Prenom, Texte, void, u"PRENOM")                                   \
  C(8, DateNaissance, DateSts, void, u"DATE_NAISSANCE")                  \
  C(9, Grade, Texte, void, u"GRADE")                                     \
  C(10, Fonction, Texte, void, u"FONCTION")
// Civilite is a Reference to the civility table, whose key is the code.
class TArticleDbStsWebSTSEDTIndividu : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTIndividu, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTIndividu(QV_DBXML_ACCES_)
};

}  // namespace qv
